/*
 * Builds the captions of one region's zone items, each showing the local time that a UTC time of
 * day plus the row's offset gives.
 */
#include "zone_menu_times.h"

#include "platform/date_time.h"
#include "zones/zone_catalogue.h"

namespace horvane {

std::vector<ZoneItemCaption> ZoneMenuTimes(int regionIndex, const TZTable& table,
                                           std::string_view utcText, const DstAnswer& ruleHolds,
                                           std::span<const std::optional<int>> databaseOffsets) {
    std::vector<ZoneItemCaption> captions;
    TimeOfDay utc;
    // An out-of-range region or an unparsable time yields an empty list rather than partial
    // captions.
    if (regionIndex < 0 || regionIndex >= kRegionCount || !ParseTimeOfDay(utcText, utc)) {
        return captions;
    }
    const DateTime utcTime = TimeSerial(utc.hour, utc.minute, utc.second);
    const auto zones = ZoneRegions()[regionIndex].zones;
    for (int i = 0; i < static_cast<int>(zones.size()); ++i) {
        const DstRule rule = zones[i].menuRule;
        const auto r = static_cast<std::size_t>(i);
        // A database offset for this row wins when present; otherwise the table offset is used,
        // plus an hour when the menu rule holds, e.g. -300 becomes -240.
        const int minutes =
            r < databaseOffsets.size() && databaseOffsets[r]
                ? *databaseOffsets[r]
                : OffsetMinutes(table, i) + (rule != DstRule::None && ruleHolds(rule) ? 60 : 0);
        const auto& row = table[i];
        // The table row shares the zone's index i, so item numbers and table rows must stay
        // aligned.
        captions.push_back({i, row[kTZAbbreviation] + "  " +
                                   FormatTime(AddMinutes(utcTime, minutes), "hh:mm") + "  " +
                                   row[kTZDescription]});
    }
    return captions;
}

}  // namespace horvane
