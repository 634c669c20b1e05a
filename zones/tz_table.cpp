/*
 * Fills the zone menu's working table from the catalogue and reads an offset back from that text;
 * rows 0..n-1 are written, and the largest region, Russia with ten rows, fits the sixteen.
 */
#include "tz_table.h"

#include <limits>
#include <optional>

#include "platform/text_numbers.h"
#include "zones/zone_catalogue.h"

namespace horvane {

void LoadRegion(int region, TZTable& table) {
    if (region < 0 || region >= kRegionCount) return;
    const auto zones = ZoneRegions()[region].zones;
    for (std::size_t r = 0; r < zones.size(); ++r) {
        table[r][kTZAbbreviation] = zones[r].abbreviation;
        table[r][kTZOffset] = zones[r].offsetText();
        table[r][kTZDescription] = zones[r].description;
    }
}

int OffsetMinutes(const TZTable& table, int row) {
    // "-210" gives -210; empty text, "abc" or a number beyond int gives 0.
    const std::optional<long long> minutes = ParseWholeNumber(table[row][kTZOffset]);
    if (!minutes || *minutes < std::numeric_limits<int>::min() ||
        *minutes > std::numeric_limits<int>::max()) {
        return 0;
    }
    return static_cast<int>(*minutes);
}

}  // namespace horvane
