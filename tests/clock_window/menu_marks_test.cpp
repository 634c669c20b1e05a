// The popup menu marks what the clock shows and the current choice of each
// group, as the user finds it when the menu opens.
#include <gtest/gtest.h>

#include <QActionGroup>
#include <QMenu>
#include <functional>
#include <string>
#include <vector>

#include "tests/clock_window/support/clock_window_fixture.h"

namespace horvane {
namespace {

using test_support::CheckedItems;
using test_support::ClockWindowTest;

// Index of a region in menu.regions; the stored value "row:19:3" lands on this region's row 2, so
// stored rows count from 1 where the menu's indices count from 0.
constexpr int kRussia = 18;

// Every check in these tests comes after Open, so the marks compared are the ones the menu holds
// once it is about to be shown, not the ones left by the last trigger alone.
class MenuMarksTest : public ClockWindowTest {
  protected:
    // What the user does to see the marks: open the menu.
    static void Open(ClockWindow& w) { emit w.menu().popup->aboutToShow(); }
    // The marked regions, and the marked rows of each.
    static std::vector<std::string> MarkedZones(const ClockWindow& w) {
        // A region's own entry is pushed before its rows, so region 18 holding a chosen row 2
        // gives {"region 18", "18:2"} in that order.
        std::vector<std::string> marked;
        for (std::size_t r = 0; r < w.menu().regions.size(); ++r) {
            const RegionMenu& region = w.menu().regions[r];
            if (region.menu->menuAction()->isChecked()) marked.push_back("region " + std::to_string(r));
            for (int row : CheckedItems(region.zones)) {
                marked.push_back(std::to_string(r) + ":" + std::to_string(row));
            }
        }
        return marked;
    }
};

// A step that shows a zone expects no display mode marked, and a mode step expects no zone,
// because the modes and all zones share one exclusive group, as the last test checks.
TEST_F(MenuMarksTest, TheDisplayGroupMarksExactlyWhatIsShown) {
    ClockWindow& clockWindow = Load();
    const ClockMenuItems& menu = clockWindow.menu();
    struct Step {
        const char* what;
        std::function<void()> act;
        std::vector<int> modes;
        std::vector<std::string> zones;
    };
    // Choosing the same zone twice checks that triggering the item already marked leaves it marked
    // rather than clearing it.
    const Step steps[] = {
        {"first opening", [] {}, {0}, {}},
        {"local 24 hour", [&] { menu.displayModes[2]->trigger(); }, {2}, {}},
        {"a zone", [&] { test_support::ChooseZone(clockWindow, kRussia, 2); }, {},
         {"region 18", "18:2"}},
        {"another zone", [&] { test_support::ChooseZone(clockWindow, 0, 0); }, {},
         {"region 0", "0:0"}},
        {"the zone again", [&] { test_support::ChooseZone(clockWindow, 0, 0); }, {},
         {"region 0", "0:0"}},
        {"UTC", [&] { menu.displayModes[0]->trigger(); }, {0}, {}},
    };
    // The steps share one window, so each step's expected marks follow from all the steps before
    // it.
    for (const Step& step : steps) {
        step.act();
        Open(clockWindow);
        EXPECT_EQ(CheckedItems(menu.displayModes), step.modes) << step.what;
        EXPECT_EQ(MarkedZones(clockWindow), step.zones) << step.what;
    }
}

TEST_F(MenuMarksTest, AZoneShownAtStartIsMarked) {
    // The value is stored before Load so that the window reads it at start, with no choice made
    // through the menu.
    Store("Zones", "Displayed", "row:19:3");
    ClockWindow& clockWindow = Load();
    Open(clockWindow);
    EXPECT_EQ(CheckedItems(clockWindow.menu().displayModes), std::vector<int>{});
    EXPECT_EQ(MarkedZones(clockWindow), (std::vector<std::string>{"region 18", "18:2"}));
}

// Each group goes through the choices 3, 1, 1 and 2; the repeated 1 re-chooses the item already
// marked, and items.at(3) throws unless a group has at least four items.
TEST_F(MenuMarksTest, EachGroupMarksItsCurrentChoice) {
    ClockWindow& clockWindow = Load();
    const ClockMenuItems& menu = clockWindow.menu();
    struct Group {
        const char* name;
        const std::vector<QAction*>& items;
        std::vector<int> atStart;
    };
    // These starting marks are the same choices that the tree test expects after the load.
    const Group groups[] = {
        {"text colour", menu.textColours, {11}},  // light yellow
        {"frame", menu.frames, {0}},
        {"size", menu.sizes, {1}},
        {"language", menu.languages, {0}},
    };
    Open(clockWindow);
    for (const Group& group : groups) {
        EXPECT_EQ(CheckedItems(group.items), group.atStart) << group.name;
        for (int choice : {3, 1, 1, 2}) {
            group.items.at(static_cast<std::size_t>(choice))->trigger();
            Open(clockWindow);
            EXPECT_EQ(CheckedItems(group.items), std::vector<int>{choice}) << group.name << " " << choice;
        }
    }
}

// Stored values that match no item leave their group with nothing marked, instead of marking some
// other item.
TEST_F(MenuMarksTest, StoredValuesOutsideTheMenuMarkNothing) {
    Store("Geometry", "txtCol", "1234567");  // no colour of the menu
    Store("Geometry", "Language", "9");
    ClockWindow& clockWindow = Load();
    Open(clockWindow);
    EXPECT_EQ(CheckedItems(clockWindow.menu().textColours), std::vector<int>{});
    EXPECT_EQ(CheckedItems(clockWindow.menu().languages), std::vector<int>{});
}

// Every choice is a radio item of an exclusive group: checkable, and drawn
// without a box while not chosen. A region is checkable only while it holds
// the zone shown.
TEST_F(MenuMarksTest, ChoicesAreExclusiveGroupsAndRegionsNoChoice) {
    ClockWindow& clockWindow = Load();
    const ClockMenuItems& menu = clockWindow.menu();
    // The vectors of action pointers are copied; the actions they point to are the menu's own.
    std::vector<std::vector<QAction*>> groups = {menu.displayModes, menu.textColours, menu.frames,
                                                 menu.sizes, menu.languages};
    // Each region's zone rows are groups too, so every zone row also has to pass the checks below.
    for (const RegionMenu& region : menu.regions) groups.push_back(region.zones);
    for (const auto& items : groups) {
        for (const QAction* item : items) {
            EXPECT_TRUE(item->isCheckable()) << item->text().toStdString();
            // ASSERT ends the test here, so the next line never calls isExclusive through a null
            // group.
            ASSERT_NE(item->actionGroup(), nullptr) << item->text().toStdString();
            EXPECT_TRUE(item->actionGroup()->isExclusive()) << item->text().toStdString();
        }
    }
    // The display modes and all zones are one choice.
    EXPECT_EQ(menu.displayModes[0]->actionGroup(), menu.regions[kRussia].zones[2]->actionGroup());
    // After a zone is chosen in region kRussia, only that region's submenu item may be checkable,
    // so no other region can show a box.
    test_support::ChooseZone(clockWindow, kRussia, 2);
    Open(clockWindow);
    for (std::size_t r = 0; r < menu.regions.size(); ++r) {
        EXPECT_EQ(menu.regions[r].menu->menuAction()->isCheckable(), r == kRussia) << r;
    }
}

}  // namespace
}  // namespace horvane
