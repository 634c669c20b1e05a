/*
 * Checks the frame palette alone, with no window. It covers how RingColours steps from an edge
 * colour towards a background, which three colours GradientFor gives each gradient style, and the
 * fixed key, box and line colours. Each ring case gives the edge, the background and the exact
 * list of rings expected, so any change to the stepping or the rounding shows up as a wrong list.
 */
#include "clock_window/frame_palette.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

namespace horvane {
namespace {

// Takes red, green and blue in that order and passes them straight to QColor, so every colour
// below reads as (r, g, b).
constexpr QColor Bgr(int r, int g, int b) {
    return QColor(r, g, b);
}

// Light wood worked through: red falls 207 − 153 = 54 over 5 rings, 10.8 a ring. Ring 1 is 207 −
// 10.8 = 196.2, rounded down to 196, and ring 2 is 207 − 21.6 = 185.4, so 185. The list starts at
// the edge itself, never reaches the background, and is empty for zero steps.
TEST(RingColours, EachRingMovesOneStepTowardsTheBackgroundRoundedDown) {
    struct Case {
        const char* what;
        QColor edge;
        QColor back;
        int steps;
        std::vector<QColor> rings;
    };
    const Case cases[] = {
        // Light wood, left edge, 5 rings: steps of 10.8, 12.4 and 14.2.
        {"light wood",
         Bgr(207, 164, 122),
         Bgr(153, 102, 51),
         5,
         {Bgr(207, 164, 122), Bgr(196, 151, 107), Bgr(185, 139, 93), Bgr(174, 126, 79),
          Bgr(163, 114, 65)}},
        // Silver, right edge, 6 rings: 169 / 6 per ring in every component.
        {"silver",
         Bgr(254, 254, 254),
         Bgr(85, 85, 85),
         6,
         {Bgr(254, 254, 254), Bgr(225, 225, 225), Bgr(197, 197, 197), Bgr(169, 169, 169),
          Bgr(141, 141, 141), Bgr(113, 113, 113)}},
        // An edge darker than the background climbs towards it.
        {"rising",
         Bgr(0, 100, 40),
         Bgr(100, 0, 40),
         4,
         {Bgr(0, 100, 40), Bgr(25, 75, 40), Bgr(50, 50, 40), Bgr(75, 25, 40)}},
        {"no rings", Bgr(1, 2, 3), Bgr(4, 5, 6), 0, {}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(RingColours(c.edge, c.back, c.steps), c.rings) << c.what;
    }
}

TEST(FramePalette, GradientStylesHaveTheirThreeColours) {
    struct Case {
        int style;
        QColor light, back, mid;
    };
    const Case cases[] = {
        {0, Bgr(240, 189, 138), Bgr(153, 102, 51), Bgr(207, 164, 122)},
        {1, Bgr(212, 181, 135), Bgr(99, 75, 50), Bgr(177, 140, 95)},
        {2, Bgr(169, 133, 90), Bgr(47, 32, 21), Bgr(140, 109, 73)},
        {3, Bgr(254, 254, 254), Bgr(85, 85, 85), Bgr(224, 224, 224)},
        {4, Bgr(245, 234, 111), Bgr(148, 120, 36), Bgr(224, 207, 93)},
    };
    for (const Case& c : cases) {
        // Styles 0 to 4 are looked up by index in kFrameStyles, in menu order.
        const auto gradient = GradientFor(kFrameStyles.at(static_cast<std::size_t>(c.style)));
        ASSERT_TRUE(gradient.has_value()) << c.style;
        EXPECT_EQ(gradient->light, c.light) << c.style;
        EXPECT_EQ(gradient->back, c.back) << c.style;
        EXPECT_EQ(gradient->mid, c.mid) << c.style;
    }
    // Original and Transparent draw no gradient band, so GradientFor gives nothing for them.
    for (const FrameStyle style : {FrameStyle::Original, FrameStyle::Transparent}) {
        EXPECT_FALSE(GradientFor(style).has_value()) << static_cast<int>(style);
    }
}

TEST(FramePalette, FixedColoursOfKeyOriginalBoxAndLines) {
    // The key colour (0, 0, 1) is one step off black; the window tests expect it wherever nothing
    // is drawn.
    EXPECT_EQ(kKeyColour, Bgr(0, 0, 1));
    EXPECT_EQ(kOriginalBoxColour, Bgr(216, 158, 39));
    EXPECT_EQ(kOriginalLineColour, Bgr(170, 170, 170));
}

}  // namespace
}  // namespace horvane
