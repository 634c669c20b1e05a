// The popup menu's check marks and placement, and the plain commands
// "Minimize" and "Start minimized".
#include <gtest/gtest.h>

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
