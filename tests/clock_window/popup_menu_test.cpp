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
    Form1& form = Load();
    struct Case {
        int lang;
        int frame;
    };
    const Case cases[] = {{0, 0}, {2, 6}, {4, 3}, {2, 5}, {1, 0}};
    for (const Case& c : cases) {
        form.mnuLang_Click(c.lang);
        form.mnuFrame_Click(c.frame);
        form.mnuPop_Click();
        EXPECT_EQ(CheckedItems(form.menu.mnuLang), std::vector<int>{c.lang}) << c.lang;
        EXPECT_EQ(CheckedItems(form.menu.mnuFrame), std::vector<int>{c.frame}) << c.frame;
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

TEST_F(PopupMenuTest, OnlyCheckedItemsShowACheckAndNoItemAnEmptyBox) {
    Form1& form = Load();
    struct Case {
        const char* what;
        std::function<void()> act;
    };
    const Case cases[] = {
        {"first opening", [] {}},
        {"another language and frame", [&] { form.mnuLang_Click(3); form.mnuFrame_Click(5); }},
        {"local 24 hour", [&] { form.mnuTime_Click(2); }},
        {"start minimized on", [&] { form.mnuMinimize_Click(); }},
        {"start minimized off", [&] { form.mnuMinimize_Click(); }},
    };
    for (const Case& c : cases) {
        c.act();
        form.mnuPop_Click();
        EXPECT_EQ(EmptyBoxes(*form.menu.mnuPop->Submenu()), std::vector<std::string>{}) << c.what;
        EXPECT_EQ(form.menu.mnuLang(LangIndex)->Action()->isChecked(), true) << c.what;
        EXPECT_EQ(form.menu.mnuFrame(form.FrameStyle)->Action()->isChecked(), true) << c.what;
        EXPECT_EQ(form.menu.mnuTime(form.DisplayTime)->Action()->isChecked(), true) << c.what;
    }
}

TEST_F(PopupMenuTest, ChoosingALanguageMovesItsCheckMarkOnlyAtTheNextOpening) {
    Form1& form = Load();
    form.mnuPop_Click();
    form.mnuLang_Click(2);
    EXPECT_EQ(CheckedItems(form.menu.mnuLang), std::vector<int>{0});
    form.mnuPop_Click();
    EXPECT_EQ(CheckedItems(form.menu.mnuLang), std::vector<int>{2});
}

TEST_F(PopupMenuTest, OpensAtTheBottomOrBelowTheFirstLine) {
    Form1& form = Load();
    EXPECT_EQ(form.PopupPoint(false), QPoint(0, form.height()));
    form.TimeModeActive = 0;
    form.AdjustHeight();
    EXPECT_EQ(form.PopupPoint(false), QPoint(0, form.height()));
    // A frame width below the top of the second line.
    EXPECT_EQ(form.PopupPoint(true), QPoint(0, form.lblTZ->y() + form.FrameWidth));
}

TEST_F(PopupMenuTest, StartMinimizedToggledTwiceIsBackWhereItWas) {
    for (const char* stored : {"0", "1"}) {
        Store("Geometry", "Startup", stored);
        Form1& form = Load();
        const int before = form.StartMin;
        const bool minimised = form.isMinimized();
        form.mnuMinimize_Click();
        EXPECT_EQ(form.StartMin, 1 - before) << stored;
        EXPECT_EQ(form.menu.mnuMinimize->Checked(), form.StartMin == 1) << stored;
        form.mnuMinimize_Click();
        EXPECT_EQ(form.StartMin, before) << stored;
        EXPECT_EQ(form.menu.mnuMinimize->Checked(), before == 1) << stored;
        // The option waits for the next start; the window stays as it is.
        EXPECT_EQ(form.isMinimized(), minimised) << stored;
    }
}

TEST_F(PopupMenuTest, MinimizeMinimisesAndLeavesTheOptionAlone) {
    Form1& form = Load();
    form.mnuMin_Click();
    EXPECT_TRUE(form.isMinimized());
    EXPECT_EQ(form.StartMin, 0);
    EXPECT_FALSE(form.menu.mnuMinimize->Checked());
}

}  // namespace
}  // namespace horvane
