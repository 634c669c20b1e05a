/*
 * Hands out zones and region submenus by menu index, rejecting indices outside the catalogue;
 * ZoneRules chooses the database or the built-in rules, and those rules are asked once, on the PC
 * date given at selection.
 */
#include "zones/world_zones.h"

namespace horvane {

WorldZones::WorldZones(ZoneRules rules, std::string_view shortDatePattern)
    : rules_(rules), classic_(shortDatePattern) {}

std::optional<ShownZone> WorldZones::zone(int region, int row,
                                          std::chrono::local_days pcDate) const {
    if (region < 0 || region >= kRegionCount) return std::nullopt;
    const auto rows = ZoneRegions()[static_cast<std::size_t>(region)].zones;
    if (row < 0 || row >= static_cast<int>(rows.size())) return std::nullopt;
    // The answer for pcDate is fixed into the row's offset now; a later date does not change it.
    return ShownZone::ForRow(rows[static_cast<std::size_t>(row)], rules_, summerTimeOn(pcDate));
}

std::optional<RegionTimes> WorldZones::region(int region) const {
    if (region < 0 || region >= kRegionCount) return std::nullopt;
    return RegionTimes(ZoneRegions()[static_cast<std::size_t>(region)].zones, rules_);
}

DstAnswer WorldZones::summerTimeOn(std::chrono::local_days pcDate) const {
    return classic_.answersOn(pcDate);
}

}  // namespace horvane
