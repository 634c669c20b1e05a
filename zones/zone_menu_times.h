#pragma once
// The live times in the zone items of the region opened last.

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "zones/dst_rules.h"
#include "zones/tz_table.h"

namespace horvane {

struct ZoneItemCaption {
    int item;  // index of the zone item in the region's submenu
    std::string caption;
};

// The captions for the zone items of region `regionIndex`, item 0 first:
// abbreviation + "  " + "hh:mm" + "  " + description, the time being
// `utcText` ("hh:nn:ss") plus the row's offset, plus 60 minutes where the
// row's menu rule holds; it wraps around midnight and drops the seconds.
// Nothing for a regionIndex outside 0..19 or a utcText that is no time of day.
// A row with a value in `databaseOffsets` shows utcText plus that many
// minutes instead: its offset from the time-zone database at the instant
// utcText shows, summer hour included.
std::vector<ZoneItemCaption> ZoneMenuTimes(
    int regionIndex, const TZTable& table, std::string_view utcText, const DstAnswer& ruleHolds,
    std::span<const std::optional<int>> databaseOffsets = {});

}  // namespace horvane
