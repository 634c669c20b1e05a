#pragma once
// Whether the build names countries and zones' cities with ICU: the suites
// that ask are given HORVANE_ICU_NAMES by their CMake files.

namespace horvane::test_support {

inline constexpr bool kIcuNames = HORVANE_ICU_NAMES;

}  // namespace horvane::test_support
