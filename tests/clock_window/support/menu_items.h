/*
 * Flattens a ClockMenuItems into a list of (name, index, action) entries, which ItemNamed searches
 * and the menu walk uses to recognise actions.
 */
#pragma once
// Names for the items of the clock window's menu, for tables of expected
// captions and for messages: "close", ("languages", 2), ("zones15", 2) for
// zone row 2 of region 15.

#include <QAction>
#include <string>
#include <string_view>
#include <vector>

#include "clock_window/clock_menu_items.h"

namespace horvane::test_support {

// action points into the menu; a submenu appears as its menuAction().
struct NamedItem {
    std::string name;
    int index;
    const QAction* action;
};

// Lists items in a fixed order, with each region followed directly by its zone rows; every submenu
// pointer is dereferenced, so all of them must be set.
inline std::vector<NamedItem> NamedItems(const ClockMenuItems& menu) {
    std::vector<NamedItem> items;
    const auto one = [&items](const char* name, const QAction* action) {
        items.push_back({name, 0, action});
    };
    // Numbers the actions from 0 in array order.
    const auto each = [&items](const std::string& name, const std::vector<QAction*>& actions) {
        for (std::size_t i = 0; i < actions.size(); ++i) {
            items.push_back({name, static_cast<int>(i), actions[i]});
        }
    };
    one("newVersion", menu.newVersion);
    one("displayedTime", menu.displayedTime->menuAction());
    each("displayModes", menu.displayModes);
    // Zone arrays are named by region position, so region 14's zones become "zones14", with
    // indices from 0.
    for (std::size_t r = 0; r < menu.regions.size(); ++r) {
        items.push_back({"regions", static_cast<int>(r), menu.regions[r].menu->menuAction()});
        each("zones" + std::to_string(r), menu.regions[r].zones);
    }
    one("myPlaces", menu.myPlaces->menuAction());
    one("checkTime", menu.checkTime);
    one("minimize", menu.minimize);
    one("startMinimized", menu.startMinimized);
    one("textColourMenu", menu.textColourMenu->menuAction());
    each("textColours", menu.textColours);
    one("frameMenu", menu.frameMenu->menuAction());
    each("frames", menu.frames);
    one("sizeMenu", menu.sizeMenu->menuAction());
    each("sizes", menu.sizes);
    one("languageMenu", menu.languageMenu->menuAction());
    each("languages", menu.languages);
    one("about", menu.about);
    one("close", menu.close);
    return items;
}

// The item of that name and index, or nullptr.
inline const QAction* ItemNamed(const ClockMenuItems& menu, std::string_view name, int index = 0) {
    // Rebuilds the whole list on each call and returns the first match of a linear search.
    for (const NamedItem& item : NamedItems(menu)) {
        if (item.name == name && item.index == index) return item.action;
    }
    return nullptr;
}

}  // namespace horvane::test_support
