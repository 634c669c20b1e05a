#pragma once
// The live times in the zone items of a region's submenu: the region's zones,
// ready to be asked for their captions again and again while the submenu is
// open.

#include <QString>
#include <QTimeZone>
#include <chrono>
#include <optional>
#include <span>
#include <vector>

#include "zones/classic/dst_rule.h"
#include "zones/system_zones.h"
#include "zones/zone_catalogue.h"

namespace horvane {

class RegionTimes {
  public:
    // The rows of one region under `rules`; each database zone is looked up
    // here, once, and only asked afterwards.
    RegionTimes(std::span<const Zone> rows, ZoneRules rules);

    // The caption of each zone item, item 0 first, at the instant `utc`: the
    // abbreviation, a tab, the zone's time "hh:mm" (the seconds dropped,
    // wrapped to a day), two blanks and its description in the interface
    // language. A menu draws what follows the tab in a column of its own, so
    // the times and descriptions line up whatever the font. A row with a database zone is at that
    // zone's offset at `utc`; any other at its own offset plus the summer
    // hour of its menu rule where `ruleHolds` says so (the PC's date today).
    std::vector<QString> captionsAt(std::chrono::sys_seconds utc, const DstAnswer& ruleHolds) const;

  private:
    std::span<const Zone> rows_;
    std::vector<std::optional<QTimeZone>> database_;  // by row
};

}  // namespace horvane
