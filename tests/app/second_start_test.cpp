// A second start against a loaded clock window on Qt's offscreen platform:
// the running clock comes back, or the user is told in the clock's language.
#include "app/program/second_start.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>
#include <future>
#include <sstream>
#include <string>

#include "lang/interface_texts.h"
#include "platform/single_instance.h"
#include "tests/clock_window/support/clock_window_fixture.h"

namespace horvane {
namespace {

using namespace std::chrono_literals;

class SecondStartTest : public test_support::ClockWindowTest {
  protected:
    void SetUp() override {
        ClockWindowTest::SetUp();
        ASSERT_TRUE(runtime_.isValid());
        ASSERT_EQ(::chmod(QFile::encodeName(runtime_.path()).constData(), 0700), 0);
    }
    QString runtime() const { return runtime_.path(); }

    // Runs a second start in a thread of its own, as another process would,
    // while this one runs the running clock's event loop; returns its status
    // and sets `standardError` to what it wrote there.
    int SecondStart(const QString& folder, Language language) {
        testing::internal::CaptureStderr();
        auto second = std::async(std::launch::async, [&] {
            return AnswerSecondStart(folder, language,
                                     [this](const QString& text, const QString& title) {
                                         told.push_back({text, title});
                                     });
        });
        while (second.wait_for(10ms) != std::future_status::ready) QApplication::processEvents();
        const int status = second.get();
        // The capture holds the whole process's output: leave out the
        // offscreen platform's notes about the running clock's window.
        standardError.clear();
        std::istringstream captured(testing::internal::GetCapturedStderr());
        for (std::string line; std::getline(captured, line);) {
            if (line.rfind("This plugin does not support", 0) != 0) standardError += line + '\n';
        }
        return status;
    }

    std::vector<test_support::ShownMessage> told;
    std::string standardError;

  private:
    QTemporaryDir runtime_;
};

TEST_F(SecondStartTest, BringsBackTheMinimisedClockAndEndsQuietly) {
    ClockWindow& clockWindow = Load();
    BringBackOnSecondStart(clockWindow, runtime());
    QWidget other;
    other.show();
    clockWindow.menu().minimize->trigger();
    other.activateWindow();
    ASSERT_TRUE(QTest::qWaitFor([&] { return QApplication::activeWindow() == &other; }));
    ASSERT_TRUE(clockWindow.isMinimized());

    EXPECT_EQ(SecondStart(runtime(), Language::German), 0);
    EXPECT_TRUE(told.empty());
    EXPECT_EQ(std::count(standardError.begin(), standardError.end(), '\n'), 1) << standardError;
    EXPECT_EQ(standardError.back(), '\n');

    EXPECT_FALSE(clockWindow.isMinimized());
    EXPECT_TRUE(clockWindow.isVisible());
    EXPECT_TRUE(QTest::qWaitFor([&] { return QApplication::activeWindow() == &clockWindow; }));
    // Nothing of the clock's own changed, and the next one works the same.
    EXPECT_TRUE(saveProblems.empty());
    clockWindow.menu().minimize->trigger();
    EXPECT_EQ(SecondStart(runtime(), Language::English), 0);
    EXPECT_FALSE(clockWindow.isMinimized());
}

TEST_F(SecondStartTest, BringsBackTheClockWhenTheRuntimeFolderIsALinkToAPrivateOne) {
    // XDG_RUNTIME_DIR names a link; the folder it leads to is the user's alone.
    QTemporaryDir links;
    ASSERT_TRUE(links.isValid());
    const QString link = links.filePath("runtime");
    ASSERT_TRUE(QFile::link(runtime(), link));
    const QByteArray savedRuntime = qgetenv("XDG_RUNTIME_DIR");
    qputenv("XDG_RUNTIME_DIR", QFile::encodeName(link));
    SingleInstanceGuard running("Horvane");
    SingleInstanceGuard second("Horvane");
    qputenv("XDG_RUNTIME_DIR", savedRuntime);
    ASSERT_TRUE(running.tryAcquire());
    ASSERT_FALSE(second.tryAcquire());
    EXPECT_EQ(QFileInfo(running.lockPath()).path(), running.folder());

    ClockWindow& clockWindow = Load();
    BringBackOnSecondStart(clockWindow, running.folder());
    clockWindow.menu().minimize->trigger();
    ASSERT_TRUE(clockWindow.isMinimized());
    EXPECT_EQ(SecondStart(second.folder(), Language::English), 0);
    EXPECT_TRUE(told.empty()) << "the second start could not reach the clock";
    EXPECT_FALSE(clockWindow.isMinimized());
}

TEST_F(SecondStartTest, AClockThatCannotBeReachedIsToldInTheInterfaceLanguage) {
    // Where no clock answers, and where the folder is not the user's own
    // (then nothing is even asked).
    QTemporaryDir shared;
    ASSERT_TRUE(shared.isValid());
    ASSERT_EQ(::chmod(QFile::encodeName(shared.path()).constData(), 0777), 0);
    struct Case {
        QString folder;
        Language language;
        const char* text;
    };
    const Case cases[] = {
        {runtime(), Language::German, "Eine andere Instanz von Horvane läuft bereits"},
        {shared.path(), Language::English, "Another instance of Horvane is running"},
        {shared.path(), Language::Spanish, "Ya hay otra instancia de Horvane en ejecución"},
        {shared.path(), Language::French,
         "Une autre instance de Horvane est déjà en cours d'exécution"},
        {shared.path(), Language::Dutch, "Er draait al een ander exemplaar van Horvane"},
    };
    for (const Case& c : cases) {
        told.clear();
        EXPECT_EQ(SecondStart(c.folder, c.language), 0);
        ASSERT_EQ(told.size(), 1u) << c.text;
        EXPECT_EQ(told[0].text.toStdString(), c.text);
        EXPECT_EQ(told[0].title, "Horvane");
        EXPECT_EQ(standardError, "");
    }
    // The second start's language leaves with it.
    EXPECT_EQ(AnotherInstanceMessage(), "Another instance of Horvane is running");
}

TEST_F(SecondStartTest, TheLanguageIsTheStoredOneElseTheFirstStartsOne) {
    struct Case {
        const char* stored;  // nullptr: no stored language
        Language language;
    };
    // No stored language: these tests run under LANG=C.UTF-8.
    const Case cases[] = {
        {"2", Language::German},    {"1", Language::Spanish},     {"4", Language::Dutch},
        {"3", Language::French},    {"0", Language::English},     {"7", Language::English},
        {"two", Language::English}, {nullptr, Language::English},
    };
    for (const Case& c : cases) {
        // A folder of its own for each case, as each second start is a
        // process of its own: Qt keeps what it read of a file for the process.
        const test_support::TempSettingsFolder folder;
        ASSERT_TRUE(folder.IsValid());
        const QString fileName = SettingsStore("Horvane").fileName();
        ASSERT_TRUE(folder.Holds(fileName));
        ASSERT_TRUE(QDir().mkpath(QFileInfo(fileName).path()));
        QFile file(fileName);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(c.stored ? QByteArray("[Geometry]\nLanguage=") + c.stored + "\n"
                            : QByteArray("[Geometry]\nLeft=5\n"));
        file.close();
        EXPECT_EQ(StoredInterfaceLanguage(), c.language) << (c.stored ? c.stored : "none");
    }
}

}  // namespace
}  // namespace horvane
