/*
 * Finds the next change of a zone's UTC offset by stepping through Qt's transitions, then names
 * its kind. It also tests whether now lies inside the notice or the marker window before the
 * change. NextOffsetChange passes over transitions that leave the offset alone, up to
 * kMaxTransitionsAsked of them.
 */
#include "zones/offset_change.h"

#include <QDateTime>

namespace horvane {

namespace {

bool SummerTime(const QTimeZone::OffsetData& data) {
    return data.daylightTimeOffset > 0;
}

OffsetChangeKind KindOf(const QTimeZone::OffsetData& before, const QTimeZone::OffsetData& after) {
    const bool forward = after.offsetFromUtc > before.offsetFromUtc;
    // Entering daylight time counts as summer time starting only when the clocks also go forward.
    // Entering a daylight time that sets the clocks back is OtherChange.
    if (!SummerTime(before) && SummerTime(after) && forward) {
        return OffsetChangeKind::SummerTimeStarts;
    }
    if (SummerTime(before) && !SummerTime(after) && !forward) {
        return OffsetChangeKind::SummerTimeEnds;
    }
    return OffsetChangeKind::OtherChange;
}

// Transitions that change the abbreviation alone are passed over; a zone has
// never had this many in a row.
constexpr int kMaxTransitionsAsked = 16;

bool Ahead(const OffsetChange& change, UtcInstant now, std::chrono::seconds lead) {
    // The window is closed at its far end and open at the change: exactly `lead` before counts,
    // while now equal to change.at does not.
    return now < change.at && change.at - now <= lead;
}

}  // namespace

std::optional<OffsetChange> NextOffsetChange(const QTimeZone& zone, UtcInstant after) {
    using namespace std::chrono;
    if (!zone.isValid()) return std::nullopt;
    // The instant is floored to whole milliseconds, the precision QDateTime takes.
    QDateTime from = QDateTime::fromMSecsSinceEpoch(
        floor<milliseconds>(after.time_since_epoch()).count(), Qt::UTC);
    for (int asked = 0; asked < kMaxTransitionsAsked; ++asked) {
        const QTimeZone::OffsetData next = zone.nextTransition(from);
        if (!next.atUtc.isValid()) return std::nullopt;
        // The offset one second before the transition is compared with the one after it. An
        // abbreviation-only transition has equal offsets and is skipped.
        const QTimeZone::OffsetData before = zone.offsetData(next.atUtc.addSecs(-1));
        if (before.offsetFromUtc != next.offsetFromUtc) {
            return OffsetChange{sys_seconds{seconds{next.atUtc.toSecsSinceEpoch()}},
                                before.offsetFromUtc, next.offsetFromUtc, KindOf(before, next)};
        }
        // The next ask starts from this transition.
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
