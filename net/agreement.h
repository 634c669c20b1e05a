#pragma once
// One reading out of several servers' or sites': the median of the largest
// group whose readings all lie within a tolerance of one another, provided
// that group is a majority. A single bad source among several is outvoted;
// sources split down the middle give no reading at all.

#include <chrono>
#include <optional>
#include <vector>

#include "net/time_reading.h"

namespace horvane {

// `readings` all of one kind. With one reading alone, that reading.
std::optional<TimeReading> AgreedReading(const std::vector<TimeReading>& readings,
                                         std::chrono::microseconds tolerance);

}  // namespace horvane
