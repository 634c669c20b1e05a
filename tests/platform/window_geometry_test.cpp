#include <gtest/gtest.h>

#include "platform/window_placement.h"
#include "platform/window_style.h"

namespace horvane {
namespace {

TEST(FitOnWorkAreas, BringsAStoredRectangleOntoTheNearestScreen) {
    const std::vector<QRect> twoScreens = {QRect(0, 0, 1280, 1024), QRect(1280, 0, 1920, 1080)};
    struct Case { QRect stored; QPoint expected; };
    const Case cases[] = {
        {QRect(100, 100, 173, 60), QPoint(100, 100)},        // wholly visible: unchanged
        {QRect(2000, 500, 173, 60), QPoint(2000, 500)},      // on the second screen
        {QRect(5000, -3000, 173, 60), QPoint(3027, 0)},      // far right and above
        {QRect(-400, 2000, 173, 60), QPoint(0, 964)},        // left and below the first
        {QRect(1150, 100, 173, 60), QPoint(1280 - 173, 100)}, // straddles, mostly on the first
        {QRect(1250, 100, 173, 60), QPoint(1280, 100)},      // straddles, mostly on the second
    };
    for (const auto& c : cases) {
        EXPECT_EQ(FitOnWorkAreas(c.stored, twoScreens).topLeft(), c.expected) << c.stored.x() << "," << c.stored.y();
        EXPECT_EQ(FitOnWorkAreas(c.stored, twoScreens).size(), c.stored.size());
    }
}

TEST(FitOnWorkAreas, ALargerRectangleKeepsItsSizeAtTheAreaCorner) {
    const std::vector<QRect> small = {QRect(0, 0, 100, 50)};
    EXPECT_EQ(FitOnWorkAreas(QRect(30, 30, 300, 200), small), QRect(0, 0, 300, 200));
}

TEST(WindowStyle, TheStartUpCallsLeaveABorderlessWindowWithATaskbarButton) {
    WindowStyleWords words;
    EXPECT_FALSE(FlagsForStyle(words, false) & Qt::FramelessWindowHint);
    ChangeStyleWord(words, false, WS_SYSMENU, true);
    ChangeStyleWord(words, false, WS_MAXIMIZEBOX, false);
    ChangeStyleWord(words, false, WS_MINIMIZEBOX, false);
    ChangeStyleWord(words, false, WS_THICKFRAME, false);
    ChangeStyleWord(words, true, WS_EX_APPWINDOW, true);
    ChangeStyleWord(words, false, WS_CAPTION, false);
    ChangeStyleWord(words, true, WS_EX_TOOLWINDOW, false);
    EXPECT_EQ(words.style, WS_SYSMENU);
    EXPECT_EQ(words.exStyle, WS_EX_APPWINDOW);
    const Qt::WindowFlags flags = FlagsForStyle(words, true);
    EXPECT_TRUE(flags & Qt::FramelessWindowHint);
    EXPECT_TRUE(flags & Qt::WindowStaysOnTopHint);
    EXPECT_EQ(flags & Qt::WindowType_Mask, Qt::Window);  // a taskbar button, not a tool window
}

TEST(WindowStyle, AToolWindowWithoutAppWindowBitHasNoTaskbarButton) {
    WindowStyleWords words;
    ChangeStyleWord(words, true, WS_EX_TOOLWINDOW, true);
    EXPECT_EQ(FlagsForStyle(words, false) & Qt::WindowType_Mask, Qt::Tool);
}

}  // namespace
}  // namespace horvane
