#include "time_source.h"

#include <ctime>

namespace horvane {

namespace {

// Whole seconds, as the system clock reports them for display: a clock that
// rounded 12:00:00.7 up would show the next second early.
DateTime FromTm(const std::tm& t) {
    return MakeDateTime(t.tm_year + 1900, static_cast<unsigned>(t.tm_mon + 1),
                        static_cast<unsigned>(t.tm_mday), t.tm_hour, t.tm_min, t.tm_sec);
}

}  // namespace

DateTime SystemTimeSource::NowUtc() const {
    const std::time_t now = std::time(nullptr);
    std::tm t{};
#ifdef _WIN32
    gmtime_s(&t, &now);
#else
    gmtime_r(&now, &t);
#endif
    return FromTm(t);
}

DateTime SystemTimeSource::NowLocal() const {
    const std::time_t now = std::time(nullptr);
    std::tm t{};
#ifdef _WIN32
    localtime_s(&t, &now);
#else
    localtime_r(&now, &t);
#endif
    return FromTm(t);
}

UtcInstant SystemTimeSource::NowUtcInstant() const {
    return std::chrono::time_point_cast<std::chrono::microseconds>(
        std::chrono::system_clock::now());
}

}  // namespace horvane
