#pragma once
// Where a top-level window stands: its normal rectangle and its minimised
// position in workspace pixels (device pixels from the primary screen's work
// area: one unit whatever the scale factor, so a window stays where it was
// on the screen when the factor changes) and whether it is minimised; plus
// the rule that keeps a restored window on a screen.

#include <QRect>
#include <QWidget>

#include <vector>

namespace horvane {

enum class ShowState { Normal, Minimized };

struct WindowPlacement {
    QRect normal{0, 0, 100, 100};
    QPoint minimized{100, 100};  // kept as it was read; this platform does not track it
    ShowState show = ShowState::Normal;
};

// Moves `rect` (device-independent pixels, as Qt places windows) fully onto
// the work area nearest to it when it is not wholly visible on one; a rect
// larger than that area keeps its size and is aligned to the area's top-left
// corner.
QRect FitOnWorkAreas(const QRect& rect, const std::vector<QRect>& workAreas);

// The available geometries of the connected screens (primary first).
std::vector<QRect> CurrentWorkAreas();

// Applies the normal rectangle (workspace pixels) to a top-level window,
// brought onto a screen; the show state is the caller's.
void SetWindowPlacement(QWidget& window, const WindowPlacement& placement);
// Where the window stands now; the minimised position comes from `previous`.
WindowPlacement GetWindowPlacement(const QWidget& window, const WindowPlacement& previous);

}  // namespace horvane
