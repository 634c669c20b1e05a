#pragma once
// The window-placement record the settings keep: show state, minimised
// position and the normal rectangle in workspace pixels (relative to the
// primary screen's work area), plus the rule that keeps a restored window on
// a screen.

#include <QRect>
#include <QWidget>

#include <vector>

namespace horvane {

// The show states the record keeps, as their stored numbers. A settings file
// may hold any number: those not named here pass through unchanged.
inline constexpr long kShowNormal = 1;
inline constexpr long kShowMinimized = 2;
inline constexpr long kShowMinimizedInactive = 6;  // minimised, another window active
inline constexpr long kShowRestored = 9;

struct WindowPlacement {
    int length = 44;
    long flags = 0;
    long showCmd = kShowRestored;
    long minX = 100, minY = 100;
    long maxX = 0, maxY = 0;
    long left = 0, top = 0, right = 100, bottom = 100;
};

// The show state to store: a window closed while minimised opens normally
// next time.
long ShowStateToSave(long showCmd);

// Moves `rect` (screen pixels) fully onto the work area nearest to it when it
// is not wholly visible on one; a rect larger than that area keeps its size
// and is aligned to the area's top-left corner.
QRect FitOnWorkAreas(const QRect& rect, const std::vector<QRect>& workAreas);

// The available geometries of the connected screens (primary first).
std::vector<QRect> CurrentWorkAreas();

// Applies the normal rectangle (workspace pixels) to a top-level window,
// brought onto a screen; the show state is the caller's.
void SetWindowPlacement(QWidget& window, const WindowPlacement& placement);
// Reads the record back; minimised and max positions come from `previous`,
// which this platform does not track.
WindowPlacement GetWindowPlacement(const QWidget& window, const WindowPlacement& previous);

}  // namespace horvane
