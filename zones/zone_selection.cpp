/*
 * Turns a chosen zone item into the zone line's offset and tooltip, read from the table row with
 * the item's index.
 */
#include "zone_selection.h"

#include "zones/zone_catalogue.h"
#include "zones/zone_line_tip.h"

namespace horvane {

std::optional<ZoneSelection> SelectZone(int region, int row, const TZTable& table,
                                        const DstAnswer& ruleHolds) {
    if (region < 0 || region >= kRegionCount) return std::nullopt;
    const auto zones = ZoneRegions()[region].zones;
    // Both indices are checked before the table is read, so an invalid choice gives nothing.
    if (row < 0 || row >= static_cast<int>(zones.size())) return std::nullopt;
    const DstRule rule = zones[row].selectionRule;
    int offset = OffsetMinutes(table, row);
    // The summer hour is added only when the row has a selection rule and ruleHolds confirms it.
    if (rule != DstRule::None && ruleHolds(rule)) offset += 60;
    return ZoneSelection{offset,
                         ZoneLineTip(table[row][kTZAbbreviation], table[row][kTZDescription])};
}

}  // namespace horvane
