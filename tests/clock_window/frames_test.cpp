// The frame styles as the window shows them round its lines, the see-through
// style and the text colours; the face's own tests check its drawing pixel
// by pixel.
#include <gtest/gtest.h>

#include <QImage>
#include <QRegion>
#include <cmath>
#include <cstdint>
#include <set>
#include <string>
#include <vector>

#include "clock_window/frame_palette.h"
#include "tests/clock_window/support/clock_window_fixture.h"

namespace horvane {
namespace {

using test_support::Bgr;
using test_support::ClockWindowTest;
using test_support::ExpectedLayout;
using test_support::ExpectedLayoutForScreen;
using test_support::Hex;
using test_support::PixelAt;

// Colours packed by test_support::Bgr, compared through Hex with grabbed pixels; Colour below
// unpacks them.
constexpr std::uint32_t kKey = Bgr(0, 0, 1);
constexpr std::uint32_t kAmber = Bgr(216, 158, 39);
constexpr std::uint32_t kGrey = Bgr(170, 170, 170);

// Unpacks a packed colour: bits 0–7 are red, bits 8–15 green and bits 16 and up blue.
QColor Colour(std::uint32_t bgr) {
    return QColor(static_cast<int>(bgr & 0xFF), static_cast<int>((bgr >> 8) & 0xFF),
                  static_cast<int>(bgr >> 16));
}

// One gradient style's colours, packed: mid starts the left band, light starts the band along the
// bottom, and back is the colour both step towards and the growth strip shows.
struct Gradient {
    const char* name;
    std::uint32_t light, back, mid;
};

// Styles 0..4 in menu order.
constexpr Gradient kGradients[] = {
    {"Light wood", Bgr(240, 189, 138), Bgr(153, 102, 51), Bgr(207, 164, 122)},
    {"Medium wood", Bgr(212, 181, 135), Bgr(99, 75, 50), Bgr(177, 140, 95)},
    {"Dark wood", Bgr(169, 133, 90), Bgr(47, 32, 21), Bgr(140, 109, 73)},
    {"Silver", Bgr(254, 254, 254), Bgr(85, 85, 85), Bgr(224, 224, 224)},
    {"Gold", Bgr(245, 234, 111), Bgr(148, 120, 36), Bgr(224, 207, 93)},
};

// Fixture for the framed window: each test loads the window through Load and checks it against the
// layout e expected for the current screen and scale factor.
class FramesTest : public ClockWindowTest {
  protected:
    void SetUp() override {
        ClockWindowTest::SetUp();
        e = ExpectedLayoutForScreen();
    }

    // The drawn area of the layout (the growth strip excluded).
    int DrawnHeight(int lines) const { return lines == 2 ? e.TwoLineHeight() : e.OneLineHeight(); }

    static void SetLines(ClockWindow& clockWindow, int lines) { test_support::ShowLines(clockWindow, lines); }

    // Framed styles fill the backgrounds of the three labels; the see-through style leaves them
    // unfilled, so that only their text differs from the key colour behind them.
    static void ExpectLabelsOpaque(const ClockWindow& clockWindow, bool opaque, const std::string& what) {
        for (const QLabel* label :
             {&test_support::TimeLine(clockWindow), &test_support::ZoneAbbreviation(clockWindow), &test_support::ZoneLine(clockWindow)}) {
            EXPECT_EQ(label->autoFillBackground(), opaque)
                << what << label->objectName().toStdString();
        }
    }

    // The expected layout: widths and heights in layout pixels, frameWidth, the growth strip and
    // ratio, with Device and DeviceCentre converting to device pixels.
    ExpectedLayout e;
};

// Each style's band goes round the lines at their height, one ring per device
// pixel; the face's own tests check every ring and the strip.
TEST_F(FramesTest, GradientStylesShowTheirBandRoundTheLines) {
    ClockWindow& clockWindow = Load();
    ASSERT_GT(e.frameWidth, 1);
    // At a scale factor the band is as many times wider, in as many rings.
    const int rings = test_support::Nearest(e.frameWidth * e.ratio);
    for (int style = 0; style <= 4; ++style) {
        const Gradient& g = kGradients[style];
        // Both bands step towards back over the same number of device rings. For example, a
        // frameWidth of 5 at ratio 2 gives 10 rings.
        const std::vector<QColor> left = RingColours(Colour(g.mid), Colour(g.back), rings);
        const std::vector<QColor> right = RingColours(Colour(g.light), Colour(g.back), rings);
        test_support::ApplyFrame(clockWindow, style);
        // The band follows the height when the window changes lines.
        for (int lines : {1, 2, 1}) {
            SetLines(clockWindow, lines);
            const std::string what =
                std::string(g.name) + ", " + std::to_string(lines) + " line(s): ";
            EXPECT_EQ(clockWindow.size(), QSize(e.Width() + e.growth, DrawnHeight(lines) + e.growth))
                << what;
            // Device sizes less one, so these are indices into the grab: grownH is the last row of
            // the growth strip, and H is the bottom row of the drawn area, where the bottom band
            // starts.
            const int grownW = e.Device(e.Width() + e.growth) - 1;
            const int grownH = e.Device(DrawnHeight(lines) + e.growth) - 1;
            const int H = e.Device(DrawnHeight(lines)) - 1;
            // Halfway down the drawn area, clear of the bands at the top and bottom.
            const int midY = H / 2;
            // What is drawn is what the window shows, pixel for pixel.
            const QImage shot = clockWindow.grab().toImage();
            EXPECT_EQ(shot.size(), QSize(grownW + 1, grownH + 1)) << what;
            // x = 0 is the outermost ring and x = rings − 1 the innermost; each must be exactly
            // its RingColours entry.
            EXPECT_EQ(PixelAt(shot, 0, midY), Hex(left[0])) << what << "shown";
            EXPECT_EQ(PixelAt(shot, rings - 1, midY), Hex(left[rings - 1])) << what << "shown";
            EXPECT_EQ(PixelAt(shot, e.Device(e.Width() / 2), H), Hex(right[0])) << what << "bottom";
            // The growth strip below the drawn area holds the background colour.
            EXPECT_EQ(PixelAt(shot, e.Device(e.Width() / 2), grownH), Hex(g.back)) << what << "strip";
            ExpectLabelsOpaque(clockWindow, true, what);
            // A framed window has no mask; only the see-through style shapes the window.
            EXPECT_TRUE(clockWindow.mask().isEmpty()) << what;
        }
    }
}

// The band on screen blends in device pixels: at a scale factor a line
// across it meets more colours than at 1x, not the 1x colours repeated.
TEST_F(FramesTest, TheBandOnScreenBlendsInDevicePixels) {
    ClockWindow& clockWindow = Load();
    test_support::ApplyFrame(clockWindow, 3);  // silver: a wide range of greys
    const Gradient& silver = kGradients[3];
    const auto distinct = [](const std::vector<QColor>& colours) {
        std::set<std::string> seen;
        for (const QColor& c : colours) seen.insert(Hex(c));
        return seen.size();
    };
    const int rings = test_support::Nearest(e.frameWidth * e.ratio);
    const QImage shot = clockWindow.grab().toImage();
    std::set<std::string> across;
    for (int x = 0; x < rings; ++x) across.insert(PixelAt(shot, x, shot.height() / 2));
    // Each device ring takes its own RingColours step, so the pixels across the band hold as many
    // distinct colours as the list for that many rings.
    EXPECT_EQ(across.size(), distinct(RingColours(Colour(silver.mid), Colour(silver.back), rings)));
    const std::size_t atOne = distinct(RingColours(Colour(silver.mid), Colour(silver.back), e.frameWidth));
    // At ratio 2 with a frameWidth of 5 there are 10 rings on screen against 5 colours at 1x. A 1x
    // drawing enlarged would make 5 equal neighbouring pairs, while fewer than 10 / 4 = 2 are
    // allowed.
    if (e.ratio > 1) {
        EXPECT_GT(across.size(), atOne) << "the 1x rings enlarged";
        // Neighbouring device pixels differ where a drawing at 1x enlarged
        // would repeat each colour.
        int repeats = 0;
        for (int x = 0; x + 1 < rings; ++x) {
            if (PixelAt(shot, x, shot.height() / 2) == PixelAt(shot, x + 1, shot.height() / 2)) ++repeats;
        }
        EXPECT_LT(repeats, rings / 4);
    } else {
        // At 1x the device rings are the 1x rings, so the counts match.
        EXPECT_EQ(across.size(), atOne);
    }
}

TEST_F(FramesTest, OriginalShowsAnAmberBoxAndGreyTopAndLeftLines) {
    ClockWindow& clockWindow = Load();
    // Original style (index 5): x = 0 is a grey line, and from x = 1 the amber box runs to width −
    // 2 and down to height − 2. The growth strip shows the key colour, not a background.
    test_support::ApplyFrame(clockWindow, 5);
    for (int lines : {1, 2}) {
        SetLines(clockWindow, lines);
        const std::string what = std::to_string(lines) + " line(s): ";
        const int width = e.Width();
        const int height = DrawnHeight(lines);
        const int midY = height / 2;
        EXPECT_EQ(clockWindow.size(), QSize(width + e.growth, height + e.growth)) << what;
        const QImage shot = clockWindow.grab().toImage();
        // Reads the device pixel at the centre of a layout pixel, so each check lands on one
        // layout pixel at any scale factor.
        const auto at = [&](int x, int y) {
            const QPoint d = e.DeviceCentre(QPoint(x, y));
            return PixelAt(shot, d.x(), d.y());
        };
        EXPECT_EQ(at(0, midY), Hex(kGrey)) << what << "left line";
        EXPECT_EQ(at(1, midY), Hex(kAmber)) << what << "box left";
        EXPECT_EQ(at(width - 2, midY), Hex(kAmber)) << what << "box right";
        EXPECT_EQ(at(width / 2, height - 2), Hex(kAmber)) << what << "box bottom";
        // Outside the box the near-black key colour stays visible.
        EXPECT_EQ(at(width - 1 + e.growth, midY), Hex(kKey)) << what << "growth";
        ExpectLabelsOpaque(clockWindow, true, what);
        EXPECT_TRUE(clockWindow.mask().isEmpty()) << what;
    }
}

TEST_F(FramesTest, TransparentLeavesOnlyTheTextVisible) {
    ClockWindow& clockWindow = Load();
    // Transparent (index 6): there is no growth strip, the corners and edges show the key colour,
    // and the labels are left unfilled.
    test_support::ApplyFrame(clockWindow, 6);
    for (int lines : {1, 2}) {
        SetLines(clockWindow, lines);
        const std::string what = std::to_string(lines) + " line(s): ";
        const int height = DrawnHeight(lines);
        EXPECT_EQ(clockWindow.size(), QSize(e.Width(), height)) << what << "no growth";
        const QImage shown = clockWindow.grab().toImage();
        for (const QPoint p : {QPoint(0, 0), QPoint(0, height / 2), QPoint(e.Width() / 2, 0),
                               QPoint(e.Width() - 1, height - 1)}) {
            const QPoint d = e.DeviceCentre(p);
            EXPECT_EQ(PixelAt(shown, d.x(), d.y()), Hex(kKey)) << what << p.x() << "," << p.y();
        }
        ExpectLabelsOpaque(clockWindow, false, what);

        // In device pixels: along the middle of the time, a text pixel is
        // part of the window, a key-colour pixel between the digits is not.
        const QRegion shape = clockWindow.seeThroughShape();
        // seeThroughShape is in device pixels, the same coordinates as the grab, so points found
        // in the shot are looked up in it directly.
        ASSERT_FALSE(shape.isEmpty()) << what;
        EXPECT_FALSE(shape.contains(QPoint(0, 0))) << what << "frame corner";
        const QImage shot = clockWindow.grab().toImage();
        ASSERT_EQ(shot.size(), QSize(e.Device(e.Width()), e.Device(height))) << what;
        const QRect time = test_support::TimeLine(clockWindow).geometry();
        const int y = e.DeviceCentre(time.center()).y();
        std::vector<int> text;
        // Scans the row through the centre of the time label, in device pixels, and collects every
        // column that is not the key colour.
        for (int x = e.Device(time.left()); x < e.Device(time.right() + 1); ++x) {
            if (PixelAt(shot, x, y) != Hex(kKey)) text.push_back(x);
        }
        // A gap can only lie between two text columns, so at least two are needed.
        ASSERT_GE(text.size(), 2u) << what;
        EXPECT_TRUE(shape.contains(QPoint(text.front(), y))) << what << "text pixel";
        int gap = -1;
        // The first key-colour column between the first and last text columns is a gap inside the
        // time; the loop stops as soon as one is found.
        for (int x = text.front(); x <= text.back() && gap < 0; ++x) {
            if (PixelAt(shot, x, y) == Hex(kKey)) gap = x;
        }
        ASSERT_GE(gap, 0) << what << "no gap between the digits";
        EXPECT_FALSE(shape.contains(QPoint(gap, y))) << what << "gap at " << gap;
    }
}

// The shape is the text's device pixels exactly, and the widget's mask (in
// device-independent pixels) the least cover of them: every pixel of the
// layout that holds a device pixel of text, and no other.
TEST_F(FramesTest, TransparentShapeFollowsTheTimeAsItChanges) {
    ClockWindow& clockWindow = Load();
    test_support::ApplyFrame(clockWindow, 6);
    // Two times whose digits differ, so after each tick the shape must match the new text, not the
    // earlier one.
    for (const std::chrono::sys_seconds utc :
         {test_support::UtcAt(2009, 10, 14, 11, 11, 11), test_support::UtcAt(2009, 10, 14, 20, 48, 0)}) {
        clock.Set(utc, test_support::LocalOf(utc));
        test_support::Tick(clockWindow);
        const std::string what = test_support::TimeLine(clockWindow).text().toStdString();
        const QImage shot = clockWindow.grab().toImage();
        const QRegion shape = clockWindow.seeThroughShape();
        int mismatches = 0;
        for (int y = 0; y < shot.height(); ++y) {
            for (int x = 0; x < shot.width(); ++x) {
                const bool seeThrough = PixelAt(shot, x, y) == Hex(kKey);
                // A mismatch is a key pixel inside the shape or a text pixel outside it.
                if (shape.contains(QPoint(x, y)) == seeThrough) ++mismatches;
            }
        }
        EXPECT_EQ(mismatches, 0) << what;

        const QRegion mask = clockWindow.mask();
        int coverMismatches = 0;
        for (int y = 0; y < clockWindow.height(); ++y) {
            for (int x = 0; x < clockWindow.width(); ++x) {
                // Each layout pixel covers the device pixels from floor(x · ratio) to ceil((x + 1)
                // · ratio) − 1. At ratio 1.5, x = 0 covers columns 0–1 and x = 1 covers columns
                // 1–2, so a text pixel in column 1 puts both layout pixels in the mask.
                const QRect block(QPoint(static_cast<int>(std::floor(x * e.ratio)),
                                         static_cast<int>(std::floor(y * e.ratio))),
                                  QPoint(static_cast<int>(std::ceil((x + 1) * e.ratio)) - 1,
                                         static_cast<int>(std::ceil((y + 1) * e.ratio)) - 1));
                // The mask must hold exactly those layout pixels whose block meets the shape.
                if (mask.contains(QPoint(x, y)) != shape.intersects(block)) ++coverMismatches;
            }
        }
        EXPECT_EQ(coverMismatches, 0) << what;
    }
}

// Going from Transparent back to medium wood clears both the mask and the shape, refills the
// labels and restores the growth strip. At mid-height, the left edge again shows the style's mid
// colour, its outermost ring.
TEST_F(FramesTest, LeavingTransparentMakesTheWholeWindowVisibleAgain) {
    ClockWindow& clockWindow = Load();
    test_support::ApplyFrame(clockWindow, 6);
    ASSERT_FALSE(clockWindow.mask().isEmpty());
    ASSERT_FALSE(clockWindow.seeThroughShape().isEmpty());
    test_support::ApplyFrame(clockWindow, 1);
    EXPECT_TRUE(clockWindow.mask().isEmpty());
    EXPECT_TRUE(clockWindow.seeThroughShape().isEmpty());
    ExpectLabelsOpaque(clockWindow, true, "medium wood: ");
    EXPECT_EQ(clockWindow.size(), QSize(e.Width() + e.growth, e.OneLineHeight() + e.growth));
    EXPECT_EQ(PixelAt(clockWindow.grab().toImage(), 0, e.Device(e.OneLineHeight()) / 2),
              Hex(kGradients[1].mid));
}

// The face is drawn whenever the window shows: a frame chosen while the
// clock is minimised is there when it is restored.
TEST_F(FramesTest, AFrameChosenWhileMinimisedShowsWhenRestored) {
    // Dark wood is chosen while the window is minimised; after showNormal the outermost left
    // column must already show its mid colour.
    ClockWindow& clockWindow = Load();
    test_support::Minimize(clockWindow);
    ASSERT_TRUE(clockWindow.isMinimized());
    test_support::ApplyFrame(clockWindow, 2);
    clockWindow.showNormal();
    EXPECT_EQ(PixelAt(clockWindow.grab().toImage(), 0, e.Device(e.OneLineHeight()) / 2),
              Hex(kGradients[2].mid));
}

TEST_F(FramesTest, TextColoursOfTheFourteenItems) {
    // The fourteen text colours, packed, in menu order.
    const std::uint32_t colours[] = {
        Bgr(0, 0, 128),     Bgr(0, 0, 255),     Bgr(0, 128, 0),   Bgr(0, 255, 0),
        Bgr(0, 128, 128),   Bgr(0, 255, 255),   Bgr(128, 0, 0),   Bgr(255, 0, 0),
        Bgr(128, 0, 128),   Bgr(255, 0, 255),   Bgr(128, 128, 0), Bgr(255, 255, 0),
        Bgr(192, 192, 192), Bgr(255, 255, 255),
    };
    ClockWindow& clockWindow = Load();
    for (int item = 0; item < 14; ++item) {
        test_support::ApplyTextColour(clockWindow, item);
        EXPECT_EQ(Hex(clockWindow.settings().textColour), Hex(colours[item])) << item;
        for (const QLabel* label :
             {&test_support::TimeLine(clockWindow), &test_support::ZoneAbbreviation(clockWindow), &test_support::ZoneLine(clockWindow)}) {
            EXPECT_EQ(Hex(test_support::TextColourOf(*label)), Hex(colours[item]))
                << item << " " << label->objectName().toStdString();
            // The palette colour is repacked through Bgr from its red, green and blue, so alpha
            // plays no part in the comparison.
            const QColor shown = label->palette().color(QPalette::WindowText);
            EXPECT_EQ(Hex(Bgr(shown.red(), shown.green(), shown.blue())), Hex(colours[item]))
                << item << " " << label->objectName().toStdString();
        }
        // After PrepareMenu, exactly the chosen item is checked in the text colour menu.
        test_support::PrepareMenu(clockWindow);
        EXPECT_EQ(test_support::CheckedItems(clockWindow.menu().textColours), std::vector<int>{item});
    }
}

}  // namespace
}  // namespace horvane
