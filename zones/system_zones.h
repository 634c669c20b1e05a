#pragma once
// Zone offsets from the system's time-zone database (on Linux the tzdata
// files), with the built-in summer-time rules kept for rows the database
// cannot answer and for users who choose them.

#include <QTimeZone>
#include <chrono>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

#include "zones/zone_catalogue.h"

namespace horvane {

enum class ZoneRules {
    System,   // each row's place in the database; the built-in rule where it has none
    Classic,  // the built-in rules for every row, the summer hour fixed at selection
};

// The stored choice: "classic" (blanks and case aside) is ZoneRules::Classic,
// any other text ZoneRules::System.
ZoneRules ZoneRulesFromText(std::string_view text);

// The database zone that gives `zone`'s offsets under `rules`. Nothing under
// the classic rules, for a fixed-offset row, or for a place the database does
// not know: such a row keeps its built-in offset and rule.
std::optional<QTimeZone> DatabaseZone(const Zone& zone, ZoneRules rules);

// DatabaseZone for each row of a region, row 0 first.
std::vector<std::optional<QTimeZone>> DatabaseZones(std::span<const Zone> zones, ZoneRules rules);

// Minutes to add to UTC for `zone`'s time at the UTC instant `utc`.
int OffsetMinutesAt(const QTimeZone& zone, std::chrono::sys_seconds utc);

}  // namespace horvane
