// Start-up, the settings read at load and written at close, and the refusal
// of a second instance.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QMouseEvent>
#include <QGuiApplication>
#include <QScreen>
#include <QDir>
#include <QTest>
#include <functional>
#include <string>

#include "tests/clock_window/support/clock_window_fixture.h"
#include "tests/clock_window/support/stored_settings.h"
#include "tests/clock_window/support/expected_captions.h"
#include "tests/support/wait_limit.h"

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
        return test_support::ValueOnDisk(SettingsFile(), key);
    }
    // The keys of the settings file apart from the time-check addresses the
    // fixture put there.
    // Makes every later save fail: a folder where the file belongs, where no
    // one, root included, can save. Windows keeps the settings in the
    // registry, which nothing in a file's place can stop.
    void BlockTheSettingsFile() const {
#ifdef _WIN32
        GTEST_SKIP() << "the settings are a registry key: nothing stands in a file's place to fail a save";
#else
        ASSERT_TRUE(QDir().mkpath(SettingsFile()));
#endif
    }
    QStringList ProgramKeysOnDisk() const {
        QStringList keys = test_support::KeysOnDisk(SettingsFile());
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
    ClockWindow& clockWindow = Create();
    struct Case {
        const char* name;
        int interval;
    };
    // The notice timer waits for a notice, the zone menu refresh for a
    // region's submenu to open.
    for (const Case& c : {Case{"noticeTimer", 2000}, Case{"zoneMenuRefresh", 100}}) {
        const QTimer& timer = test_support::Child<QTimer>(clockWindow, c.name);
        EXPECT_EQ(timer.interval(), c.interval) << c.name;
        EXPECT_FALSE(timer.isActive()) << c.name;
    }
    EXPECT_TRUE(test_support::DisplayTick(clockWindow).isActive());
    clockWindow.load();
    EXPECT_TRUE(test_support::DisplayTick(clockWindow).isActive());
    EXPECT_FALSE(test_support::NoticeTimer(clockWindow).isActive());
}

TEST_F(StartupTest, EmptyStoreGivesEveryDefault) {
    const ExpectedLayout e = ExpectedLayoutForScreen();
    ClockWindow& clockWindow = Load();

    EXPECT_EQ(clockWindow.settings().displayMode, DisplayMode::Utc);
    EXPECT_FALSE(clockWindow.showsZone());
    EXPECT_EQ(CheckedItems(clockWindow.menu().displayModes), std::vector<int>{0});
    EXPECT_EQ(Hex(clockWindow.settings().textColour), Hex(0x00FFFF));
    for (const QLabel* label : {&test_support::TimeLine(clockWindow), &test_support::ZoneAbbreviation(clockWindow), &test_support::ZoneLine(clockWindow)}) {
        EXPECT_EQ(Hex(test_support::TextColourOf(*label)), Hex(0x00FFFF)) << label->objectName().toStdString();
    }
    EXPECT_EQ(clockWindow.settings().frameStyle, kFrameStyles[0]);
    EXPECT_EQ(clockWindow.settings().language, kLanguages[0]);
    ExpectCaptions(clockWindow, test_support::kEnglishCaptions);
    EXPECT_FALSE(clockWindow.settings().startMinimized);
    EXPECT_FALSE(clockWindow.menu().startMinimized->isChecked());
    EXPECT_FALSE(clockWindow.isMinimized());
    EXPECT_TRUE(clockWindow.isVisible());

    // Borderless, on top of other windows, with a taskbar button (a plain
    // window, not a tool window), at the top-left of the work area.
    EXPECT_EQ(clockWindow.windowFlags(),
              Qt::Window | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint);
    EXPECT_EQ(clockWindow.pos(), WorkAreaOrigin());

    // Sized around the sample time, plus the pixel the light-wood frame adds.
    EXPECT_DOUBLE_EQ(test_support::PointSizeOf(test_support::TimeLine(clockWindow)), e.timeFontSize);
    EXPECT_DOUBLE_EQ(test_support::PointSizeOf(test_support::ZoneLine(clockWindow)), e.timeFontSize);
    EXPECT_NEAR(test_support::PointSizeOf(test_support::ZoneAbbreviation(clockWindow)), e.timeFontSize * 0.4,
                1e-5);
    EXPECT_EQ(test_support::TimeLine(clockWindow).geometry(),
              QRect(e.frameWidth, e.frameWidth, e.labelWidth, e.labelHeight));
    EXPECT_EQ(test_support::ZoneLine(clockWindow).geometry(),
              QRect(e.frameWidth, e.frameWidth + e.labelHeight, e.labelWidth, e.labelHeight));
    EXPECT_TRUE(test_support::ZoneLine(clockWindow).isHidden());
    EXPECT_TRUE(test_support::ZoneAbbreviation(clockWindow).isHidden());
    EXPECT_EQ(clockWindow.size(), QSize(e.Width() + e.growth, e.OneLineHeight() + e.growth));
    EXPECT_EQ(clockWindow.layoutSize(), QSize(e.Width(), e.OneLineHeight()));

    // The instant shown is there before the first tick: the zone menu's
    // times are for it.
    emit clockWindow.menu().regions.at(0).menu->aboutToShow();
    test_support::RefreshZoneMenu(clockWindow);
    EXPECT_EQ(test_support::ZoneCaptionOf(clockWindow, 0, 0), "AFT\t19:34  Afghanistan Time");

    EXPECT_EQ(test_support::NoticeLines(clockWindow, true).last(), "successful");
}

// At scale factor s the clock is s times its size at 1x on the same screen:
// the same size in device-independent pixels. Only the runs at a scale
// factor name that size.
TEST_F(StartupTest, AScaleFactorEnlargesTheClockByItself) {
    const QString atOne = qEnvironmentVariable("HORVANE_TEST_SIZE_AT_1X");
    if (atOne.isEmpty()) GTEST_SKIP() << "only at a scale factor";
    ClockWindow& clockWindow = Load();
    const QString size = QString("%1x%2").arg(clockWindow.width()).arg(clockWindow.height());
    EXPECT_EQ(size.toStdString(), atOne.toStdString());
    EXPECT_GT(clockWindow.devicePixelRatioF(), 1.0);
}

TEST_F(StartupTest, FirstCaptionFollowsTheStoredDisplayMode) {
    clock.Set(test_support::UtcAt(2009, 10, 14, 9, 4, 5), test_support::LocalAt(2009, 10, 14, 0, 4, 5));
    const char* const captions[] = {" 9:04:05 ", "12:04:05", "00:04:05"};
    for (int mode = 0; mode <= 2; ++mode) {
        Store("Geometry", "displayTime", QString::number(mode));
        EXPECT_EQ(test_support::TimeLine(Load()).text().toStdString(), captions[mode]) << mode;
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
    ClockWindow& clockWindow = Load();

    EXPECT_EQ(clockWindow.settings().displayMode, DisplayMode::Local24Hour);
    EXPECT_EQ(CheckedItems(clockWindow.menu().displayModes), std::vector<int>{2});
    EXPECT_EQ(test_support::TimeLine(clockWindow).text(), "10:04:05");
    EXPECT_EQ(clockWindow.settings().language, kLanguages[2]);
    ExpectCaptions(clockWindow, test_support::kGermanCaptions);
    EXPECT_EQ(clockWindow.settings().frameStyle, kFrameStyles[3]);
    EXPECT_EQ(Hex(clockWindow.settings().textColour), Hex(Bgr(0, 255, 0)));
    for (const QLabel* label :
         {&test_support::TimeLine(clockWindow), &test_support::ZoneAbbreviation(clockWindow), &test_support::ZoneLine(clockWindow)}) {
        EXPECT_EQ(Hex(test_support::TextColourOf(*label)), Hex(Bgr(0, 255, 0)))
            << label->objectName().toStdString();
    }
    EXPECT_TRUE(clockWindow.settings().startMinimized);
    EXPECT_TRUE(clockWindow.menu().startMinimized->isChecked());
    EXPECT_TRUE(clockWindow.isMinimized());
    // The stored rectangle (device pixels) places the window; its size comes
    // from the font.
    EXPECT_EQ(clockWindow.pos(), WorkAreaOrigin() + QPoint(30, 40) / e.ratio);
    EXPECT_EQ(clockWindow.size(), QSize(e.Width() + e.growth, e.OneLineHeight() + e.growth));
    // The silver band is there when the window is restored.
    EXPECT_EQ(test_support::PixelAt(clockWindow.grab().toImage(), 0, e.OneLineHeight() / 2),
              Hex(Bgr(224, 224, 224)));
    EXPECT_EQ(test_support::NoticeLines(clockWindow, false).last(), "fehlgeschlagen");
}

// The stored place is in device pixels: the clock stands on the same screen
// pixel at any scale factor. Where the factor leaves no window position on
// that pixel (1.5: every other one), the clock stands on the nearest and
// the store keeps the pixel, not creeping by one at each start.
TEST_F(StartupTest, StoredPlaceIsInDevicePixelsAndSurvivesASave) {
    const ExpectedLayout e = ExpectedLayoutForScreen();
    const QPoint stored(301, 199);
    Store("Geometry", "Left", QString::number(stored.x()));
    Store("Geometry", "Top", QString::number(stored.y()));
    for (int start = 0; start < 2; ++start) {
        ClockWindow& clockWindow = Load();
        const QPoint device = (clockWindow.pos() - WorkAreaOrigin()) * e.ratio;
        EXPECT_LE((device - stored).manhattanLength(), 2) << start;
        EXPECT_EQ(clockWindow.pos(), WorkAreaOrigin() + stored / e.ratio) << start;
        clockWindow.close();
        EXPECT_EQ(OnDisk("Geometry/Left"), "301") << start;
        EXPECT_EQ(OnDisk("Geometry/Top"), "199") << start;
        clockWindow_.reset();
    }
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
        const ClockWindow& clockWindow = Load();
        EXPECT_TRUE(workArea.contains(clockWindow.geometry())) << c.left << "," << c.top;
        EXPECT_EQ(clockWindow.size(), QSize(e.Width() + e.growth, e.OneLineHeight() + e.growth))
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
        const ClockWindow& clockWindow = Load();
        const std::string what = std::string(c.key) + "=\"" + c.text + "\"";
        EXPECT_EQ(clockWindow.settings().displayMode, DisplayMode::Utc) << what;
        EXPECT_EQ(CheckedItems(clockWindow.menu().displayModes), std::vector<int>{0}) << what;
        EXPECT_EQ(clockWindow.settings().frameStyle, kFrameStyles[0]) << what;
        EXPECT_FALSE(clockWindow.settings().startMinimized) << what;
        EXPECT_FALSE(clockWindow.isMinimized()) << what;
        EXPECT_EQ(Hex(clockWindow.settings().textColour), Hex(0x00FFFF)) << what;
    }
}

// A language number the program does not know: the clock speaks English,
// marks no language and leaves the number in the file as the user wrote it.
TEST_F(StartupTest, UnknownStoredLanguageSpeaksEnglishAndStaysStored) {
    Store("Geometry", "Language", "9");
    ClockWindow& clockWindow = Load();
    ExpectCaptions(clockWindow, test_support::kEnglishCaptions);
    EXPECT_EQ(test_support::NoticeLines(clockWindow, true), QStringList({"Synchronize", "successful"}));
    test_support::PrepareMenu(clockWindow);
    EXPECT_TRUE(CheckedItems(clockWindow.menu().languages).empty());
    EXPECT_EQ(CheckedItems(clockWindow.menu().frames), std::vector<int>{0});
    test_support::ApplyFrame(clockWindow, 3);
    EXPECT_EQ(OnDisk("Geometry/Language"), "9");
    EXPECT_EQ(OnDisk("FRAME/STYLE"), "3");
}

TEST_F(StartupTest, CloseWritesEveryKeyAndTheNextLoadRestoresThem) {
    ClockWindow& clockWindow = Load();
    test_support::SetLanguage(clockWindow, 3);
    test_support::SetDisplayMode(clockWindow, DisplayMode::Local12Hour);
    test_support::ApplyFrame(clockWindow, 4);
    test_support::ToggleStartMinimized(clockWindow);
    test_support::ApplyTextColour(clockWindow, 12);
    // The zone on show is kept beside the display mode of the first line.
    test_support::OpenRegion(clockWindow, 5);
    test_support::PickZone(clockWindow, 5, 2);
    clockWindow.move(WorkAreaOrigin() + QPoint(40, 30));
    const QSize size = clockWindow.size();
    clockWindow.close();
    // Places are stored in device pixels.
    const ExpectedLayout e = ExpectedLayoutForScreen();

    ASSERT_FALSE(ProgramKeysOnDisk().isEmpty());
    const std::pair<const char*, std::string> written[] = {
        {"Geometry/flags", "0"},
        {"Geometry/showCmd", "1"},
        {"Geometry/MinX", "100"},
        {"Geometry/MinY", "100"},
        {"Geometry/Left", std::to_string(e.Device(40))},
        {"Geometry/Top", std::to_string(e.Device(30))},
        {"Geometry/Right", std::to_string(e.Device(40) + e.Device(size.width()))},
        {"Geometry/Bottom", std::to_string(e.Device(30) + e.Device(size.height()))},
        {"Geometry/Language", "3"},
        {"Geometry/displayTime", "1"},
        {"Geometry/Startup", "1"},
        {"Geometry/txtCol", std::to_string(Bgr(192, 192, 192))},
        {"FRAME/STYLE", "4"},
        {"Geometry/Size", "100"},
        {"Zones/Displayed", "row:6:3"},
    };
    for (const auto& [key, value] : written) EXPECT_EQ(OnDisk(key), value) << key;
    EXPECT_EQ(ProgramKeysOnDisk().size(), static_cast<qsizetype>(std::size(written)));

    clockWindow_.reset();
    ClockWindow& again = Load();
    EXPECT_EQ(again.settings().language, kLanguages[3]);
    EXPECT_EQ(again.settings().displayMode, DisplayMode::Local12Hour);
    EXPECT_TRUE(again.showsZone());
    EXPECT_FALSE(test_support::ZoneLine(again).isHidden());
    EXPECT_EQ(again.settings().frameStyle, kFrameStyles[4]);
    EXPECT_TRUE(again.settings().startMinimized);
    EXPECT_TRUE(again.isMinimized());
    EXPECT_EQ(Hex(again.settings().textColour), Hex(Bgr(192, 192, 192)));
    EXPECT_EQ(again.pos(), WorkAreaOrigin() + QPoint(40, 30));
}

TEST_F(StartupTest, WindowClosedWhileMinimisedReopensRestored) {
    ClockWindow& clockWindow = Load();
    clockWindow.move(WorkAreaOrigin() + QPoint(12, 34));
    test_support::Minimize(clockWindow);
    ASSERT_TRUE(clockWindow.isMinimized());
    clockWindow.close();
    EXPECT_EQ(OnDisk("Geometry/showCmd"), "1");
    EXPECT_EQ(OnDisk("Geometry/Left"), std::to_string(ExpectedLayoutForScreen().Device(12)));
    EXPECT_EQ(OnDisk("Geometry/Top"), std::to_string(ExpectedLayoutForScreen().Device(34)));

    clockWindow_.reset();
    EXPECT_FALSE(Load().isMinimized());
}

// Whatever ends the program later (a lost display, a crash, a power cut),
// each choice is on disk from the moment it is made.
TEST_F(StartupTest, EachChangeIsOnDiskAtOnce) {
    ClockWindow& clockWindow = Load();
    struct Case {
        const char* change;
        std::function<void()> make;
        const char* key;
        std::string value;
    };
    const Case cases[] = {
        {"display mode", [&] { test_support::SetDisplayMode(clockWindow, DisplayMode::Local24Hour); },
         "Geometry/displayTime", "2"},
        {"frame", [&] { test_support::ApplyFrame(clockWindow, 5); }, "FRAME/STYLE", "5"},
        {"text colour", [&] { test_support::ApplyTextColour(clockWindow, 12); }, "Geometry/txtCol",
         std::to_string(Bgr(192, 192, 192))},
        {"language", [&] { test_support::SetLanguage(clockWindow, 2); }, "Geometry/Language", "2"},
        {"start minimised", [&] { test_support::ToggleStartMinimized(clockWindow); }, "Geometry/Startup", "1"},
    };
    for (const Case& c : cases) {
        c.make();
        EXPECT_EQ(OnDisk(c.key), c.value) << c.change;
    }
    EXPECT_TRUE(saveProblems.empty());
}

TEST_F(StartupTest, ADraggedWindowIsSavedWhenItComesToRest) {
    ClockWindow& clockWindow = Load();
    QLabel& timeLine = test_support::TimeLine(clockWindow);
    const QPointF at(timeLine.width() / 2.0, timeLine.height() / 2.0);
    QMouseEvent press(QEvent::MouseButtonPress, at, timeLine.mapToGlobal(at), Qt::LeftButton,
                      Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(&timeLine, &press);
    for (int step = 1; step <= 5; ++step) clockWindow.move(WorkAreaOrigin() + QPoint(10 * step, 7 * step));
    const ExpectedLayout e = ExpectedLayoutForScreen();
    EXPECT_TRUE(QTest::qWaitFor(
        [&] { return OnDisk("Geometry/Left") == std::to_string(e.Device(50)); }, test_support::kWaitMs))
        << "Geometry/Left is " << OnDisk("Geometry/Left");
    EXPECT_EQ(OnDisk("Geometry/Top"), std::to_string(e.Device(35)));
}

// A press on the time line, also one that follows another quickly enough to
// arrive as a double click, starts a drag: the moves that follow are saved.
TEST_F(StartupTest, APressOnTheTimeLineStartsADrag) {
    for (const QEvent::Type type : {QEvent::MouseButtonPress, QEvent::MouseButtonDblClick}) {
        ClockWindow& clockWindow = Load();
        QLabel& timeLine = test_support::TimeLine(clockWindow);
        const QPointF at(timeLine.width() / 2.0, timeLine.height() / 2.0);
        QMouseEvent press(type, at, timeLine.mapToGlobal(at), Qt::LeftButton, Qt::LeftButton,
                          Qt::NoModifier);
        QCoreApplication::sendEvent(&timeLine, &press);
        EXPECT_TRUE(press.isAccepted()) << type;
        clockWindow.move(WorkAreaOrigin() + QPoint(21, 13));
        const std::string left = std::to_string(ExpectedLayoutForScreen().Device(21));
        EXPECT_TRUE(QTest::qWaitFor([&] { return OnDisk("Geometry/Left") == left; }, test_support::kWaitMs))
            << type << ": Geometry/Left is " << OnDisk("Geometry/Left");
        clockWindow_.reset();
    }
}

TEST_F(StartupTest, AFailedSaveIsShownOnceAndNotAgainAtClose) {
    ClockWindow& clockWindow = Load();
    BlockTheSettingsFile();
    if (IsSkipped() || HasFatalFailure()) return;
    test_support::ApplyFrame(clockWindow, 3);
    test_support::SetDisplayMode(clockWindow, DisplayMode::Local12Hour);
    ASSERT_EQ(saveProblems.size(), 1u);
    EXPECT_TRUE(saveProblems[0].text.startsWith("Horvane cannot save its settings")) << saveProblems[0].text.toStdString();
    EXPECT_TRUE(saveProblems[0].text.contains(SettingsFile())) << saveProblems[0].text.toStdString();
    EXPECT_EQ(saveProblems[0].title, "Horvane");
    clockWindow.close();
    EXPECT_EQ(saveProblems.size(), 1u);
}

TEST_F(StartupTest, AFailedSaveAtCloseShowsNoBox) {
    ClockWindow& clockWindow = Load();
    BlockTheSettingsFile();
    if (IsSkipped() || HasFatalFailure()) return;
    clockWindow.close();
    EXPECT_TRUE(saveProblems.empty());
}

}  // namespace
}  // namespace horvane
