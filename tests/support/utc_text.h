#pragma once
// An instant as readable UTC text with microseconds, "2026-12-14T00:00:05.500000Z",
// for test output and the file-recording clock setter.

#include <chrono>
#include <cstdio>
#include <string>

#include "platform/utc_instant.h"

namespace horvane::test_support {

inline std::string UtcText(UtcInstant instant) {
    using namespace std::chrono;
    const sys_days day = floor<days>(instant);
    const year_month_day date{day};
    const hh_mm_ss time{instant - day};
    char text[40];
    std::snprintf(text, sizeof text, "%04d-%02u-%02uT%02d:%02d:%02d.%06lldZ", int{date.year()},
                  unsigned{date.month()}, unsigned{date.day()},
                  static_cast<int>(time.hours().count()), static_cast<int>(time.minutes().count()),
                  static_cast<int>(time.seconds().count()),
                  static_cast<long long>(time.subseconds().count()));
    return text;
}

}  // namespace horvane::test_support
