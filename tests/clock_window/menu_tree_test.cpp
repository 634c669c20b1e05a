// The clock window's menu tree after the load: its captions and check marks,
// walked through the Qt menus the user actually sees, and the handlers the
// items reach. The tree as the menu is made is the menu's own test.
#include <gtest/gtest.h>

#include <QAction>
#include <QMenu>
#include <map>
#include <ostream>
#include <string>
#include <vector>

#include "tests/clock_window/support/clock_window_fixture.h"
#include "tests/clock_window/support/expected_captions.h"
#include "tests/clock_window/support/menu_tree.h"

namespace horvane {
namespace {

using test_support::ClockWindowTest;
using test_support::DesignTree;
using test_support::ExpectTree;
using test_support::Node;

class MenuTreeTest : public ClockWindowTest {};

TEST_F(MenuTreeTest, TreeAfterLoadInEnglish) {
    // The load relabels the language items and marks the current choices:
    // UTC, light yellow, light wood, normal size, English; nothing else changes before the
    // first refresh of the zone times.
    std::vector<Node> expected = DesignTree();
    for (Node& node : expected) {
        node.checked = (node.name == "displayModes" && node.index == 0) ||
                       (node.name == "textColours" && node.index == 11) ||
                       (node.name == "frames" && node.index == 0) ||
                       (node.name == "sizes" && node.index == 1) ||
                       (node.name == "languages" && node.index == 0);
        for (const auto& english : test_support::kEnglishCaptions) {
            if (node.name == english.name && node.index == english.index) {
                node.caption = english.text;
            }
        }
    }
    ExpectTree(Load().menu(), expected);
}

// Choosing an item in the menu reaches its handler with the item's index.
TEST_F(MenuTreeTest, MenuItemsReachTheirHandlers) {
    ClockWindow& clockWindow = Load();
    const ClockMenuItems& menu = clockWindow.menu();
    menu.displayModes[2]->trigger();
    EXPECT_EQ(clockWindow.settings().displayMode, DisplayMode::Local24Hour);
    EXPECT_EQ(test_support::CheckedItems(menu.displayModes), std::vector<int>{2});
    menu.frames[3]->trigger();
    EXPECT_EQ(clockWindow.settings().frameStyle, kFrameStyles[3]);
    menu.textColours[2]->trigger();
    EXPECT_EQ(test_support::Hex(clockWindow.settings().textColour), test_support::Hex(test_support::Bgr(0, 128, 0)));
    menu.languages[4]->trigger();
    EXPECT_EQ(clockWindow.settings().language, kLanguages[4]);
    menu.startMinimized->trigger();
    EXPECT_TRUE(clockWindow.settings().startMinimized);
    emit menu.regions[15].menu->aboutToShow();
    EXPECT_EQ(test_support::ZoneMenuRefresh(clockWindow).interval(), 100);
    test_support::RefreshZoneMenu(clockWindow);
    // In Dutch, chosen above.
    EXPECT_EQ(test_support::ZoneCaptionOf(clockWindow, 15, 2), "EST	11:04  Eastern-standaardtijd");
    menu.regions[15].zones[2]->trigger();
    EXPECT_TRUE(clockWindow.showsZone());
    EXPECT_EQ(test_support::ZoneLine(clockWindow).toolTip().toStdString(), " EST    Eastern-standaardtijd ");
}

// Qt clears a checked item's mark when it is chosen; the marks still follow
// the choices, with no empty box at the next opening.
TEST_F(MenuTreeTest, ChoosingACheckedItemKeepsTheMarksRight) {
    ClockWindow& clockWindow = Load();
    const ClockMenuItems& menu = clockWindow.menu();
    menu.displayModes[0]->trigger();
    EXPECT_EQ(clockWindow.settings().displayMode, DisplayMode::Utc);
    EXPECT_EQ(test_support::CheckedItems(menu.displayModes), std::vector<int>{0});
    for (int expected : {1, 0, 1}) {
        menu.startMinimized->trigger();
        EXPECT_EQ(clockWindow.settings().startMinimized, expected);
        EXPECT_EQ(menu.startMinimized->isChecked(), expected == 1);
        EXPECT_EQ(menu.startMinimized->isCheckable(), expected == 1);
    }
    emit menu.popup->aboutToShow();
    menu.languages[0]->trigger();
    menu.frames[0]->trigger();
    emit menu.popup->aboutToShow();
    EXPECT_EQ(test_support::CheckedItems(menu.languages), std::vector<int>{0});
    EXPECT_EQ(test_support::CheckedItems(menu.frames), std::vector<int>{0});
    for (const QAction* item : {menu.languages[0], menu.frames[0]}) {
        EXPECT_TRUE(item->isCheckable()) << item->text().toStdString();
    }
}

}  // namespace
}  // namespace horvane
