#include "zones/offset_change.h"

#include <QDateTime>

namespace horvane {

namespace {

// Transitions that change the abbreviation alone are passed over; a zone has
// never had this many in a row.
constexpr int kMaxTransitionsAsked = 16;

bool Ahead(const OffsetChange& change, UtcInstant now, std::chrono::seconds lead) {
    return now < change.at && change.at - now <= lead;
}

}  // namespace

std::optional<OffsetChange> NextOffsetChange(const QTimeZone& zone, UtcInstant after) {
    using namespace std::chrono;
    if (!zone.isValid()) return std::nullopt;
    QDateTime from = QDateTime::fromMSecsSinceEpoch(
        floor<milliseconds>(after.time_since_epoch()).count(), Qt::UTC);
    for (int asked = 0; asked < kMaxTransitionsAsked; ++asked) {
        const QTimeZone::OffsetData next = zone.nextTransition(from);
        if (!next.atUtc.isValid()) return std::nullopt;
        const QTimeZone::OffsetData before = zone.offsetData(next.atUtc.addSecs(-1));
        if (before.offsetFromUtc != next.offsetFromUtc) {
            OffsetChange change{sys_seconds{seconds{next.atUtc.toSecsSinceEpoch()}},
                                before.offsetFromUtc, next.offsetFromUtc,
                                OffsetChangeKind::StandardTimeChanges};
            if (before.standardTimeOffset == next.standardTimeOffset) {
                change.kind = change.amountSeconds() > 0 ? OffsetChangeKind::SummerTimeStarts
                                                         : OffsetChangeKind::SummerTimeEnds;
            }
            return change;
        }
        from = next.atUtc;
    }
    return std::nullopt;
}

bool WithinNotice(const OffsetChange& change, UtcInstant now) {
    return Ahead(change, now, kChangeNotice);
}

bool MarkerDue(const OffsetChange& change, UtcInstant now) {
    return Ahead(change, now, kChangeMarker);
}

}  // namespace horvane
