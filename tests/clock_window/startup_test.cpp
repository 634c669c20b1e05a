// Start-up, the settings read at load and written at close, and the refusal
// of a second instance.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QFile>
#include <QMouseEvent>
#include <QGuiApplication>
#include <QScreen>
#include <QDir>
#include <QSettings>
#include <QTest>
#include <functional>
#include <string>

#include "tests/clock_window/support/clock_window_fixture.h"
#include "tests/clock_window/support/expected_captions.h"

namespace horvane {
namespace {

using test_support::Bgr;
using test_support::CheckedItems;
using test_support::ClockWindowTest;
using test_support::ExpectCaptions;
using test_support::ExpectedLayout;
using test_support::ExpectedLayoutForScreen;
using test_support::Hex;

QPoint WorkAreaOrigin() {
    return QGuiApplication::primaryScreen()->availableGeometry().topLeft();
}

class StartupTest : public ClockWindowTest {
  protected:
    // A value as it lies in the settings file.
    std::string OnDisk(const QString& key) const {
        QSettings file(SettingsFile(), QSettings::IniFormat);
        return file.value(key, "<absent>").toString().toStdString();
    }
    // The keys of the settings file apart from the time-check addresses the
    // fixture put there.
    QStringList ProgramKeysOnDisk() const {
        QSettings file(SettingsFile(), QSettings::IniFormat);
        QStringList keys = file.allKeys();
        keys.removeIf([](const QString& key) { return key.startsWith("Network/"); });
        return keys;
    }
};

TEST(timeFontSize, FollowsTheScreenHeightInInches) {
    struct Case {
        int screenPixels;
        double dpi;
        int points;
    };
    const Case cases[] = {
        {600, 96, 14}, {768, 96, 18}, {1080, 96, 27}, {1200, 96, 30},
        // The same heights in inches on denser screens.
        {960, 120, 18}, {1620, 144, 27}, {450, 72, 14},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(TimeFontSizeForScreen(c.screenPixels, c.dpi), c.points)
            << c.screenPixels << " px at " << c.dpi << " DPI";
    }
}

TEST_F(StartupTest, TimersAtCreationAndAfterLoad) {
    ClockWindow& form = Create();
    struct Case {
        const char* name;
        const QTimer* timer;
        int interval;
        bool enabled;
    };
    // The zone menu refresh waits for a region's submenu to open.
    const Case atCreation[] = {
        {"noticeTimer", &Access::noticeTimer(form), 2000, false},
        {"minuteTimer", &Access::minuteTimer(form), 60000, true},
        {"firstCheckTimer", &Access::firstCheckTimer(form), 5000, false},
        {"zoneMenuRefresh", &Access::zoneMenuRefresh(form), 100, false},
    };
    for (const Case& c : atCreation) {
        EXPECT_EQ(c.timer->interval(), c.interval) << c.name;
        EXPECT_EQ(c.timer->isActive(), c.enabled) << c.name;
    }
    EXPECT_TRUE(Access::displayTick(form).isActive());
    ASSERT_TRUE(form.load());
    EXPECT_TRUE(Access::firstCheckTimer(form).isActive());
    EXPECT_FALSE(Access::noticeTimer(form).isActive());
}

TEST_F(StartupTest, EmptyStoreGivesEveryDefault) {
    const ExpectedLayout e = ExpectedLayoutForScreen();
    ClockWindow& form = Load();

    EXPECT_EQ(form.settings().displayMode, DisplayMode::Utc);
    EXPECT_FALSE(form.showsZone());
    EXPECT_EQ(CheckedItems(form.menu().displayModes), std::vector<int>{0});
    EXPECT_EQ(Hex(form.settings().textColour), Hex(0x00FFFF));
    for (const QLabel* label : {&Access::timeLine(form), &Access::zoneAbbreviation(form), &Access::zoneLine(form)}) {
        EXPECT_EQ(Hex(test_support::TextColourOf(*label)), Hex(0x00FFFF)) << label->objectName().toStdString();
    }
    EXPECT_EQ(form.settings().frameStyle, 0);
    EXPECT_EQ(form.settings().language, 0);
    ExpectCaptions(form, test_support::kEnglishCaptions);
    EXPECT_EQ(Access::okNoticeLine2(form), "successful");
    EXPECT_FALSE(form.settings().startMinimized);
    EXPECT_FALSE(form.menu().startMinimized->isChecked());
    EXPECT_FALSE(form.isMinimized());
    EXPECT_TRUE(form.isVisible());

    // Borderless, on top of other windows, with a taskbar button (a plain
    // window, not a tool window), at the top-left of the work area.
    EXPECT_EQ(form.windowFlags(),
              Qt::Window | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint);
    EXPECT_EQ(form.pos(), WorkAreaOrigin());

    // Sized around the sample time, plus the pixel the light-wood frame adds.
    EXPECT_EQ(Access::timeFontSize(form), e.timeFontSize);
    EXPECT_DOUBLE_EQ(test_support::PointSizeOf(Access::timeLine(form)), e.timeFontSize);
    EXPECT_DOUBLE_EQ(test_support::PointSizeOf(Access::zoneLine(form)), e.timeFontSize);
    EXPECT_NEAR(test_support::PointSizeOf(Access::zoneAbbreviation(form)), e.timeFontSize * 0.4,
                1e-5);
    EXPECT_EQ(Access::frameWidth(form), e.frameWidth);
    EXPECT_EQ(Access::timeLine(form).geometry(),
              QRect(e.frameWidth, e.frameWidth, e.labelWidth, e.labelHeight));
    EXPECT_EQ(Access::zoneLine(form).geometry(),
              QRect(e.frameWidth, e.frameWidth + e.labelHeight, e.labelWidth, e.labelHeight));
    EXPECT_TRUE(Access::zoneLine(form).isHidden());
    EXPECT_TRUE(Access::zoneAbbreviation(form).isHidden());
    EXPECT_EQ(form.size(), QSize(e.Width() + e.growth, e.OneLineHeight() + e.growth));
    EXPECT_EQ(form.layoutSize(), QSize(e.Width(), e.OneLineHeight()));

    // The UTC text is there before the first tick.
    EXPECT_EQ(Access::utcText(form), "15:04:05");
}

TEST_F(StartupTest, FirstCaptionFollowsTheStoredDisplayMode) {
    clock.Set(MakeDateTime(2009, 10, 14, 9, 4, 5), MakeDateTime(2009, 10, 14, 0, 4, 5));
    const char* const captions[] = {" 9:04:05 ", "12:04:05", "00:04:05"};
    for (int mode = 0; mode <= 2; ++mode) {
        Store("Geometry", "displayTime", QString::number(mode));
        EXPECT_EQ(Access::timeLine(Load()).text().toStdString(), captions[mode]) << mode;
    }
}

TEST_F(StartupTest, FullStoreRestoresEveryValue) {
    const ExpectedLayout e = ExpectedLayoutForScreen();
    const std::pair<const char*, const char*> geometry[] = {
        {"flags", "0"},    {"showCmd", "1"},     {"MinX", "5"},    {"MinY", "6"},
        {"Left", "30"},    {"Top", "40"},        {"Right", "400"}, {"Bottom", "300"},
        {"Language", "2"}, {"displayTime", "2"}, {"Startup", "1"}, {"txtCol", "65280"},
    };
    for (const auto& [key, value] : geometry) Store("Geometry", key, value);
    Store("FRAME", "STYLE", "3");
    ClockWindow& form = Load();

    EXPECT_EQ(form.settings().displayMode, DisplayMode::Local24Hour);
    EXPECT_EQ(CheckedItems(form.menu().displayModes), std::vector<int>{2});
    EXPECT_EQ(Access::timeLine(form).text(), "10:04:05");
    EXPECT_EQ(form.settings().language, 2);
    ExpectCaptions(form, test_support::kGermanCaptions);
    EXPECT_EQ(Access::failNoticeLine2(form), "fehlgeschlagen");
    EXPECT_EQ(form.settings().frameStyle, 3);
    EXPECT_EQ(Hex(form.settings().textColour), Hex(Bgr(0, 255, 0)));
    for (const QLabel* label :
         {&Access::timeLine(form), &Access::zoneAbbreviation(form), &Access::zoneLine(form)}) {
        EXPECT_EQ(Hex(test_support::TextColourOf(*label)), Hex(Bgr(0, 255, 0)))
            << label->objectName().toStdString();
    }
    EXPECT_TRUE(form.settings().startMinimized);
    EXPECT_TRUE(form.menu().startMinimized->isChecked());
    EXPECT_TRUE(form.isMinimized());
    // The stored rectangle places the window; its size comes from the font.
    EXPECT_EQ(form.pos(), WorkAreaOrigin() + QPoint(30, 40));
    EXPECT_EQ(form.size(), QSize(e.Width() + e.growth, e.OneLineHeight() + e.growth));
    // The silver band was drawn before the window went to the taskbar, so it
    // is there when the window is restored.
    EXPECT_EQ(test_support::PixelAt(form.drawingImage(), 0, e.OneLineHeight() / 2),
              Hex(Bgr(224, 224, 224)));
}

TEST_F(StartupTest, StoredPlacementOffTheScreenIsBroughtBack) {
    const ExpectedLayout e = ExpectedLayoutForScreen();
    const QRect workArea = QGuiApplication::primaryScreen()->availableGeometry();
    struct Case {
        long left, top, right, bottom;
    };
    const Case cases[] = {
        {5000, 5000, 5100, 5100},
        {-5000, 20, -4900, 120},
        {20, -5000, 120, -4900},
        // At the right edge with the default size, narrower than the clock.
        {workArea.width() - 100, 0, workArea.width(), 100},
        // A rectangle of absurd size does not size the clock.
        {0, 0, 2000000000, 2000000000},
    };
    for (const Case& c : cases) {
        Store("Geometry", "Left", QString::number(c.left));
        Store("Geometry", "Top", QString::number(c.top));
        Store("Geometry", "Right", QString::number(c.right));
        Store("Geometry", "Bottom", QString::number(c.bottom));
        const ClockWindow& form = Load();
        EXPECT_TRUE(workArea.contains(form.geometry())) << c.left << "," << c.top;
        EXPECT_EQ(form.size(), QSize(e.Width() + e.growth, e.OneLineHeight() + e.growth))
            << c.left << "," << c.top;
    }
}

TEST_F(StartupTest, UnreadableStoredValuesGiveTheDefaults) {
    struct Case {
        const char* section;
        const char* key;
        const char* text;
    };
    const Case cases[] = {
        {"Geometry", "displayTime", "abc"}, {"Geometry", "displayTime", "99"},
        {"Geometry", "displayTime", "-1"},  {"Geometry", "displayTime", ""},
        {"FRAME", "STYLE", "abc"},          {"FRAME", "STYLE", "99"},
        {"FRAME", "STYLE", "-1"},           {"FRAME", "STYLE", ""},
        {"Geometry", "Startup", "abc"},     {"Geometry", "Startup", "99"},
        {"Geometry", "Startup", "-1"},      {"Geometry", "Startup", ""},
        {"Geometry", "txtCol", "abc"},      {"Geometry", "txtCol", "16777216"},
        {"Geometry", "txtCol", "-1"},       {"Geometry", "txtCol", ""},
    };
    for (const Case& c : cases) {
        Store(c.section, c.key, c.text);
        const ClockWindow& form = Load();
        const std::string what = std::string(c.key) + "=\"" + c.text + "\"";
        EXPECT_EQ(form.settings().displayMode, DisplayMode::Utc) << what;
        EXPECT_EQ(CheckedItems(form.menu().displayModes), std::vector<int>{0}) << what;
        EXPECT_EQ(form.settings().frameStyle, 0) << what;
        EXPECT_FALSE(form.settings().startMinimized) << what;
        EXPECT_FALSE(form.isMinimized()) << what;
        EXPECT_EQ(Hex(form.settings().textColour), Hex(0x00FFFF)) << what;
    }
}

TEST_F(StartupTest, UnknownStoredLanguageKeepsTheDesignCaptions) {
    Store("Geometry", "Language", "9");
    ClockWindow& form = Load();
    EXPECT_EQ(form.menu().languages.at(2)->text(), "French");
    EXPECT_EQ(form.menu().languages.at(3)->text(), "German");
    EXPECT_EQ(form.menu().close->text(), "Close");
    EXPECT_TRUE(Access::okNoticeLine1(form).isEmpty());
    form.prepareMenu();
    EXPECT_TRUE(CheckedItems(form.menu().languages).empty());
    EXPECT_EQ(CheckedItems(form.menu().frames), std::vector<int>{0});
}

TEST_F(StartupTest, AnotherInstanceIsRefusedAndNothingIsWritten) {
    anotherInstance = true;
    ClockWindow& form = Create();
    EXPECT_FALSE(form.load());
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(messages[0].text, "Another instance of Horvane is running");
    EXPECT_EQ(messages[0].title, "Horvane");
    EXPECT_FALSE(form.isVisible());
    EXPECT_FALSE(Access::firstCheckTimer(form).isActive());
    // Even a close of the refused window saves nothing.
    form.close();
    form_.reset();
    EXPECT_EQ(ProgramKeysOnDisk().join(" ").toStdString(), "");
}

TEST_F(StartupTest, CloseWritesEveryKeyAndTheNextLoadRestoresThem) {
    ClockWindow& form = Load();
    EXPECT_TRUE(messages.empty());
    form.setLanguage(3);
    form.setDisplayMode(DisplayMode::Local12Hour);
    form.applyFrame(4);
    form.toggleStartMinimized();
    form.applyTextColour(12);
    // A zone on show is not kept: the next start shows the display mode.
    form.loadRegion(5);
    form.onZoneChosen(5, 2);
    form.move(WorkAreaOrigin() + QPoint(40, 30));
    const QSize size = form.size();
    form.close();

    ASSERT_TRUE(QFile::exists(SettingsFile()));
    const std::pair<const char*, std::string> written[] = {
        {"Geometry/flags", "0"},
        {"Geometry/showCmd", "1"},
        {"Geometry/MinX", "100"},
        {"Geometry/MinY", "100"},
        {"Geometry/Left", "40"},
        {"Geometry/Top", "30"},
        {"Geometry/Right", std::to_string(40 + size.width())},
        {"Geometry/Bottom", std::to_string(30 + size.height())},
        {"Geometry/Language", "3"},
        {"Geometry/displayTime", "1"},
        {"Geometry/Startup", "1"},
        {"Geometry/txtCol", std::to_string(Bgr(192, 192, 192))},
        {"FRAME/STYLE", "4"},
    };
    for (const auto& [key, value] : written) EXPECT_EQ(OnDisk(key), value) << key;
    EXPECT_EQ(ProgramKeysOnDisk().size(), static_cast<qsizetype>(std::size(written)));

    form_.reset();
    ClockWindow& again = Load();
    EXPECT_EQ(again.settings().language, 3);
    EXPECT_EQ(again.settings().displayMode, DisplayMode::Local12Hour);
    EXPECT_FALSE(again.showsZone());
    EXPECT_TRUE(Access::zoneLine(again).isHidden());
    EXPECT_EQ(again.settings().frameStyle, 4);
    EXPECT_TRUE(again.settings().startMinimized);
    EXPECT_TRUE(again.isMinimized());
    EXPECT_EQ(Hex(again.settings().textColour), Hex(Bgr(192, 192, 192)));
    EXPECT_EQ(again.pos(), WorkAreaOrigin() + QPoint(40, 30));
}

TEST_F(StartupTest, WindowClosedWhileMinimisedReopensRestored) {
    ClockWindow& form = Load();
    form.move(WorkAreaOrigin() + QPoint(12, 34));
    form.minimizeWindow();
    ASSERT_TRUE(form.isMinimized());
    form.close();
    EXPECT_EQ(OnDisk("Geometry/showCmd"), "1");
    EXPECT_EQ(OnDisk("Geometry/Left"), "12");
    EXPECT_EQ(OnDisk("Geometry/Top"), "34");

    form_.reset();
    EXPECT_FALSE(Load().isMinimized());
}

// Whatever ends the program later (a lost display, a crash, a power cut),
// each choice is on disk from the moment it is made.
TEST_F(StartupTest, EachChangeIsOnDiskAtOnce) {
    ClockWindow& form = Load();
    struct Case {
        const char* change;
        std::function<void()> make;
        const char* key;
        std::string value;
    };
    const Case cases[] = {
        {"display mode", [&] { form.setDisplayMode(DisplayMode::Local24Hour); },
         "Geometry/displayTime", "2"},
        {"frame", [&] { form.applyFrame(5); }, "FRAME/STYLE", "5"},
        {"text colour", [&] { form.applyTextColour(12); }, "Geometry/txtCol",
         std::to_string(Bgr(192, 192, 192))},
        {"language", [&] { form.setLanguage(2); }, "Geometry/Language", "2"},
        {"start minimised", [&] { form.toggleStartMinimized(); }, "Geometry/Startup", "1"},
    };
    for (const Case& c : cases) {
        c.make();
        EXPECT_EQ(OnDisk(c.key), c.value) << c.change;
    }
    EXPECT_TRUE(saveProblems.empty());
}

TEST_F(StartupTest, ADraggedWindowIsSavedWhenItComesToRest) {
    ClockWindow& form = Load();
    form.onTimeLinePressed(Qt::LeftButton);
    for (int step = 1; step <= 5; ++step) form.move(WorkAreaOrigin() + QPoint(10 * step, 7 * step));
    EXPECT_TRUE(QTest::qWaitFor([&] { return OnDisk("Geometry/Left") == "50"; }, 5000));
    EXPECT_EQ(OnDisk("Geometry/Top"), "35");
}

// A press on the time line, also one that follows another quickly enough to
// arrive as a double click, starts a drag: the moves that follow are saved.
TEST_F(StartupTest, APressOnTheTimeLineStartsADrag) {
    for (const QEvent::Type type : {QEvent::MouseButtonPress, QEvent::MouseButtonDblClick}) {
        ClockWindow& form = Load();
        QLabel& timeLine = Access::timeLine(form);
        const QPointF at(timeLine.width() / 2.0, timeLine.height() / 2.0);
        QMouseEvent press(type, at, timeLine.mapToGlobal(at), Qt::LeftButton, Qt::LeftButton,
                          Qt::NoModifier);
        QCoreApplication::sendEvent(&timeLine, &press);
        EXPECT_TRUE(press.isAccepted()) << type;
        form.move(WorkAreaOrigin() + QPoint(21, 13));
        EXPECT_TRUE(QTest::qWaitFor([&] { return OnDisk("Geometry/Left") == "21"; }, 5000)) << type;
        form_.reset();
    }
}

TEST_F(StartupTest, AFailedSaveIsShownOnceAndNotAgainAtClose) {
    ClockWindow& form = Load();
    // A folder where the file belongs: no one, root included, can save there.
    ASSERT_TRUE(QDir().mkpath(SettingsFile()));
    form.applyFrame(3);
    form.setDisplayMode(DisplayMode::Local12Hour);
    ASSERT_EQ(saveProblems.size(), 1u);
    EXPECT_TRUE(saveProblems[0].text.startsWith("Horvane cannot save its settings")) << saveProblems[0].text.toStdString();
    EXPECT_TRUE(saveProblems[0].text.contains(SettingsFile())) << saveProblems[0].text.toStdString();
    EXPECT_EQ(saveProblems[0].title, "Horvane");
    form.close();
    EXPECT_EQ(saveProblems.size(), 1u);
}

TEST_F(StartupTest, AFailedSaveAtCloseShowsNoBox) {
    ClockWindow& form = Load();
    ASSERT_TRUE(QDir().mkpath(SettingsFile()));
    form.close();
    EXPECT_TRUE(saveProblems.empty());
}

}  // namespace
}  // namespace horvane
