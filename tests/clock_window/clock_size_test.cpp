// The clock's size from the "Size" submenu: the fonts and the window follow
// the chosen share of the normal size, which is stored and marked.
#include <gtest/gtest.h>

#include <QFontMetrics>
#include <QImage>
#include <QRegion>
#include <cmath>
#include <string>
#include <vector>

#include "clock_window/clock_size.h"
#include "clock_window/frame_palette.h"
#include "tests/clock_window/support/clock_window_fixture.h"
#include "tests/clock_window/support/stored_settings.h"

namespace horvane {
namespace {

using test_support::CheckedItems;
using test_support::ClockWindowTest;
using test_support::PointSizeOf;
using test_support::TimeLine;

// Same on-disk reader as the settings tests, but on the settings file the window fixture writes.
class ClockSizeTest : public ClockWindowTest {
  protected:
    std::string OnDisk(const QString& key) const {
        return test_support::ValueOnDisk(SettingsFile(), key);
    }
};

// Items are triggered out of menu order and end on item 1; the final check shows that item 1 gives
// the normal layout again.
TEST_F(ClockSizeTest, EachSizeScalesTheFontAndTheWindow) {
    ClockWindow& clockWindow = Load();
    const double normalPoints = PointSizeOf(TimeLine(clockWindow));
    const QSize normal = clockWindow.layoutSize();
    const int items = static_cast<int>(kClockSizes.size());
    for (int item : {0, 2, 3, 1}) {
        const double share = kClockSizes.at(static_cast<std::size_t>(item)) / 100.0;
        clockWindow.menu().sizes.at(static_cast<std::size_t>(item))->trigger();
        const std::string what = "size item " + std::to_string(item) + " of " + std::to_string(items);
        // The font is the normal point size times the share, rounded to a whole point: a 20-point
        // time line at 75% gives 15 points.
        const double points = std::nearbyint(normalPoints * share);
        EXPECT_EQ(PointSizeOf(TimeLine(clockWindow)), points) << what;
        // The layout of the load at that font: the sample time with a frame
        // of 0.3 line heights all round.
        const QFontMetrics metrics(test_support::TimeFont(points));
        // The frame is 0.3 line heights rounded to a pixel; layout width is two frames plus the
        // advance of " 12:34:56 ", height two frames plus one line height.
        const int frame = test_support::Nearest(metrics.height() * 0.3);
        EXPECT_EQ(clockWindow.layoutSize(),
                  QSize(2 * frame + metrics.horizontalAdvance(" 12:34:56 "), 2 * frame + metrics.height()))
            << what;
        // Whole points and pixels round: about the share of each side.
        EXPECT_NEAR(clockWindow.layoutSize().width() / double(normal.width()), share, 0.1 * share) << what;
        EXPECT_EQ(TimeLine(clockWindow).x(), TimeLine(clockWindow).y()) << what << ": frame all round";
        // The chosen percentage is stored at once, without waiting for the window to close.
        EXPECT_EQ(OnDisk("Geometry/Size"), std::to_string(kClockSizes.at(static_cast<std::size_t>(item))));
        // Check marks are set when the menu is about to show, so the signal is emitted before they
        // are read.
        emit clockWindow.menu().popup->aboutToShow();
        EXPECT_EQ(CheckedItems(clockWindow.menu().sizes), std::vector<int>{item}) << what;
    }
    EXPECT_EQ(clockWindow.layoutSize(), normal);
}

// At every size and scale factor the silver band has one ring per device
// pixel of its width, and the see-through shape is the text's device pixels
// exactly, as the window shows them.
TEST_F(ClockSizeTest, EachSizeDrawsItsBandAndShapeInDevicePixels) {
    using test_support::Hex;
    using test_support::PixelAt;
    // Frame 3 draws the silver band, frame 6 the see-through look compared against kKeyColour.
    ClockWindow& clockWindow = Load();
    const test_support::ExpectedLayout e = test_support::ExpectedLayoutForScreen();
    const QColor silverMid(224, 224, 224);
    const QColor silverBack(85, 85, 85);
    const QColor key = kKeyColour;
    for (std::size_t item = 0; item < kClockSizes.size(); ++item) {
        clockWindow.menu().sizes.at(item)->trigger();
        const std::string what = "size item " + std::to_string(item);
        test_support::ApplyFrame(clockWindow, 3);
        // Ring count is the frame width in logical pixels times the device pixel ratio, rounded: a
        // 6-pixel frame at ratio 1.5 gives 9 rings.
        const int rings = test_support::Nearest(TimeLine(clockWindow).x() * e.ratio);
        const std::vector<QColor> left = RingColours(silverMid, silverBack, rings);
        QImage shot = clockWindow.grab().toImage();
        ASSERT_EQ(shot.size(), clockWindow.size() * e.ratio) << what;
        // The middle row of the layout in device pixels, where the left band is read ring by ring
        // from the edge.
        const int midY = e.Device(clockWindow.layoutSize().height()) / 2;
        for (int i = 0; i < rings; ++i) {
            EXPECT_EQ(PixelAt(shot, i, midY), Hex(left[static_cast<std::size_t>(i)])) << what << " ring " << i;
        }

        test_support::ApplyFrame(clockWindow, 6);
        shot = clockWindow.grab().toImage();
        const QRegion shape = clockWindow.seeThroughShape();
        ASSERT_FALSE(shape.isEmpty()) << what;
        int mismatches = 0;
        for (int y = 0; y < shot.height(); ++y) {
            for (int x = 0; x < shot.width(); ++x) {
                const bool seeThrough = PixelAt(shot, x, y) == Hex(key);
                // A pixel counts as a mismatch when the shape holds a key-coloured pixel or leaves
                // out one that is not, so the shape must be exactly the drawn, non-key pixels in
                // device coordinates.
                if (shape.contains(QPoint(x, y)) == seeThrough) ++mismatches;
            }
        }
        EXPECT_EQ(mismatches, 0) << what;
    }
}

TEST_F(ClockSizeTest, AZoneShownKeepsTwoLinesAtAnotherSize) {
    ClockWindow& clockWindow = Load();
    test_support::ChooseZone(clockWindow, 0, 0);
    // The zone is chosen before the size changes, so the new size must rebuild the two-line
    // layout.
    clockWindow.menu().sizes.at(3)->trigger();
    const QLabel& zoneLine = test_support::ZoneLine(clockWindow);
    EXPECT_TRUE(zoneLine.isVisible());
    EXPECT_EQ(zoneLine.y(), TimeLine(clockWindow).y() + TimeLine(clockWindow).height());
    EXPECT_EQ(clockWindow.layoutSize().height(),
              2 * TimeLine(clockWindow).y() + 2 * TimeLine(clockWindow).height());
}

// "120" is kept as stored but matches no menu item, so nothing is marked; "1000" and "big" read as
// 100, which marks item 1.
TEST_F(ClockSizeTest, StoredSizeIsUsedAtStartAndOddValuesReadAsNormal) {
    struct Case {
        const char* stored;
        int percent;
        std::vector<int> marked;
    };
    const Case cases[] = {
        {"150", 150, {2}}, {"75", 75, {0}}, {"120", 120, {}}, {"1000", 100, {1}}, {"big", 100, {1}},
    };
    for (const Case& c : cases) {
        Store("Geometry", "Size", c.stored);
        // The window is rebuilt so the new stored value is read at start.
        clockWindow_.reset();
        ClockWindow& clockWindow = Load();
        EXPECT_EQ(clockWindow.settings().sizePercent, c.percent) << c.stored;
        emit clockWindow.menu().popup->aboutToShow();
        EXPECT_EQ(CheckedItems(clockWindow.menu().sizes), c.marked) << c.stored;
    }
}

}  // namespace
}  // namespace horvane
