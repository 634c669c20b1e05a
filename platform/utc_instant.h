#pragma once
// An instant on the UTC time line, to the microsecond: what the time check
// compares and what the PC's clock is set to.

#include <chrono>

namespace horvane {

using UtcInstant = std::chrono::sys_time<std::chrono::microseconds>;

}  // namespace horvane
