// The clock's settings read and written in one place, on a store in a
// temporary folder: the names and numbers on disk, the defaults, and the
// language of a first start.
#include "clock_window/clock_settings.h"

#include <gtest/gtest.h>

#include <QSettings>
#include <memory>
#include <string>
#include <vector>

#include "tests/clock_window/support/temp_settings_folder.h"

namespace horvane {
namespace {

using test_support::TempSettingsFolder;

class ClockSettingsTest : public ::testing::Test {
  protected:
    void SetUp() override {
        ASSERT_TRUE(folder_.IsValid());
        store = std::make_unique<SettingsStore>("Horvane");
        ASSERT_TRUE(folder_.Holds(store->fileName()));
    }
    std::string OnDisk(const QString& key) const {
        // The file on Linux, the registry key on Windows.
        QSettings file(store->fileName(), QSettings::NativeFormat);
        return file.value(key, "<absent>").toString().toStdString();
    }

  private:
    TempSettingsFolder folder_;  // outlives the store

  protected:
    std::unique_ptr<SettingsStore> store;
};

// The look of a first start: UTC, not minimised, yellow text, light wood.
void ExpectDefaultLook(const ClockSettings& s) {
    EXPECT_EQ(s.displayMode, DisplayMode::Utc);
    EXPECT_FALSE(s.startMinimized);
    EXPECT_EQ(s.textColour, 0x00FFFFu);
    EXPECT_EQ(s.frameStyle, 0);
}

TEST_F(ClockSettingsTest, EveryValueIsWrittenUnderItsNameAndReadBack) {
    ClockSettings s;
    s.placement.showCmd = 1;
    s.placement.left = -30;
    s.placement.top = 40;
    s.placement.right = 400;
    s.placement.bottom = 300;
    s.language = 3;
    s.displayMode = DisplayMode::Local12Hour;
    s.startMinimized = true;
    s.textColour = 0x00FF00;
    s.frameStyle = 6;
    SaveClockSettings(*store, s);
    ASSERT_TRUE(store->flush());

    const std::pair<const char*, const char*> written[] = {
        {"Geometry/flags", "0"},       {"Geometry/showCmd", "1"},  {"Geometry/MinX", "100"},
        {"Geometry/MinY", "100"},      {"Geometry/Left", "-30"},   {"Geometry/Top", "40"},
        {"Geometry/Right", "400"},     {"Geometry/Bottom", "300"}, {"Geometry/Language", "3"},
        {"Geometry/displayTime", "1"}, {"Geometry/Startup", "1"},  {"Geometry/txtCol", "65280"},
        {"FRAME/STYLE", "6"},
    };
    for (const auto& [key, value] : written) EXPECT_EQ(OnDisk(key), value) << key;
    // The zone rules are only ever set by hand.
    EXPECT_EQ(OnDisk("Zones/Rules"), "<absent>");

    const ClockSettings back = LoadClockSettings(*store, {"de-DE"});
    EXPECT_EQ(back.placement.showCmd, 1);
    EXPECT_EQ(back.placement.left, -30);
    EXPECT_EQ(back.placement.top, 40);
    EXPECT_EQ(back.placement.right, 400);
    EXPECT_EQ(back.placement.bottom, 300);
    EXPECT_EQ(back.language, 3);
    EXPECT_EQ(back.displayMode, DisplayMode::Local12Hour);
    EXPECT_TRUE(back.startMinimized);
    EXPECT_EQ(back.textColour, 0x00FF00u);
    EXPECT_EQ(back.frameStyle, 6);
}

TEST_F(ClockSettingsTest, AnEmptyStoreGivesTheDefaultsAndTheUsersOwnLanguage) {
    const ClockSettings s = LoadClockSettings(*store, {"fr-CA", "en-US"});
    EXPECT_EQ(s.language, 3);
    ExpectDefaultLook(s);
    EXPECT_EQ(s.zoneRules, ZoneRules::System);
    EXPECT_EQ(s.placement.showCmd, 9);
    EXPECT_EQ(s.placement.right, 100);
    EXPECT_EQ(LoadClockSettings(*store, {"ja-JP"}).language, 0);
}

TEST_F(ClockSettingsTest, StoredValuesWinAndUnreadableOnesGiveTheDefaults) {
    struct Case {
        const char* section;
        const char* key;
        const char* text;
    };
    const Case stored[] = {
        {"Geometry", "Language", "9"},  // unknown, but kept as stored
        {"Geometry", "displayTime", "3"}, {"Geometry", "Startup", "yes"},
        {"Geometry", "txtCol", "-1"},     {"FRAME", "STYLE", "7"},
        {"Zones", "Rules", " Classic "},
    };
    for (const Case& c : stored) store->setValue(c.section, c.key, c.text);
    const ClockSettings s = LoadClockSettings(*store, {"de-DE"});
    EXPECT_EQ(s.language, 9);
    ExpectDefaultLook(s);
    EXPECT_EQ(s.zoneRules, ZoneRules::Classic);
}

}  // namespace
}  // namespace horvane
