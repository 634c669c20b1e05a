#pragma once
// The world zone the second line shows and the region it was chosen from.

#include <QTimeZone>
#include <optional>

#include "zones/tz_table.h"

namespace horvane {

struct ChosenZone {
    int region = 0;   // the region opened last in the menu
    TZTable table{};  // that region's zone table
    long offset = 0;  // minutes to add to UTC for the zone's time
    // The database zone, asked on every tick; none when the zone keeps the
    // offset it got when it was chosen.
    std::optional<QTimeZone> zone;
};

}  // namespace horvane
