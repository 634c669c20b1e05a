#pragma once
// The primary screen's logical DPI and height, which the clock's font and the
// About window scale with.

namespace horvane {

// The logical DPI sizes are designed at.
inline constexpr double kBaseDpi = 96.0;

// The primary screen's logical DPI across and down (96 when unknown).
double LogicalDpiX();
double LogicalDpiY();
// The primary screen's height in device pixels, whatever the scale factor:
// sizes made from it are in device-independent pixels, which Qt scales.
int ScreenHeight();

}  // namespace horvane
