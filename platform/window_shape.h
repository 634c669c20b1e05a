#pragma once
// A top-level window's shape in device pixels. QWidget::setMask takes
// device-independent pixels, so at a scale factor of 2 its X shape is made of
// 2x2 blocks and a see-through window keeps a fringe of its background
// around each letter. This sets the window's X shape (bounding, and with it
// the input region) to `devicePixels` itself; call it after each
// QWidget::setMask, which sends its coarser shape. Other platforms keep the
// widget's mask.

class QRegion;
class QWidget;

namespace horvane {

void SetShapeInDevicePixels(QWidget& window, const QRegion& devicePixels);

}  // namespace horvane
