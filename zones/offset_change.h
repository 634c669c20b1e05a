#pragma once
// The next change of a zone's offset from UTC (summer time starting or
// ending, or any other: a season of winter or Ramadan time, a government
// moving the zone's standard time), and when the clock tells of it: in the
// 14 days before it in words, in the 24 hours before it with a marker.

#include <QTimeZone>
#include <chrono>
#include <optional>

#include "platform/utc_instant.h"

namespace horvane {

// Named as the database names it: summer time is its daylight time ahead of
// standard time, never a season behind it (Morocco's Ramadan, Ireland's
// winter).
enum class OffsetChangeKind {
    SummerTimeStarts,  // into summer time, the clocks go forward
    SummerTimeEnds,    // out of summer time, the clocks go back
    OtherChange,       // any other change, told by the way the clocks go
};

struct OffsetChange {
    std::chrono::sys_seconds at;  // the first second of the new offset
    int offsetBeforeSeconds = 0;  // from UTC
    int offsetAfterSeconds = 0;
    OffsetChangeKind kind = OffsetChangeKind::SummerTimeStarts;

    // How far the clocks move: 3600 forward, -3600 back.
    int amountSeconds() const { return offsetAfterSeconds - offsetBeforeSeconds; }
    friend bool operator==(const OffsetChange&, const OffsetChange&) = default;
};

inline constexpr std::chrono::days kChangeNotice{14};
inline constexpr std::chrono::hours kChangeMarker{24};

// The first change of `zone`'s offset strictly after `after`; a change of
// abbreviation alone is none. Nothing for a zone whose offset never changes
// again (Asia/Tokyo) or an invalid zone.
std::optional<OffsetChange> NextOffsetChange(const QTimeZone& zone, UtcInstant after);

// From kChangeNotice before the change until it happens.
bool WithinNotice(const OffsetChange& change, UtcInstant now);
// From kChangeMarker before the change until it happens.
bool MarkerDue(const OffsetChange& change, UtcInstant now);

}  // namespace horvane
