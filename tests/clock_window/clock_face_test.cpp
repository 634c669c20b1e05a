// The clock's face drawn into an image at several device pixel ratios: the
// gradient band's rings, the "Original" box, the see-through style and its
// shape, and the strip the framed styles add.
#include "clock_window/clock_face.h"

#include <gtest/gtest.h>

#include <QPainter>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <set>
#include <string>
#include <vector>

namespace horvane {
namespace {

std::string Hex(QColor c) {
    char text[16];
    std::snprintf(text, sizeof text, "0x%02X%02X%02X", c.blue(), c.green(), c.red());
    return text;
}

std::string PixelAt(const QImage& image, int x, int y) {
    return Hex(image.pixelColor(x, y));
}

const QColor kKey(0, 0, 1);
const QColor kAmber(216, 158, 39);
const QColor kGrey(170, 170, 170);

struct Gradient {
    const char* name;
    QColor light, back, mid;
};

// Styles 0..4 in menu order.
const Gradient kGradients[] = {
    {"Light wood", QColor(240, 189, 138), QColor(153, 102, 51), QColor(207, 164, 122)},
    {"Medium wood", QColor(212, 181, 135), QColor(99, 75, 50), QColor(177, 140, 95)},
    {"Dark wood", QColor(169, 133, 90), QColor(47, 32, 21), QColor(140, 109, 73)},
    {"Silver", QColor(254, 254, 254), QColor(85, 85, 85), QColor(224, 224, 224)},
    {"Gold", QColor(245, 234, 111), QColor(148, 120, 36), QColor(224, 207, 93)},
};

// The scale factors the clock meets, and what the lines of one and of two
// time lines take at each.
constexpr qreal kRatios[] = {1, 1.5, 2};
const QSize kOneLine(173, 42);
const QSize kTwoLines(173, 70);
constexpr int kBand = 7;
const QSize kStrip(1, 1);

int Device(int length, qreal ratio) {
    return static_cast<int>(std::lround(length * ratio));
}

ClockFace Face(FrameStyle style) {
    ClockFace face;
    face.setFrame(style);
    face.setBandWidth(kBand);
    face.setStrip(kStrip);
    return face;
}

TEST(ClockFaceTest, GradientStylesDrawOneRingPerDevicePixelOfTheBand) {
    for (const qreal ratio : kRatios) {
        // At a scale factor the band is as many times wider, in as many rings.
        const int rings = static_cast<int>(std::nearbyint(kBand * ratio));
        for (int style = 0; style <= 4; ++style) {
            const Gradient& g = kGradients[style];
            const std::vector<QColor> left = RingColours(g.mid, g.back, rings);
            const std::vector<QColor> right = RingColours(g.light, g.back, rings);
            const ClockFace face = Face(kFrameStyles[static_cast<std::size_t>(style)]);
            for (const QSize lines : {kOneLine, kTwoLines}) {
                const std::string what = std::string(g.name) + " at " + std::to_string(ratio) + ", " +
                                         std::to_string(lines.height()) + " high: ";
                // The strip at the right and bottom.
                const QSize size = face.sizeAround(lines);
                EXPECT_EQ(size, lines + kStrip) << what;
                const QImage image = face.draw(size, ratio);
                EXPECT_EQ(image.devicePixelRatio(), ratio) << what;
                EXPECT_EQ(image.size(), size * ratio) << what;
                const int W = Device(lines.width(), ratio) - 1;
                const int H = Device(lines.height(), ratio) - 1;
                const int midX = W / 2;
                const int midY = H / 2;
                for (int i = 0; i < rings; ++i) {
                    const std::string ring = what + "ring " + std::to_string(i);
                    const auto r = static_cast<std::size_t>(i);
                    EXPECT_EQ(PixelAt(image, i, midY), Hex(left[r])) << ring << " left";
                    EXPECT_EQ(PixelAt(image, midX, i), Hex(left[r])) << ring << " top";
                    EXPECT_EQ(PixelAt(image, W - i, midY), Hex(right[r])) << ring << " right";
                    EXPECT_EQ(PixelAt(image, midX, H - i), Hex(right[r])) << ring << " bottom";
                }
                EXPECT_EQ(PixelAt(image, rings, midY), Hex(g.back)) << what << "inside";
                EXPECT_EQ(PixelAt(image, midX, midY), Hex(g.back)) << what << "centre";
                // The strip shows the background.
                EXPECT_EQ(PixelAt(image, image.width() - 1, midY), Hex(g.back)) << what << "strip";
                EXPECT_EQ(PixelAt(image, midX, image.height() - 1), Hex(g.back)) << what << "strip";
            }
        }
    }
}

// At a scale factor a line across the band meets more colours than at 1x,
// not the 1x colours repeated.
TEST(ClockFaceTest, TheBandBlendsInDevicePixels) {
    const Gradient& silver = kGradients[3];
    const ClockFace face = Face(FrameStyle::Silver);
    const auto across = [&](qreal ratio) {
        const QImage image = face.draw(face.sizeAround(kOneLine), ratio);
        std::set<std::string> colours;
        for (int x = 0; x < Device(kBand, ratio); ++x) colours.insert(PixelAt(image, x, image.height() / 2));
        return colours.size();
    };
    EXPECT_EQ(across(1), static_cast<std::size_t>(kBand));
    EXPECT_EQ(across(2), RingColours(silver.mid, silver.back, 2 * kBand).size());
    EXPECT_GT(across(1.5), across(1));
    EXPECT_GT(across(2), across(1.5));
}

TEST(ClockFaceTest, OriginalDrawsAnAmberBoxAndGreyTopAndLeftLines) {
    const ClockFace face = Face(FrameStyle::Original);
    for (const qreal ratio : kRatios) {
        for (const QSize lines : {kOneLine, kTwoLines}) {
            const std::string what = std::to_string(ratio) + ", " + std::to_string(lines.height()) + " high: ";
            const QSize size = face.sizeAround(lines);
            EXPECT_EQ(size, lines + kStrip) << what;
            const QImage image = face.draw(size, ratio);
            const int width = lines.width();
            const int height = lines.height();
            const int midX = width / 2;
            const int midY = height / 2;
            // Pixels of the layout, each as many device pixels as the ratio:
            // the lines are as wide.
            const auto at = [&](int x, int y) {
                return PixelAt(image, static_cast<int>(std::floor((x + 0.5) * ratio)),
                               static_cast<int>(std::floor((y + 0.5) * ratio)));
            };
            EXPECT_EQ(at(0, midY), Hex(kGrey)) << what << "left line";
            EXPECT_EQ(at(midX, 0), Hex(kGrey)) << what << "top line";
            EXPECT_EQ(at(0, 0), Hex(kGrey)) << what << "corner";
            EXPECT_EQ(PixelAt(image, Device(1, ratio) - 1, Device(1, ratio) - 1), Hex(kGrey)) << what << "line width";
            EXPECT_EQ(at(1, midY), Hex(kAmber)) << what << "box left";
            EXPECT_EQ(at(midX, 1), Hex(kAmber)) << what << "box top";
            EXPECT_EQ(at(width - 2, midY), Hex(kAmber)) << what << "box right";
            EXPECT_EQ(at(midX, height - 2), Hex(kAmber)) << what << "box bottom";
            // Outside the box the near-black see-through colour stays visible.
            EXPECT_EQ(at(width - 1, midY), Hex(kKey)) << what << "right edge";
            EXPECT_EQ(at(midX, height - 1), Hex(kKey)) << what << "bottom edge";
            EXPECT_EQ(at(width, midY), Hex(kKey)) << what << "strip";
            EXPECT_EQ(at(2, midY), Hex(kKey)) << what << "inside the box";
        }
        // Nothing is see-through.
        EXPECT_FALSE(face.isSeeThrough());
        EXPECT_TRUE(face.seeThroughShape(face.draw(face.sizeAround(kOneLine), ratio)).isEmpty());
    }
}

// The see-through face is the see-through colour alone, with no strip; its
// shape is every device pixel of the rendered window that is not that
// colour, and no other.
TEST(ClockFaceTest, TransparentLeavesOnlyWhatIsDrawnOverIt) {
    const ClockFace face = Face(FrameStyle::Transparent);
    ASSERT_TRUE(face.isSeeThrough());
    for (const qreal ratio : kRatios) {
        SCOPED_TRACE(ratio);
        const QSize size = face.sizeAround(kOneLine);
        EXPECT_EQ(size, kOneLine);
        QImage rendered = face.draw(size, ratio);
        for (const QPoint p : {QPoint(0, 0), QPoint(0, size.height() / 2), QPoint(size.width() - 1, 0),
                               QPoint(size.width() - 1, size.height() - 1)}) {
            EXPECT_EQ(PixelAt(rendered, Device(p.x(), ratio), Device(p.y(), ratio)), Hex(kKey));
        }
        EXPECT_TRUE(face.seeThroughShape(rendered).isEmpty());

        // Text drawn over it, in device pixels: a bar and a lone pixel, the
        // second the colour of the text.
        const QRect bar(3, 5, 11, 2);
        const QPoint lone(40, 20);
        QPainter painter(&rendered);
        painter.scale(1 / ratio, 1 / ratio);
        painter.fillRect(bar, Qt::yellow);
        painter.fillRect(QRect(lone, QSize(1, 1)), QColor(0, 0, 2));
        painter.end();
        EXPECT_EQ(face.seeThroughShape(rendered), QRegion(bar) + QRegion(QRect(lone, QSize(1, 1))));
    }
}

}  // namespace
}  // namespace horvane
