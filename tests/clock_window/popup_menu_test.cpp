// The popup menu's check marks and placement, and the plain commands
// "Minimize" and "Start minimized".
#include <gtest/gtest.h>

#include <QMenu>
#include <functional>
#include <string>
#include <vector>

#include "tests/clock_window/support/clock_window_fixture.h"

namespace horvane {
namespace {

using test_support::CheckedItems;
using test_support::ClockWindowTest;

class PopupMenuTest : public ClockWindowTest {};

TEST_F(PopupMenuTest, OpeningChecksTheCurrentLanguageAndFrameOnly) {
    ClockWindow& form = Load();
    struct Case {
        int lang;
        int frame;
    };
    const Case cases[] = {{0, 0}, {2, 6}, {4, 3}, {2, 5}, {1, 0}};
    for (const Case& c : cases) {
        form.setLanguage(c.lang);
        form.applyFrame(c.frame);
        form.prepareMenu();
        EXPECT_EQ(CheckedItems(form.menu().languages), std::vector<int>{c.lang}) << c.lang;
        EXPECT_EQ(CheckedItems(form.menu().frames), std::vector<int>{c.frame}) << c.frame;
    }
}

// Items the style would draw with an empty check box: checkable but unchecked.
std::vector<std::string> EmptyBoxes(const QMenu& menu) {
    std::vector<std::string> empty;
    for (const QAction* action : menu.actions()) {
        if (action->isCheckable() && !action->isChecked()) empty.push_back(action->text().toStdString());
        if (action->menu() != nullptr) {
            const std::vector<std::string> inner = EmptyBoxes(*action->menu());
            empty.insert(empty.end(), inner.begin(), inner.end());
        }
    }
    return empty;
}

bool IsChecked(const std::vector<QAction*>& items, int index) {
    return items.at(static_cast<std::size_t>(index))->isChecked();
}

TEST_F(PopupMenuTest, OnlyCheckedItemsShowACheckAndNoItemAnEmptyBox) {
    ClockWindow& form = Load();
    struct Case {
        const char* what;
        std::function<void()> act;
    };
    const Case cases[] = {
        {"first opening", [] {}},
        {"another language and frame", [&] { form.setLanguage(3); form.applyFrame(5); }},
        {"local 24 hour", [&] { form.setDisplayMode(2); }},
        {"start minimized on", [&] { form.toggleStartMinimized(); }},
        {"start minimized off", [&] { form.toggleStartMinimized(); }},
    };
    for (const Case& c : cases) {
        c.act();
        form.prepareMenu();
        EXPECT_EQ(EmptyBoxes(*form.menu().popup), std::vector<std::string>{}) << c.what;
        EXPECT_TRUE(IsChecked(form.menu().languages, LangIndex)) << c.what;
        EXPECT_TRUE(IsChecked(form.menu().frames, form.frameStyle)) << c.what;
        EXPECT_TRUE(IsChecked(form.menu().displayModes, form.displayMode)) << c.what;
    }
}

TEST_F(PopupMenuTest, ChoosingALanguageMovesItsCheckMarkOnlyAtTheNextOpening) {
    ClockWindow& form = Load();
    form.prepareMenu();
    form.setLanguage(2);
    EXPECT_EQ(CheckedItems(form.menu().languages), std::vector<int>{0});
    form.prepareMenu();
    EXPECT_EQ(CheckedItems(form.menu().languages), std::vector<int>{2});
}

TEST_F(PopupMenuTest, OpensAtTheBottomOrBelowTheFirstLine) {
    ClockWindow& form = Load();
    EXPECT_EQ(form.popupPoint(false), QPoint(0, form.height()));
    form.showsTimeOnly = 0;
    form.adjustHeight();
    EXPECT_EQ(form.popupPoint(false), QPoint(0, form.height()));
    // A frame width below the top of the second line.
    EXPECT_EQ(form.popupPoint(true), QPoint(0, form.zoneAbbreviation->y() + form.frameWidth));
}

TEST_F(PopupMenuTest, StartMinimizedToggledTwiceIsBackWhereItWas) {
    for (const char* stored : {"0", "1"}) {
        Store("Geometry", "Startup", stored);
        ClockWindow& form = Load();
        const int before = form.startsMinimized;
        const bool minimised = form.isMinimized();
        form.toggleStartMinimized();
        EXPECT_EQ(form.startsMinimized, 1 - before) << stored;
        EXPECT_EQ(form.menu().startMinimized->isChecked(), form.startsMinimized == 1) << stored;
        form.toggleStartMinimized();
        EXPECT_EQ(form.startsMinimized, before) << stored;
        EXPECT_EQ(form.menu().startMinimized->isChecked(), before == 1) << stored;
        // The option waits for the next start; the window stays as it is.
        EXPECT_EQ(form.isMinimized(), minimised) << stored;
    }
}

TEST_F(PopupMenuTest, MinimizeMinimisesAndLeavesTheOptionAlone) {
    ClockWindow& form = Load();
    form.minimizeWindow();
    EXPECT_TRUE(form.isMinimized());
    EXPECT_EQ(form.startsMinimized, 0);
    EXPECT_FALSE(form.menu().startMinimized->isChecked());
}

}  // namespace
}  // namespace horvane
