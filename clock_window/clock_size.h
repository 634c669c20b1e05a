#pragma once
// The sizes the menu offers, in percent of the normal size: the size the
// clock has at scale factor 1 on its screen.

#include <array>

namespace horvane {

// Small, Normal, Large, Huge.
inline constexpr std::array<int, 4> kClockSizes{75, 100, 150, 200};

}  // namespace horvane
