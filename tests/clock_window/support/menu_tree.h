/*
 * Describes the menu tree the clock window is built with and walks the real popup to compare
 * against it. DesignTree lists rows depth-first in display order. WalkPopup maps every action from
 * NamedItems back to its name and index, then Walk recurses through Qt's submenus, turning each
 * recognised action into a Node and each irregularity into a problem string. ExpectTree checks
 * that no problems were found and that the walked rows equal the expected ones, position by
 * position.
 */
#pragma once
// The clock's menu tree as the user walks it through the Qt menus: the tree
// as the menu is made (order, captions, visibility), and a walk of any
// popup that finds each item by name and anything out of place.

#include <gtest/gtest.h>

#include <QAction>
#include <QMenu>
#include <map>
#include <ostream>
#include <string>
#include <vector>

#include "clock_window/clock_menu_items.h"
#include "tests/clock_window/support/menu_items.h"

namespace horvane::test_support {

// One menu row; the defaulted equality compares all six fields, so caption, visibility and checked
// state must all match.
struct Node {
    int depth;  // 0: directly under popup
    std::string name;
    int index;
    std::string caption;
    bool visible;
    bool checked = false;

    friend bool operator==(const Node&, const Node&) = default;
};

// gtest prints a Node with this in failure messages, indenting two spaces per depth level: a
// region row at depth 1 prints as   regions(14) "New Zealand".
inline void PrintTo(const Node& n, std::ostream* out) {
    *out << std::string(static_cast<std::size_t>(2 * n.depth), ' ') << n.name << "(" << n.index
         << ") \"" << n.caption << "\"" << (n.visible ? "" : " hidden")
         << (n.checked ? " checked" : "");
}

struct Region {
    const char* caption;
    std::vector<const char*> zones;
};

// Built once on first call and then shared; region order here gives the region index, and zone
// order gives the row index, of the "zonesN" names.
inline const std::vector<Region>& DesignRegions() {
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
inline std::vector<Node> DesignTree() {
    std::vector<Node> rows;
    // Rows start visible and unchecked, so a menu compared with this tree must have no checked
    // item.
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
    // Hidden actions are still listed by menu.actions(), so the walk still yields this row, with
    // visible false.
    rows.back().visible = false;
    add(0, "displayedTime", 0, "Displayed time");
    array(1, "displayModes", {"UTC time", "Local 12 hour", "Local 24 hour"});
    int region = 0;
    for (const Region& r : DesignRegions()) {
        add(1, "regions", region, r.caption);
        // Post-increment gives zones0 to region 0 and then moves on, which keeps the names in step
        // with NamedItems.
        array(2, "zones" + std::to_string(region++), r.zones);
    }
    // My places is listed with no children because Walk does not descend into it.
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
    // problems holds one readable line per irregularity and is empty when the menu is as expected.
    std::vector<std::string> problems;
};

// Rows are appended depth-first: each submenu's rows follow its own item directly, before the next
// sibling.
inline void Walk(const QMenu& menu, int depth, const std::map<const QAction*, NamedItem>& items,
          Walked& out) {
    for (const QAction* action : menu.actions()) {
        // Separators and actions missing from the map add a problem but no row, so the row
        // comparison alone would not notice them.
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
        // depth + 1 for the submenu's items, matching the depths DesignTree uses.
        if (const QMenu* submenu = action->menu()) Walk(*submenu, depth + 1, items, out);
    }
}

inline Walked WalkPopup(const ClockMenuItems& menu) {
    std::map<const QAction*, NamedItem> items;
    // emplace keeps the first entry if two names share one action pointer.
    for (const NamedItem& item : NamedItems(menu)) items.emplace(item.action, item);
    Walked walked;
    Walk(*menu.popup, 0, items, walked);
    return walked;
}

inline void ExpectTree(const ClockMenuItems& menu, const std::vector<Node>& expected) {
    const Walked walked = WalkPopup(menu);
    // This check is non-fatal, so the row comparison still runs; ASSERT_EQ on the count returns
    // early, because comparing by index needs equal lengths.
    EXPECT_TRUE(walked.problems.empty()) << ::testing::PrintToString(walked.problems);
    ASSERT_EQ(walked.rows.size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i) {
        // Each mismatch reports its row position, with both Nodes printed through PrintTo.
        EXPECT_EQ(walked.rows[i], expected[i]) << "row " << i;
    }
}

}  // namespace horvane::test_support
