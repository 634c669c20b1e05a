#pragma once
// Selecting a zone item: the offset the zone line shows and its tooltip.

#include <optional>
#include <string>

#include "zones/dst_rules.h"
#include "zones/tz_table.h"

namespace horvane {

struct ZoneSelection {
    int zoneOffset;         // minutes to add to UTC, summer hour included
    std::string tooltip;  // for zoneAbbreviation, see ZoneLineTip
};

// Zone item `row` of region `region`'s submenu was chosen. The
// offset and texts come from that row of the table; 60 minutes are added when
// the zone's rule on selection holds (the Africa rows have none). Nothing
// for a region or item that does not exist.
std::optional<ZoneSelection> SelectZone(int region, int row, const TZTable& table,
                                        const DstAnswer& ruleHolds);

}  // namespace horvane
