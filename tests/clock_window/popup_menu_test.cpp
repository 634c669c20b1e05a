// The popup menu's check marks and placement, and the plain commands
// "Minimize" and "Start minimized".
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

// Adds nothing to the fixture, so each test gets a fresh window from its own Load() call.
class PopupMenuTest : public ClockWindowTest {};

TEST_F(PopupMenuTest, OpeningChecksTheCurrentLanguageAndFrameOnly) {
    ClockWindow& clockWindow = Load();
    struct Case {
        int lang;
        int frame;
    };
    // The cases run one after another on the same window, so each opening must also clear the
    // earlier marks. For example, after {2, 6} comes {4, 3}, which must leave 4 and 3 checked and
    // nothing else. Language 2 comes back with another frame, and the last case returns to
    // language 0.
    const Case cases[] = {{0, 0}, {2, 6}, {4, 3}, {2, 5}, {1, 0}};
    for (const Case& c : cases) {
        test_support::SetLanguage(clockWindow, c.lang);
        test_support::ApplyFrame(clockWindow, c.frame);
        test_support::PrepareMenu(clockWindow);
        EXPECT_EQ(CheckedItems(clockWindow.menu().languages), std::vector<int>{c.lang}) << c.lang;
        EXPECT_EQ(CheckedItems(clockWindow.menu().frames), std::vector<int>{c.frame}) << c.frame;
    }
}

// Items the style would draw with an empty check box: checkable but unchecked,
// outside an exclusive group (whose unchecked items show no mark at all).
std::vector<std::string> EmptyBoxes(const QMenu& menu) {
    // Texts are collected depth first: each item comes before the items of its own submenu.
    std::vector<std::string> empty;
    for (const QAction* action : menu.actions()) {
        // Items in an exclusive group count as radio items, which the comment above excludes.
        const bool radio = action->actionGroup() != nullptr && action->actionGroup()->isExclusive();
        if (action->isCheckable() && !action->isChecked() && !radio) {
            empty.push_back(action->text().toStdString());
        }
        // Submenus are searched too, so the language and frame items inside them are checked as
        // well.
        if (action->menu() != nullptr) {
            const std::vector<std::string> inner = EmptyBoxes(*action->menu());
            empty.insert(empty.end(), inner.begin(), inner.end());
        }
    }
    return empty;
}

bool IsChecked(const std::vector<QAction*>& items, int index) {
    // at() throws std::out_of_range for an index past the end, so a stored number with no item
    // fails the test instead of reading out of bounds.
    return items.at(static_cast<std::size_t>(index))->isChecked();
}

TEST_F(PopupMenuTest, OnlyCheckedItemsShowACheckAndNoItemAnEmptyBox) {
    ClockWindow& clockWindow = Load();
    struct Case {
        const char* what;
        std::function<void()> act;
    };
    // The actions build on one another in order. The two toggles of "start minimized" switch it on
    // and then back off, so both states of that checkable item are opened once.
    const Case cases[] = {
        {"first opening", [] {}},
        {"another language and frame", [&] { test_support::SetLanguage(clockWindow, 3); test_support::ApplyFrame(clockWindow, 5); }},
        {"local 24 hour", [&] { test_support::SetDisplayMode(clockWindow, DisplayMode::Local24Hour); }},
        {"start minimized on", [&] { test_support::ToggleStartMinimized(clockWindow); }},
        {"start minimized off", [&] { test_support::ToggleStartMinimized(clockWindow); }},
    };
    for (const Case& c : cases) {
        c.act();
        test_support::PrepareMenu(clockWindow);
        EXPECT_EQ(EmptyBoxes(*clockWindow.menu().popup), std::vector<std::string>{}) << c.what;
        // Looks up the item from the number the settings hold, so the mark has to agree with the
        // stored choice and not only with the last action.
        EXPECT_TRUE(IsChecked(clockWindow.menu().languages, LanguageNumber(*clockWindow.settings().language))) << c.what;
        EXPECT_TRUE(IsChecked(clockWindow.menu().frames, static_cast<int>(clockWindow.settings().frameStyle))) << c.what;
        EXPECT_TRUE(IsChecked(clockWindow.menu().displayModes, static_cast<int>(clockWindow.settings().displayMode))) << c.what;
    }
}

// The chosen item carries the mark, alone in its group, and keeps it at the
// next opening.
TEST_F(PopupMenuTest, ChoosingALanguageMovesItsCheckMark) {
    ClockWindow& clockWindow = Load();
    test_support::PrepareMenu(clockWindow);
    EXPECT_EQ(CheckedItems(clockWindow.menu().languages), std::vector<int>{0});
    test_support::SetLanguage(clockWindow, 2);
    // Checked right after the choice, without another PrepareMenu, so choosing the item moves the
    // mark by itself.
    EXPECT_EQ(CheckedItems(clockWindow.menu().languages), std::vector<int>{2});
    test_support::PrepareMenu(clockWindow);
    EXPECT_EQ(CheckedItems(clockWindow.menu().languages), std::vector<int>{2});
}

TEST_F(PopupMenuTest, OpensAtTheBottomOrBelowTheFirstLine) {
    ClockWindow& clockWindow = Load();
    // With one line or two, popupPoint(false) is the bottom-left corner of the window.
    EXPECT_EQ(clockWindow.popupPoint(false), QPoint(0, clockWindow.height()));
    test_support::ShowLines(clockWindow, 2);
    EXPECT_EQ(clockWindow.popupPoint(false), QPoint(0, clockWindow.height()));
    // A frame width below the top of the second line.
    EXPECT_EQ(clockWindow.popupPoint(true),
              QPoint(0, test_support::ZoneLine(clockWindow).y() + test_support::ExpectedLayoutForScreen().frameWidth));
}

TEST_F(PopupMenuTest, StartMinimizedToggledTwiceIsBackWhereItWas) {
    // Runs once for each stored value of Startup; Load() gives a new window each time.
    for (const char* stored : {"0", "1"}) {
        Store("Geometry", "Startup", stored);
        ClockWindow& clockWindow = Load();
        const bool before = clockWindow.settings().startMinimized;
        const bool minimised = clockWindow.isMinimized();
        test_support::ToggleStartMinimized(clockWindow);
        // before is a bool, so 1 - before turns 0 into 1 and 1 into 0.
        EXPECT_EQ(clockWindow.settings().startMinimized, 1 - before) << stored;
        EXPECT_EQ(clockWindow.menu().startMinimized->isChecked(), clockWindow.settings().startMinimized == 1) << stored;
        test_support::ToggleStartMinimized(clockWindow);
        EXPECT_EQ(clockWindow.settings().startMinimized, before) << stored;
        EXPECT_EQ(clockWindow.menu().startMinimized->isChecked(), before == 1) << stored;
        // The option waits for the next start; the window stays as it is.
        EXPECT_EQ(clockWindow.isMinimized(), minimised) << stored;
    }
}

TEST_F(PopupMenuTest, MinimizeMinimisesAndLeavesTheOptionAlone) {
    ClockWindow& clockWindow = Load();
    // Minimizing the window must not touch the start-up option or its menu mark.
    test_support::Minimize(clockWindow);
    EXPECT_TRUE(clockWindow.isMinimized());
    EXPECT_FALSE(clockWindow.settings().startMinimized);
    EXPECT_FALSE(clockWindow.menu().startMinimized->isChecked());
}

}  // namespace
}  // namespace horvane
