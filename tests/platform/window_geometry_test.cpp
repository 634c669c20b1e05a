#include <gtest/gtest.h>

#include "platform/window_placement.h"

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

}  // namespace
}  // namespace horvane
