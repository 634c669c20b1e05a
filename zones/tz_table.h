#pragma once
// The working table of the zone menu: the zones of the region opened last.

#include <array>
#include <string>

namespace horvane {

enum TZColumn { kTZAbbreviation = 0, kTZOffset = 1, kTZDescription = 2 };

// 16 rows of abbreviation, offset in minutes as text ("-210"), description;
// all empty at creation. Row r belongs to zone item r of the region.
using TZTable = std::array<std::array<std::string, 3>, 16>;

// Writes the zones of region `region` (0..19) into rows 0..n-1. The other
// rows keep whatever an earlier region wrote; any other region writes nothing.
void LoadRegion(int region, TZTable& table);

// The offset of `row` in minutes; empty or unreadable text counts as 0.
int OffsetMinutes(const TZTable& table, int row);

}  // namespace horvane
