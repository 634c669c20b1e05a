// The clock window's menu tree: names, order, captions, visibility and item
// arrays, walked through the Qt menus the user actually sees.
#include <gtest/gtest.h>

#include <QAction>
#include <QMenu>
#include <map>
#include <ostream>
#include <string>
#include <vector>

#include "tests/clock_window/support/clock_window_fixture.h"
#include "tests/clock_window/support/expected_captions.h"

namespace horvane {
namespace {

using test_support::ClockWindowTest;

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
    const char* array;
    std::vector<const char*> zones;
};

const std::vector<Region>& DesignRegions() {
    static const std::vector<Region> regions = {
        {"Afghanistan", "zonesAfg", {"AFT  Afghanistan"}},
        {"Africa", "zonesAfrica", {"", "", "", "", "", "", "", "", ""}},
        {"Arabia", "zonesAra", {"AST  Arabia Standard Time"}},
        {"Australia",
         "zonesAu",
         {"NFT Norfolk (Island) Time", "AEST Australian Eastern Standard Time",
          "ACST Australian Central Standard Time", "AWST Australian Western Standard Time",
          "CXT Christmas Island Time"}},
        {"China", "zonesChi", {"CST  China Standard Time"}},
        {"Europe",
         "zonesE",
         {"GMT", "WET Western European Time", "CET Central European Time",
          "EET Eastern European Time", "MSK Moscow Standard Time"}},
        {"Greenland", "zonesGreen", {"GST  Greenland"}},
        {"India", "zonesInd", {"IST  India Standard Time"}},
        {"Indochina Peninsula", "zonesIndo", {"Indochina Peninsula"}},
        {"Iran", "zonesIr", {"IT  Iran Time"}},
        {"Japan", "zonesJap", {"JST  Japan Standard Time"}},
        {"Kazakhstan", "zonesKaz", {"Kazakhstan"}},
        {"Mexico", "zonesMex", {"MX-CST  Mexico Time", "MX-MST  Mexico Time"}},
        {"Myanmar (Burma)", "zonesMya", {"MMT  Myanmar (Burma)"}},
        {"New  Zealand", "zonesNZ", {"NZT  New Zealand Time"}},
        {"North America",
         "zonesNA",
         {"NST Newfoundland Standard Time", "AST Atlantic Standard Time",
          "EST Eastern Standard Time", "CST Central Standard Time", "MST Mountain Standard Time",
          "PST Pacific Standard Time", "AKST Alaska Standard Time",
          "HAST Hawaii-Aleutian Standard Time"}},
        {"Oman", "zonesOma", {"Oman"}},
        {"Pakistan", "zonesPak", {"Pakistan"}},
        {"Russia",
         "zonesRu",
         {"RT2  Russia Zone 2", "USZ3", "USZ4", "USZ5", "USZ6", "USZ7", "USZ8", "USZ9", "USZ10",
          "USZ11"}},
        {"South America",
         "zonesSA",
         {"Brazil Argentina Uruguay", "Venezeula Brazil Bolivia Paraguay Chile",
          "Peru Colombia Ecuador", "", "", ""}},
    };
    return regions;
}

// The tree under popup as the window is created, in display order.
std::vector<Node> DesignTree() {
    std::vector<Node> rows;
    const auto add = [&rows](int depth, const char* name, int index, const char* caption) {
        rows.push_back({depth, name, index, caption, true});
    };
    const auto array = [&add](int depth, const char* name, std::vector<const char*> captions) {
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
        add(1, "regions", region++, r.caption);
        array(2, r.array, r.zones);
    }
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
    add(0, "languageMenu", 0, "Language");
    array(1, "languages", {"English", "Spanish", "French", "German", "Dutch"});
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

void Walk(const QMenu& menu, int depth, const std::map<const QAction*, const MenuItem*>& items,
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
        const MenuItem& item = *found->second;
        out.rows.push_back({depth, item.Name().toStdString(), item.Index(),
                            action->text().toStdString(), action->isVisible(),
                            action->isChecked()});
        const std::string id = item.Name().toStdString() + "(" + std::to_string(item.Index()) + ")";
        if (action->isVisible() && !action->isEnabled()) out.problems.push_back(id + " disabled");
        if (!action->shortcut().isEmpty()) out.problems.push_back(id + " has a shortcut");
        if (const QMenu* submenu = action->menu()) Walk(*submenu, depth + 1, items, out);
    }
}

Walked WalkPopup(const ClockWindow& form) {
    std::map<const QAction*, const MenuItem*> items;
    for (const MenuItem* item : form.findChildren<MenuItem*>()) items[item->Action()] = item;
    Walked walked;
    Walk(*form.menu().popup->Submenu(), 0, items, walked);
    return walked;
}

void ExpectTree(const ClockWindow& form, const std::vector<Node>& expected) {
    const Walked walked = WalkPopup(form);
    EXPECT_TRUE(walked.problems.empty()) << ::testing::PrintToString(walked.problems);
    ASSERT_EQ(walked.rows.size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i) {
        EXPECT_EQ(walked.rows[i], expected[i]) << "row " << i;
    }
}

class MenuTreeTest : public ClockWindowTest {};

TEST_F(MenuTreeTest, RootIsTheHiddenPopupItem) {
    const ClockWindow& form = Create();
    ASSERT_NE(form.menu().popup, nullptr);
    EXPECT_EQ(form.menu().popup->Name(), "popup");
    EXPECT_EQ(form.menu().popup->Caption(), "Popup");
    EXPECT_FALSE(form.menu().popup->Visible());
    ASSERT_NE(form.menu().popup->Submenu(), nullptr);
}

TEST_F(MenuTreeTest, TreeAtCreation) {
    ExpectTree(Create(), DesignTree());
}

TEST_F(MenuTreeTest, TreeAfterLoadInEnglish) {
    // The load relabels the language items and checks the stored display mode;
    // nothing else changes before the first refresh of the zone times.
    std::vector<Node> expected = DesignTree();
    for (Node& node : expected) {
        node.checked = node.name == "displayModes" && node.index == 0;
        for (const auto& english : test_support::kEnglishCaptions) {
            if (node.name == english.name && node.index == english.index) {
                node.caption = english.text;
            }
        }
    }
    ExpectTree(Load(), expected);
}

TEST_F(MenuTreeTest, ItemArraysHaveTheirSizes) {
    const ClockWindow& form = Create();
    struct Case {
        const char* name;
        const MenuArray* array;
        int size;
    };
    std::vector<Case> cases = {
        {"displayModes", &form.menu().displayModes, 3}, {"regions", &form.menu().regions, 20},
        {"textColours", &form.menu().textColours, 14},  {"frames", &form.menu().frames, 7},
        {"languages", &form.menu().languages, 5},
    };
    // Zones per region, mnuAfg .. mnuSA.
    const int zoneCounts[] = {1, 9, 1, 5, 1, 5, 1, 1, 1, 1, 1, 1, 2, 1, 1, 8, 1, 1, 10, 6};
    ASSERT_EQ(form.menu().zoneRows.size(), std::size(zoneCounts));
    for (std::size_t r = 0; r < std::size(zoneCounts); ++r) {
        cases.push_back({DesignRegions()[r].array, &form.menu().zoneRows[r], zoneCounts[r]});
    }
    for (const Case& c : cases) {
        ASSERT_EQ(c.array->Count(), c.size) << c.name;
        for (int i = 0; i < c.size; ++i) {
            EXPECT_EQ((*c.array)(i)->Name().toStdString(), c.name) << i;
            EXPECT_EQ((*c.array)(i)->Index(), i) << c.name;
            EXPECT_EQ(form.menu().Find(c.name, i), (*c.array)(i)) << c.name << "(" << i << ")";
        }
        EXPECT_EQ(form.menu().Find(c.name, c.size), nullptr) << c.name;
    }
}

// Choosing an item in the menu reaches its handler with the item's index.
TEST_F(MenuTreeTest, MenuItemsReachTheirHandlers) {
    ClockWindow& form = Load();
    const auto trigger = [&form](const char* name, int index) {
        form.menu().Find(name, index)->Action()->trigger();
    };
    const auto open = [&form](const char* name, int index) {
        emit form.menu().Find(name, index)->Submenu()->aboutToShow();
    };
    trigger("displayModes", 2);
    EXPECT_EQ(form.settings().displayMode, DisplayMode::Local24Hour);
    EXPECT_TRUE(form.menu().displayModes(2)->Checked());
    trigger("frames", 3);
    EXPECT_EQ(form.settings().frameStyle, 3);
    trigger("textColours", 2);
    EXPECT_EQ(form.settings().textColour, test_support::Bgr(0, 128, 0));
    trigger("languages", 4);
    EXPECT_EQ(form.settings().language, 4);
    trigger("startMinimized", 0);
    EXPECT_TRUE(form.settings().startMinimized);
    open("regions", 15);
    EXPECT_EQ(form.chosenZone().region, 15);
    EXPECT_EQ(Access::zoneMenuRefresh(form).interval(), 100);
    trigger("zonesNA", 2);
    EXPECT_TRUE(form.showsZone());
    EXPECT_EQ(Access::zoneLine(form).toolTip(), " EST    Eastern Standard Time ");
}

}  // namespace
}  // namespace horvane
