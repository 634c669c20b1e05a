#include "about/about_layout.h"

#include <gtest/gtest.h>

namespace horvane {
namespace {

TEST(AboutClientWidth, ScalesWithTheDpiLessTheBorders) {
    struct Case {
        double dpi;
        int clientWidth;
    };
    const Case cases[] = {
        {96, 460},   // 466 px outer
        {120, 576},  // 582.5 rounds to the even 582
        {144, 693},
        {72, 344},   // 349.5 rounds to the even 350
    };
    for (const Case& c : cases) {
        EXPECT_EQ(AboutClientWidth(c.dpi), c.clientWidth) << c.dpi;
    }
}

// The ten photo sizes at 96 DPI: halves round to even, so a 267-px photo sits
// at 36, not 37, and the 337-px one at 62.
TEST(PhotoRect, CentresEveryPhotoOnLine170) {
    struct Case {
        int width, height;
        PixelRect expected;
    };
    const Case cases[] = {
        {400, 267, {30, 36, 400, 267}}, {400, 300, {30, 20, 400, 300}},
        {337, 300, {62, 20, 337, 300}}, {400, 200, {30, 70, 400, 200}},
        {400, 296, {30, 22, 400, 296}}, {225, 300, {118, 20, 225, 300}},
        {400, 287, {30, 26, 400, 287}}, {400, 299, {30, 20, 400, 299}},
        {401, 301, {30, 20, 401, 301}},  // 29.5 and 19.5 round up to even
    };
    for (const Case& c : cases) {
        EXPECT_EQ(PhotoRect(460, c.width, c.height), c.expected) << c.width << "x" << c.height;
    }
}

TEST(CreditsRects, SplitTheWidthBelowThePhotos) {
    const PixelRect left = LeftCreditsRect(460);
    EXPECT_EQ(left, (PixelRect{0, 357, 216, 125}));  // 0.47 x 460 = 216.2
    EXPECT_EQ(RightCreditsRect(460, left.width), (PixelRect{216, 355, 230, 125}));
    EXPECT_EQ(RightCreditsRect(461, 217).width, 230);  // 230.5 rounds to even
}

}  // namespace
}  // namespace horvane
