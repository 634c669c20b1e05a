#pragma once
// The clock's face: what the window shows behind its lines. It owns the frame
// styles (a gradient band in three woods, silver or gold, the flat "Original"
// box, "Transparent", where only the text is seen), the text colour, the
// background and the see-through shape, and draws itself for any size and
// device pixel ratio. It knows nothing of time, menus, settings or the window.

#include <QColor>
#include <QImage>
#include <QRegion>
#include <QSize>

#include "clock_window/frame_palette.h"

namespace horvane {

class ClockFace {
  public:
    void setFrame(FrameStyle style) { frame_ = style; }
    FrameStyle frame() const { return frame_; }
    // The band between the window's edge and the lines, in device-independent
    // pixels: a gradient fills it with one ring per device pixel.
    void setBandWidth(int pixels) { bandWidth_ = pixels; }
    // What every style but "Transparent" adds at the right and bottom, in the
    // background colour: one pixel of a 96-DPI screen, in this screen's pixels.
    void setStrip(QSize strip) { strip_ = strip; }
    void setTextColour(QColor colour) { textColour_ = colour; }
    QColor textColour() const { return textColour_; }

    // "Transparent": everything but the text lets the desktop and the
    // pointer through, and the lines paint no background of their own.
    bool isSeeThrough() const { return frame_ == FrameStyle::Transparent; }
    // The window's size around lines that take `lines`, the band included.
    QSize sizeAround(QSize lines) const;
    // The face of a window `size` large at `ratio` device pixels to one: an
    // image in device pixels whose devicePixelRatio is `ratio`.
    QImage draw(QSize size, qreal ratio) const;
    // The see-through shape of `rendered`, the window as it shows (the face
    // with its lines over it, in device pixels): every pixel but those of the
    // see-through colour. Empty in the other styles.
    QRegion seeThroughShape(const QImage& rendered) const;

  private:
    QColor background() const;
    // The gradient band, one ring per device pixel, blending from the
    // highlight (left and top) and shadow (right and bottom) colours to the
    // background; `framed` is the part of the image inside the strip.
    void drawBand(QImage& image, QSize framed, const GradientStyle& gradient) const;
    // The flat box, in device-independent pixels: a line of it is as many
    // device pixels wide as the ratio.
    static void drawOriginal(QImage& image, QSize framed);

    FrameStyle frame_ = FrameStyle::LightWood;
    int bandWidth_ = 0;
    QSize strip_{1, 1};
    QColor textColour_{Qt::yellow};
};

}  // namespace horvane
