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
    int depth;  // 0: directly under mnuPop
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
        {"Afghanistan", "mnuAfg", {"AFT  Afghanistan"}},
        {"Africa", "mnuAfrica", {"", "", "", "", "", "", "", "", ""}},
        {"Arabia", "mnuAra", {"AST  Arabia Standard Time"}},
        {"Australia",
         "mnuAu",
         {"NFT Norfolk (Island) Time", "AEST Australian Eastern Standard Time",
          "ACST Australian Central Standard Time", "AWST Australian Western Standard Time",
          "CXT Christmas Island Time"}},
        {"China", "mnuChi", {"CST  China Standard Time"}},
        {"Europe",
         "mnuE",
         {"GMT", "WET Western European Time", "CET Central European Time",
          "EET Eastern European Time", "MSK Moscow Standard Time"}},
        {"Greenland", "mnuGreen", {"GST  Greenland"}},
        {"India", "mnuInd", {"IST  India Standard Time"}},
        {"Indochina Peninsula", "mnuIndo", {"Indochina Peninsula"}},
        {"Iran", "mnuIr", {"IT  Iran Time"}},
        {"Japan", "mnuJap", {"JST  Japan Standard Time"}},
        {"Kazakhstan", "mnuKaz", {"Kazakhstan"}},
        {"Mexico", "mnuMex", {"MX-CST  Mexico Time", "MX-MST  Mexico Time"}},
        {"Myanmar (Burma)", "mnuMya", {"MMT  Myanmar (Burma)"}},
        {"New  Zealand", "mnuNZ", {"NZT  New Zealand Time"}},
        {"North America",
         "mnuNA",
         {"NST Newfoundland Standard Time", "AST Atlantic Standard Time",
          "EST Eastern Standard Time", "CST Central Standard Time", "MST Mountain Standard Time",
          "PST Pacific Standard Time", "AKST Alaska Standard Time",
          "HAST Hawaii-Aleutian Standard Time"}},
        {"Oman", "mnuOma", {"Oman"}},
        {"Pakistan", "mnuPak", {"Pakistan"}},
        {"Russia",
         "mnuRu",
         {"RT2  Russia Zone 2", "USZ3", "USZ4", "USZ5", "USZ6", "USZ7", "USZ8", "USZ9", "USZ10",
          "USZ11"}},
        {"South America",
         "mnuSA",
         {"Brazil Argentina Uruguay", "Venezeula Brazil Bolivia Paraguay Chile",
          "Peru Colombia Ecuador", "", "", ""}},
    };
    return regions;
}

// The tree under mnuPop as the window is created, in display order.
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
    add(0, "mnuDnLoad", 0, "Update available");
    rows.back().visible = false;
    add(0, "mnuDisplay", 0, "Displayed time");
    array(1, "mnuTime", {"UTC time", "Local 12 hour", "Local 24 hour"});
    int region = 0;
    for (const Region& r : DesignRegions()) {
        add(1, "mnuCtry", region++, r.caption);
        array(2, r.array, r.zones);
    }
    add(0, "mnuUpdate", 0, "Synchronize time");
    add(0, "mnuMin", 0, "Minimize");
    add(0, "mnuMinimize", 0, "Start minimized");
    add(0, "mnuText", 0, "Text color");
    array(1, "mnuTxtColor",
          {"Blue", "Light Blue", "Green", "Light Green", "Cyan", "Light Cyan", "Red", "Light Red",
           "Magenta", "Light Magenta", "Yellow", "Light Yellow", "White", "Light White"});
    add(0, "mnuFrm", 0, "Frame");
    array(1, "mnuFrame",
          {"Light wood", "Medium wood", "Dark wood", "Silver", "Gold", "Original", "Transparent"});
    add(0, "mnuLanguage", 0, "Language");
    array(1, "mnuLang", {"English", "Spanish", "French", "German", "Dutch"});
    add(0, "mnuAbout", 0, "About Horvane");
    add(0, "mnuExit", 0, "Close");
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

Walked WalkPopup(const Form1& form) {
    std::map<const QAction*, const MenuItem*> items;
    for (const MenuItem* item : form.findChildren<MenuItem*>()) items[item->Action()] = item;
    Walked walked;
    Walk(*form.menu.mnuPop->Submenu(), 0, items, walked);
    return walked;
}

void ExpectTree(const Form1& form, const std::vector<Node>& expected) {
    const Walked walked = WalkPopup(form);
    EXPECT_TRUE(walked.problems.empty()) << ::testing::PrintToString(walked.problems);
    ASSERT_EQ(walked.rows.size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i) {
        EXPECT_EQ(walked.rows[i], expected[i]) << "row " << i;
    }
}

class MenuTreeTest : public ClockWindowTest {};

TEST_F(MenuTreeTest, RootIsTheHiddenPopupItem) {
    const Form1& form = Create();
    ASSERT_NE(form.menu.mnuPop, nullptr);
    EXPECT_EQ(form.menu.mnuPop->Name(), "mnuPop");
    EXPECT_EQ(form.menu.mnuPop->Caption(), "Popup");
    EXPECT_FALSE(form.menu.mnuPop->Visible());
    ASSERT_NE(form.menu.mnuPop->Submenu(), nullptr);
}

TEST_F(MenuTreeTest, TreeAtCreation) {
    ExpectTree(Create(), DesignTree());
}

TEST_F(MenuTreeTest, TreeAfterLoadInEnglish) {
    // The load relabels the language items and checks the stored display mode;
    // nothing else changes before the first refresh of the zone times.
    std::vector<Node> expected = DesignTree();
    for (Node& node : expected) {
        node.checked = node.name == "mnuTime" && node.index == 0;
        for (const auto& english : test_support::kEnglishCaptions) {
            if (node.name == english.name && node.index == english.index) {
                node.caption = english.text;
            }
        }
    }
    ExpectTree(Load(), expected);
}

TEST_F(MenuTreeTest, ItemArraysHaveTheirSizes) {
    const Form1& form = Create();
    struct Case {
        const char* name;
        const MenuArray* array;
        int size;
    };
    std::vector<Case> cases = {
        {"mnuTime", &form.menu.mnuTime, 3},          {"mnuCtry", &form.menu.mnuCtry, 20},
        {"mnuTxtColor", &form.menu.mnuTxtColor, 14}, {"mnuFrame", &form.menu.mnuFrame, 7},
        {"mnuLang", &form.menu.mnuLang, 5},
    };
    // Zones per region, mnuAfg .. mnuSA.
    const int zoneCounts[] = {1, 9, 1, 5, 1, 5, 1, 1, 1, 1, 1, 1, 2, 1, 1, 8, 1, 1, 10, 6};
    ASSERT_EQ(form.menu.zoneArrays.size(), std::size(zoneCounts));
    for (std::size_t r = 0; r < std::size(zoneCounts); ++r) {
        cases.push_back({DesignRegions()[r].array, &form.menu.zoneArrays[r], zoneCounts[r]});
    }
    for (const Case& c : cases) {
        ASSERT_EQ(c.array->Count(), c.size) << c.name;
        for (int i = 0; i < c.size; ++i) {
            EXPECT_EQ((*c.array)(i)->Name().toStdString(), c.name) << i;
            EXPECT_EQ((*c.array)(i)->Index(), i) << c.name;
            EXPECT_EQ(form.menu.Find(c.name, i), (*c.array)(i)) << c.name << "(" << i << ")";
        }
        EXPECT_EQ(form.menu.Find(c.name, c.size), nullptr) << c.name;
    }
}

// Choosing an item in the menu reaches its handler with the item's index.
TEST_F(MenuTreeTest, MenuItemsReachTheirHandlers) {
    Form1& form = Load();
    const auto trigger = [&form](const char* name, int index) {
        form.menu.Find(name, index)->Action()->trigger();
    };
    const auto open = [&form](const char* name, int index) {
        emit form.menu.Find(name, index)->Submenu()->aboutToShow();
    };
    trigger("mnuTime", 2);
    EXPECT_EQ(form.DisplayTime, 2);
    EXPECT_TRUE(form.menu.mnuTime(2)->Checked());
    trigger("mnuFrame", 3);
    EXPECT_EQ(form.FrameStyle, 3);
    trigger("mnuTxtColor", 2);
    EXPECT_EQ(form.TxtCol, test_support::Bgr(0, 128, 0));
    trigger("mnuLang", 4);
    EXPECT_EQ(LangIndex, 4);
    trigger("mnuMinimize", 0);
    EXPECT_EQ(form.StartMin, 1);
    open("mnuCtry", 15);
    EXPECT_EQ(form.CtryIndex, 15);
    EXPECT_EQ(form.Timer5->Interval(), 100);
    trigger("mnuNA", 2);
    EXPECT_EQ(form.TimeModeActive, 0);
    EXPECT_EQ(form.lblTZ->ToolTipText(), " EST    Eastern Standard Time ");
}

}  // namespace
}  // namespace horvane
