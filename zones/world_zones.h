#pragma once
// The zone model: the catalogue's zones as the clock shows them, from the
// time-zone database or from the built-in rules, as the settings choose.
// It hands out the zone the zone line shows and the live times of a region's
// submenu; the built-in rules decide by the PC's local date.

#include <chrono>
#include <memory>
#include <optional>
#include <string_view>

#include "zones/classic/classic_rules.h"
#include "zones/region_times.h"
#include "zones/shown_zone.h"
#include "zones/system_zones.h"

namespace horvane {

class WorldZones {
  public:
    // `shortDatePattern` is the user's short date format as a Qt pattern
    // ("dd.MM.yy"): the built-in rules read their switch days in it.
    WorldZones(ZoneRules rules, std::string_view shortDatePattern);

    ZoneRules rules() const { return rules_; }

    // Zone item `row` of region `region`'s submenu, chosen on the PC's local
    // date `pcDate`; nothing for an item the menu does not have.
    std::optional<ShownZone> zone(int region, int row, std::chrono::local_days pcDate) const;
    // The submenu of region `region`, opened; nothing for a region the menu
    // does not have.
    std::optional<RegionTimes> region(int region) const;
    // The built-in rules' answers for the PC's local date `pcDate`.
    DstAnswer summerTimeOn(std::chrono::local_days pcDate) const;

  private:
    ZoneRules rules_;
    ClassicRules classic_;
};

}  // namespace horvane
