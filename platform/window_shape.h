#pragma once
// A top-level window's shape in device pixels. QWidget::setMask takes
// device-independent pixels, so at a scale factor of 2 its X shape is made of
// 2x2 blocks and a see-through window keeps a fringe of its background
// around each letter. Where the window system lets it (X11), the window's
// X shape (bounding, and with it the input region) is set to the device
// pixels themselves after the widget's coarser mask; other platforms keep
// the widget's mask.

class QRegion;
class QWidget;

namespace horvane {

// Shapes `window` to `devicePixels`; the widget's mask becomes the
// device-independent pixels that hold any part of them. An empty region
// shapes nothing: the whole window shows.
void SetWindowShape(QWidget& window, const QRegion& devicePixels);

}  // namespace horvane
