// The clock window's menu tree: order, captions, visibility and check marks,
// walked through the Qt menus the user actually sees, and the handlers the
// items reach.
#include <gtest/gtest.h>

#include <QAction>
#include <QMenu>
#include <map>
#include <ostream>
#include <string>
#include <vector>

#include "tests/clock_window/support/clock_window_fixture.h"
#include "tests/clock_window/support/expected_captions.h"
#include "tests/clock_window/support/menu_items.h"

namespace horvane {
namespace {

using test_support::ClockWindowTest;
using test_support::NamedItem;
using test_support::NamedItems;

struct Node {
    int depth;  // 0: directly under popup
    std::string name;
    int index;
    std::string caption;
    bool visible;
    bool checked = false;

    friend bool operator==(const Node&, const Node&) = default;
};

void PrintTo(const Node& n, std::ostream* out) {
    *out << std::string(static_cast<std::size_t>(2 * n.depth), ' ') << n.name << "(" << n.index
         << ") \"" << n.caption << "\"" << (n.visible ? "" : " hidden")
         << (n.checked ? " checked" : "");
}

struct Region {
    const char* caption;
    std::vector<const char*> zones;
};

const std::vector<Region>& DesignRegions() {
    static const std::vector<Region> regions = {
        {"Afghanistan", {"AFT  Afghanistan"}},
        {"Africa", {"", "", "", "", "", "", "", "", ""}},
        {"Arabia", {"AST  Arabia Standard Time"}},
        {"Australia",
         {"NFT Norfolk (Island) Time", "AEST Australian Eastern Standard Time",
          "ACST Australian Central Standard Time", "AWST Australian Western Standard Time",
          "CXT Christmas Island Time"}},
        {"China", {"CST  China Standard Time"}},
        {"Europe",
         {"GMT", "WET Western European Time", "CET Central European Time",
          "EET Eastern European Time", "MSK Moscow Standard Time"}},
        {"Greenland", {"GST  Greenland"}},
        {"India", {"IST  India Standard Time"}},
        {"Indochina Peninsula", {"Indochina Peninsula"}},
        {"Iran", {"IT  Iran Time"}},
        {"Japan", {"JST  Japan Standard Time"}},
        {"Kazakhstan", {"Kazakhstan"}},
        {"Mexico", {"MX-CST  Mexico Time", "MX-MST  Mexico Time"}},
        {"Myanmar (Burma)", {"MMT  Myanmar (Burma)"}},
        {"New Zealand", {"NZT  New Zealand Time"}},
        {"North America",
         {"NST Newfoundland Standard Time", "AST Atlantic Standard Time",
          "EST Eastern Standard Time", "CST Central Standard Time", "MST Mountain Standard Time",
          "PST Pacific Standard Time", "AKST Alaska Standard Time",
          "HAST Hawaii-Aleutian Standard Time"}},
        {"Oman", {"Oman"}},
        {"Pakistan", {"Pakistan"}},
        {"Russia",
         {"RT2  Russia Zone 2", "USZ3", "USZ4", "USZ5", "USZ6", "USZ7", "USZ8", "USZ9", "USZ10",
          "USZ11"}},
        {"South America",
         {"Brazil Argentina Uruguay", "Venezuela Brazil Bolivia Paraguay Chile",
          "Peru Colombia Ecuador", "", "", ""}},
    };
    return regions;
}

// The tree under popup as the window is created, in display order.
std::vector<Node> DesignTree() {
    std::vector<Node> rows;
    const auto add = [&rows](int depth, const std::string& name, int index, const char* caption) {
        rows.push_back({depth, name, index, caption, true});
    };
    const auto array = [&add](int depth, const std::string& name,
                              std::vector<const char*> captions) {
        for (int i = 0; i < static_cast<int>(captions.size()); ++i) {
            add(depth, name, i, captions[static_cast<std::size_t>(i)]);
        }
    };
    add(0, "newVersion", 0, "Update available");
    rows.back().visible = false;
    add(0, "displayedTime", 0, "Displayed time");
    array(1, "displayModes", {"UTC time", "Local 12 hour", "Local 24 hour"});
    int region = 0;
    for (const Region& r : DesignRegions()) {
        add(1, "regions", region, r.caption);
        array(2, "zones" + std::to_string(region++), r.zones);
    }
    add(1, "myPlaces", 0, "My places");
    add(0, "checkTime", 0, "Synchronize time");
    add(0, "minimize", 0, "Minimize");
    add(0, "startMinimized", 0, "Start minimized");
    add(0, "textColourMenu", 0, "Text color");
    array(1, "textColours",
          {"Blue", "Light Blue", "Green", "Light Green", "Cyan", "Light Cyan", "Red", "Light Red",
           "Magenta", "Light Magenta", "Yellow", "Light Yellow", "White", "Light White"});
    add(0, "frameMenu", 0, "Frame");
    array(1, "frames",
          {"Light wood", "Medium wood", "Dark wood", "Silver", "Gold", "Original", "Transparent"});
    add(0, "sizeMenu", 0, "Size");
    array(1, "sizes", {"Small", "Normal", "Large", "Huge"});
    add(0, "languageMenu", 0, "Language");
    array(1, "languages", {"English", "Spanish", "German", "French", "Dutch"});
    add(0, "about", 0, "About Horvane");
    add(0, "close", 0, "Close");
    return rows;
}

// What a user walking the popup menu meets, and anything out of place:
// separators, actions that are no item of the window, shortcuts, visible items
// that cannot be chosen (Qt disables hidden actions by itself).
struct Walked {
    std::vector<Node> rows;
    std::vector<std::string> problems;
};

void Walk(const QMenu& menu, int depth, const std::map<const QAction*, NamedItem>& items,
          Walked& out) {
    for (const QAction* action : menu.actions()) {
        if (action->isSeparator()) {
            out.problems.push_back("separator at depth " + std::to_string(depth));
            continue;
        }
        const auto found = items.find(action);
        if (found == items.end()) {
            out.problems.push_back("foreign action " + action->text().toStdString());
            continue;
        }
        const NamedItem& item = found->second;
        out.rows.push_back({depth, item.name, item.index, action->text().toStdString(),
                            action->isVisible(), action->isChecked()});
        const std::string id = item.name + "(" + std::to_string(item.index) + ")";
        if (action->isVisible() && !action->isEnabled()) out.problems.push_back(id + " disabled");
        if (!action->shortcut().isEmpty()) out.problems.push_back(id + " has a shortcut");
        // The places' own tests walk "My places".
        if (item.name == "myPlaces") continue;
        if (const QMenu* submenu = action->menu()) Walk(*submenu, depth + 1, items, out);
    }
}

Walked WalkPopup(const ClockWindow& clockWindow) {
    std::map<const QAction*, NamedItem> items;
    for (const NamedItem& item : NamedItems(clockWindow.menu())) items.emplace(item.action, item);
    Walked walked;
    Walk(*clockWindow.menu().popup, 0, items, walked);
    return walked;
}

void ExpectTree(const ClockWindow& clockWindow, const std::vector<Node>& expected) {
    const Walked walked = WalkPopup(clockWindow);
    EXPECT_TRUE(walked.problems.empty()) << ::testing::PrintToString(walked.problems);
    ASSERT_EQ(walked.rows.size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i) {
        EXPECT_EQ(walked.rows[i], expected[i]) << "row " << i;
    }
}

class MenuTreeTest : public ClockWindowTest {};

TEST_F(MenuTreeTest, PopupIsHiddenUntilOpened) {
    const ClockWindow& clockWindow = Create();
    ASSERT_NE(clockWindow.menu().popup, nullptr);
    EXPECT_FALSE(clockWindow.menu().popup->isVisible());
}

TEST_F(MenuTreeTest, TreeAtCreation) {
    ExpectTree(Create(), DesignTree());
}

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
    ExpectTree(Load(), expected);
}

TEST_F(MenuTreeTest, ItemListsHaveTheirSizes) {
    const ClockWindow& clockWindow = Create();
    const ClockMenuItems& menu = clockWindow.menu();
    EXPECT_EQ(menu.displayModes.size(), 3u);
    EXPECT_EQ(menu.textColours.size(), 14u);
    EXPECT_EQ(menu.frames.size(), 7u);
    EXPECT_EQ(menu.languages.size(), 5u);
    // Zones per region, Afghanistan .. South America.
    const std::size_t zoneCounts[] = {1, 9, 1, 5, 1, 5, 1, 1, 1, 1, 1, 1, 2, 1, 1, 8, 1, 1, 10, 6};
    ASSERT_EQ(menu.regions.size(), std::size(zoneCounts));
    for (std::size_t r = 0; r < std::size(zoneCounts); ++r) {
        EXPECT_EQ(menu.regions[r].zones.size(), zoneCounts[r]) << DesignRegions()[r].caption;
    }
}

// A caption is shown as written: '&' is no keyboard mnemonic.
TEST_F(MenuTreeTest, AmpersandsInCaptionsStayCharacters) {
    QAction item;
    SetCaption(&item, "Horvane 2.0 & more");
    EXPECT_EQ(item.text(), "Horvane 2.0 && more");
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
