// The zone on the second line is remembered in [Zones] Displayed and shown
// again at the next start; a stored zone that no longer exists leaves the
// clock on its first line and the file as it was.
#include <gtest/gtest.h>

#include <string>

#include "tests/clock_window/support/clock_window_fixture.h"
#include "tests/clock_window/support/stored_settings.h"

namespace horvane {
namespace {

using test_support::ClockWindowTest;
using test_support::ZoneLine;

class DisplayedZoneTest : public ClockWindowTest {
  protected:
    std::string OnDisk(const QString& key) const {
        return test_support::ValueOnDisk(SettingsFile(), key);
    }
    // The tooltip names the zone shown: " AFT    Afghanistan Time ".
    static std::string ShownTip(const ClockWindow& w) {
        return w.showsZone() ? ZoneLine(w).toolTip().toStdString() : "<no zone>";
    }
};

TEST_F(DisplayedZoneTest, AChosenZoneIsStoredAtOnceAndShownAgainAtTheNextStart) {
    ClockWindow& clockWindow = Load();
    test_support::ChooseZone(clockWindow, 18, 2);  // Russia, third row
    const std::string tip = ShownTip(clockWindow);
    const int height = clockWindow.height();
    EXPECT_EQ(OnDisk("Zones/Displayed"), "row:19:3");

    clockWindow_.reset();
    ClockWindow& again = Load();
    EXPECT_EQ(ShownTip(again), tip);
    EXPECT_TRUE(ZoneLine(again).isVisible());
    EXPECT_FALSE(ZoneLine(again).text().isEmpty()) << "the zone's time shows before the first tick";
    EXPECT_EQ(again.height(), height);
}

TEST_F(DisplayedZoneTest, StoredTextsAndWhatTheyShow) {
    struct Case {
        const char* stored;
        const char* tip;  // the zone shown, or "<no zone>"
    };
    const Case cases[] = {
        {"row:1:1", " AFT    Afghanistan Time "},
        {" row:1:1 ", " AFT    Afghanistan Time "},
        {"", "<no zone>"},
        {"row:1:99", "<no zone>"},  // a row the region lacks
        {"row:99:1", "<no zone>"},  // a region the menu lacks
        {"row:0:1", "<no zone>"},
        {"row:1", "<no zone>"},
        {"Tokyo", "<no zone>"},
        {"place:Mars/Olympus_Mons", "<no zone>"},
        // Words and time-zone strings are no zones.
        {"place:Tokyo", "<no zone>"},
        {"place:ABC-99", "<no zone>"},
    };
    for (const Case& c : cases) {
        Store("Zones", "Displayed", c.stored);
        clockWindow_.reset();
        EXPECT_EQ(ShownTip(Load()), c.tip) << '"' << c.stored << '"';
    }
}

TEST_F(DisplayedZoneTest, AnUnknownZoneStaysInTheFileUntilTheUserChooses) {
    Store("Zones", "Displayed", "row:99:1");
    ClockWindow& clockWindow = Load();
    EXPECT_FALSE(clockWindow.showsZone());
    test_support::ApplyFrame(clockWindow, 3);  // any other change saves the settings
    clockWindow.saveOnClose();
    EXPECT_EQ(OnDisk("FRAME/STYLE"), "3");
    EXPECT_EQ(OnDisk("Zones/Displayed"), "row:99:1");

    test_support::SetDisplayMode(clockWindow, DisplayMode::Local24Hour);
    EXPECT_EQ(OnDisk("Zones/Displayed"), "");
}

TEST_F(DisplayedZoneTest, ADisplayModeChosenClearsTheStoredZone) {
    Store("Zones", "Displayed", "row:1:1");
    ClockWindow& clockWindow = Load();
    ASSERT_TRUE(clockWindow.showsZone());
    clockWindow.menu().displayModes.at(0)->trigger();
    EXPECT_FALSE(clockWindow.showsZone());
    EXPECT_EQ(OnDisk("Zones/Displayed"), "");
    clockWindow_.reset();
    EXPECT_FALSE(Load().showsZone());
}

TEST_F(DisplayedZoneTest, AStartWithoutAStoredZoneWritesNone) {
    ClockWindow& clockWindow = Load();
    test_support::ApplyFrame(clockWindow, 2);
    clockWindow.close();
    EXPECT_EQ(OnDisk("Zones/Displayed"), "<absent>");
}

}  // namespace
}  // namespace horvane
