/*
 * Builds the captions of a region submenu's zone items. The constructor looks up each row's
 * database zone once. captionsAt then works out each row's offset at an instant, the clock time it
 * gives and the caption text.
 */
#include "zones/region_times.h"

#include "platform/time_of_day.h"
#include "platform/utf8_text.h"

namespace horvane {

RegionTimes::RegionTimes(std::span<const Zone> rows, ZoneRules rules)
    : rows_(rows), database_(DatabaseZones(rows, rules)) {}

std::vector<QString> RegionTimes::captionsAt(std::chrono::sys_seconds utc,
                                             const DstAnswer& ruleHolds) const {
    std::vector<QString> captions;
    captions.reserve(rows_.size());
    const QString gap = QStringLiteral("  ");
    for (std::size_t r = 0; r < rows_.size(); ++r) {
        const Zone& row = rows_[r];
        // A row without a database zone adds the summer hour only when it has a menu rule and
        // ruleHolds answers yes: an offset of 60 with a holding rule gives 120 minutes.
        const int minutes =
            database_[r] ? OffsetMinutesAt(*database_[r], utc)
                         : row.offsetMinutes +
                               (row.menuRule != DstRule::None && ruleHolds(row.menuRule) ? 60 : 0);
        const TimeOfDay time = TimeOfDayOf(utc + std::chrono::minutes{minutes});
        captions.push_back(FromUtf8(row.abbreviation).trimmed() + QLatin1Char('\t') +
                           FromUtf8(TimeText(time, TimeStyle::HoursMinutes)) + gap +
                           ZoneText(row.description));
    }
    return captions;
}

}  // namespace horvane
