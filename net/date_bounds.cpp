#include "net/date_bounds.h"

#include <algorithm>

namespace horvane {

using namespace std::chrono;

namespace {

microseconds Micros(DateBounds::Steady at) {
    return duration_cast<microseconds>(at.time_since_epoch());
}

}  // namespace

void DateBounds::add(Steady sent, Steady answered, sys_seconds date) {
    // The header was made at some moment m between sent and answered, when
    // the true time lay in [date, date + 1 s).
    const microseconds shown = date.time_since_epoch();
    const microseconds low = shown - Micros(answered);
    const microseconds high = shown + seconds{1} - Micros(sent);
    low_ = low_ ? std::max(*low_, low) : low;
    high_ = high_ ? std::min(*high_, high) : high;
}

microseconds DateBounds::width() const {
    return low_ ? *high_ - *low_ : microseconds::max();
}

UtcInstant DateBounds::trueTimeAt(Steady when) const {
    const microseconds middle = *low_ + (*high_ - *low_) / 2;
    return UtcInstant{Micros(when) + middle};
}

DateBounds::Steady DateBounds::nextRequestAt(Steady now, microseconds roundTrip) const {
    const microseconds middle = *low_ + (*high_ - *low_) / 2;
    const microseconds halfTrip = roundTrip / 2;
    // The earliest the request can reach the server, and the next whole
    // second by the middle of the bounds from then on.
    const microseconds arrives = Micros(now) + halfTrip + middle;
    const microseconds boundary = ceil<seconds>(arrives);
    return now + (boundary - arrives);
}

}  // namespace horvane
