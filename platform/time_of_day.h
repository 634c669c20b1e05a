#pragma once
// A time of day on the clock's lines and in its menus, and the way they write
// it. Instants and local times are std::chrono time points; their time of day
// is what lies past the start of their day.

#include <chrono>
#include <string>
#include <string_view>

namespace horvane {

struct TimeOfDay {
    int hour = 0;    // 0..23
    int minute = 0;  // 0..59
    int second = 0;  // 0..59
    friend bool operator==(const TimeOfDay&, const TimeOfDay&) = default;
};

// The time of day of a UTC instant or a local time, to the whole second.
template <typename Clock, typename Duration>
TimeOfDay TimeOfDayOf(std::chrono::time_point<Clock, Duration> time) {
    using namespace std::chrono;
    const hh_mm_ss<seconds> t{floor<seconds>(time - floor<days>(time))};
    return TimeOfDay{static_cast<int>(t.hours().count()), static_cast<int>(t.minutes().count()),
                     static_cast<int>(t.seconds().count())};
}

enum class TimeStyle {
    Hours24,          // "09:04:05"
    Hours24Unpadded,  // "9:04:05"
    Hours12,          // "9:04:05" in the afternoon too; midnight and noon are 12
    HoursMinutes,     // "09:04", the seconds dropped
};

std::string TimeText(const TimeOfDay& time, TimeStyle style);

// Reads "h:mm:ss" / "hh:mm:ss" strictly: hours 0..23, minutes and seconds
// 0..59, nothing before or after. Returns false for anything else.
bool ParseTimeOfDay(std::string_view text, TimeOfDay& out);

}  // namespace horvane
