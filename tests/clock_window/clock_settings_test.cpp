// The clock's settings read and written in one place, on a store in a
// temporary folder: the names and numbers on disk, the defaults, and the
// language of a first start.
#include "clock_window/clock_settings.h"

#include <gtest/gtest.h>

#include <QSettings>
#include <climits>
#include <memory>
#include <string>
#include <vector>

#include "tests/clock_window/support/temp_settings_folder.h"

namespace horvane {
namespace {

using test_support::TempSettingsFolder;

// Each test gets a SettingsStore named "Horvane" whose file must lie inside a fresh temporary
// folder; an ASSERT in SetUp ends the test before anything is written if the folder is missing or
// the store's file is elsewhere.
class ClockSettingsTest : public ::testing::Test {
  protected:
    void SetUp() override {
        ASSERT_TRUE(folder_.IsValid());
        store = std::make_unique<SettingsStore>("Horvane");
        ASSERT_TRUE(folder_.Holds(store->fileName()));
    }
    // Reads a key back through a separate QSettings on the store's file, independent of the store
    // object, and returns "<absent>" for a missing key; callers flush the store first so the value
    // is on disk.
    std::string OnDisk(const QString& key) const {
        // The file on Linux, the registry key on Windows.
        QSettings file(store->fileName(), QSettings::NativeFormat);
        return file.value(key, "<absent>").toString().toStdString();
    }

  private:
    TempSettingsFolder folder_;  // outlives the store

  protected:
    // Declared after folder_, so it is destroyed first; the reverse order would remove the folder
    // under a live store.
    std::unique_ptr<SettingsStore> store;
};

// The look of a first start: UTC, not minimised, yellow text, light wood.
void ExpectDefaultLook(const ClockSettings& s) {
    // Shared by the first-start test and the unreadable-values test, which must both end with this
    // same look.
    EXPECT_EQ(s.displayMode, DisplayMode::Utc);
    EXPECT_FALSE(s.startMinimized);
    EXPECT_EQ(s.textColour, QColor(255, 255, 0));
    EXPECT_EQ(s.frameStyle, FrameStyle::LightWood);
}

// Worked numbers: the rectangle at -30,40 of 430 by 260 is stored by its far edges, left plus
// width and top plus height, so 400 and 300. Green 0,255,0 is 255 in the middle byte, 255 × 256 =
// 65280.
TEST_F(ClockSettingsTest, EveryValueIsWrittenUnderItsNameAndReadBack) {
    ClockSettings s;
    s.placement.normal = QRect(-30, 40, 430, 260);
    s.placement.minimized = QPoint(5, 6);
    s.language = Language::French;
    s.displayMode = DisplayMode::Local12Hour;
    s.startMinimized = true;
    s.textColour = QColor(0, 255, 0);
    s.frameStyle = FrameStyle::Transparent;
    SaveClockSettings(*store, s);
    // A failed flush would leave OnDisk reading a file without these values, so the test stops
    // here.
    ASSERT_TRUE(store->flush());

    const std::pair<const char*, const char*> written[] = {
        {"Geometry/flags", "0"},       {"Geometry/showCmd", "1"},  {"Geometry/MinX", "5"},
        {"Geometry/MinY", "6"},        {"Geometry/Left", "-30"},   {"Geometry/Top", "40"},
        {"Geometry/Right", "400"},     {"Geometry/Bottom", "300"}, {"Geometry/Language", "3"},
        {"Geometry/displayTime", "1"}, {"Geometry/Startup", "1"},  {"Geometry/txtCol", "65280"},
        {"FRAME/STYLE", "6"},
    };
    for (const auto& [key, value] : written) EXPECT_EQ(OnDisk(key), value) << key;
    // The zone rules are only ever set by hand.
    EXPECT_EQ(OnDisk("Zones/Rules"), "<absent>");

    // The stored French wins over the "de-DE" preference passed in.
    const ClockSettings back = LoadClockSettings(*store, {"de-DE"});
    EXPECT_EQ(back.placement.normal, QRect(-30, 40, 430, 260));
    EXPECT_EQ(back.placement.minimized, QPoint(5, 6));
    EXPECT_EQ(back.placement.show, ShowState::Normal);
    EXPECT_EQ(back.language, Language::French);
    EXPECT_EQ(back.displayMode, DisplayMode::Local12Hour);
    EXPECT_TRUE(back.startMinimized);
    EXPECT_EQ(back.textColour, QColor(0, 255, 0));
    EXPECT_EQ(back.frameStyle, FrameStyle::Transparent);
}

// Red sits in the low byte and blue in the high byte: 255,255,0 is 255 + 255 × 256 = 65535, and
// 1,2,3 is 1 + 2 × 256 + 3 × 65536 = 197121.
TEST_F(ClockSettingsTest, TheTextColourIsStoredAsBlueGreenRed) {
    struct Case {
        QColor colour;
        const char* stored;
    };
    const Case cases[] = {
        {QColor(255, 255, 0), "65535"},   {QColor(0, 0, 128), "8388608"},
        {QColor(192, 192, 192), "12632256"}, {QColor(1, 2, 3), "197121"},
    };
    for (const Case& c : cases) {
        ClockSettings s;
        s.textColour = c.colour;
        SaveClockSettings(*store, s);
        ASSERT_TRUE(store->flush());
        EXPECT_EQ(OnDisk("Geometry/txtCol"), c.stored);
        // Each colour must also come back unchanged when loaded.
        EXPECT_EQ(LoadClockSettings(*store, {}).textColour, c.colour) << c.stored;
    }
}

// The stored numbers must not change: settings files already hold them.
TEST_F(ClockSettingsTest, AWindowClosedMinimisedOpensNormally) {
    struct Case {
        const char* stored;
        ShowState read;
    };
    const Case cases[] = {{"1", ShowState::Normal}, {"2", ShowState::Minimized},
                          {"6", ShowState::Minimized}, {"9", ShowState::Normal},
                          {"3", ShowState::Normal}};
    for (const Case& c : cases) {
        // Writes the raw text directly, bypassing SaveClockSettings, as an existing settings file
        // would hold it.
        store->setValue("Geometry", "showCmd", c.stored);
        ClockSettings s = LoadClockSettings(*store, {});
        EXPECT_EQ(s.placement.show, c.read) << c.stored;
        SaveClockSettings(*store, s);
        ASSERT_TRUE(store->flush());
        // Whatever was read, saving writes "1", so a window closed minimised opens normally next
        // time.
        EXPECT_EQ(OnDisk("Geometry/showCmd"), "1") << c.stored;
    }
}

// With nothing stored, the language comes from the first preferred locale ("fr-CA" gives French),
// and a locale with no matching language ("ja-JP") gives English.
TEST_F(ClockSettingsTest, AnEmptyStoreGivesTheDefaultsAndTheUsersOwnLanguage) {
    const ClockSettings s = LoadClockSettings(*store, {"fr-CA", "en-US"});
    EXPECT_EQ(s.language, Language::French);
    ExpectDefaultLook(s);
    EXPECT_EQ(s.zoneRules, ZoneRules::System);
    EXPECT_EQ(s.placement.show, ShowState::Normal);
    EXPECT_EQ(s.placement.normal, QRect(0, 0, 100, 100));
    EXPECT_EQ(s.placement.minimized, QPoint(100, 100));
    EXPECT_EQ(LoadClockSettings(*store, {"ja-JP"}).language, Language::English);
}

TEST_F(ClockSettingsTest, StoredValuesWinAndUnreadableOnesGiveTheDefaults) {
    struct Case {
        const char* section;
        const char* key;
        const char* text;
    };
    // Each entry is unreadable or out of range except the zone rules, whose surrounding spaces are
    // ignored.
    const Case stored[] = {
        {"Geometry", "Language", "9"},  // unknown, but kept as stored
        {"Geometry", "displayTime", "3"}, {"Geometry", "Startup", "yes"},
        {"Geometry", "txtCol", "-1"},     {"FRAME", "STYLE", "7"},
        {"Zones", "Rules", " Classic "},
    };
    for (const Case& c : stored) store->setValue(c.section, c.key, c.text);
    const ClockSettings s = LoadClockSettings(*store, {"de-DE"});
    // An unknown stored number leaves the language empty instead of falling back to the "de-DE"
    // preference.
    EXPECT_FALSE(s.language.has_value());
    ExpectDefaultLook(s);
    EXPECT_EQ(s.zoneRules, ZoneRules::Classic);
    // Written back, the number the program does not know stays as it was.
    SaveClockSettings(*store, s);
    ASSERT_TRUE(store->flush());
    EXPECT_EQ(OnDisk("Geometry/Language"), "9");
}

TEST_F(ClockSettingsTest, AnAbsurdRectangleStaysFarAwayWithoutOverflowing) {
    // Width from these edges would be INT_MAX - INT_MIN, beyond int; loading instead gives left
    // INT_MIN / 4 = -536870912 and width INT_MAX / 4 = 536870911.
    store->setValue("Geometry", "Left", "-2147483648");
    store->setValue("Geometry", "Right", "2147483647");
    const ClockSettings s = LoadClockSettings(*store, {});
    EXPECT_EQ(s.placement.normal.left(), INT_MIN / 4);
    EXPECT_EQ(s.placement.normal.width(), INT_MAX / 4);
}

}  // namespace
}  // namespace horvane
