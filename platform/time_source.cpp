#include "time_source.h"

#include <chrono>
#include <ctime>

namespace horvane {

namespace {

// Whole seconds, as the system clock reports them for display: a clock that
// rounded 12:00:00.7 up would show the next second early.
DateTime FromTm(const std::tm& t) {
    return MakeDateTime(t.tm_year + 1900, static_cast<unsigned>(t.tm_mon + 1),
                        static_cast<unsigned>(t.tm_mday), t.tm_hour, t.tm_min, t.tm_sec);
}

// The precise system clock, not std::time(): on Linux that one may lag by a
// scheduler tick, and the display tick, woken a few ms into a new second,
// would still read the old one.
std::time_t NowSeconds() {
    return std::chrono::system_clock::to_time_t(std::chrono::system_clock::now());
}

}  // namespace

DateTime SystemTimeSource::nowUtc() const {
    const std::time_t now = NowSeconds();
    std::tm t{};
#ifdef _WIN32
    gmtime_s(&t, &now);
#else
    gmtime_r(&now, &t);
#endif
    return FromTm(t);
}

DateTime SystemTimeSource::nowLocal() const {
    const std::time_t now = NowSeconds();
    std::tm t{};
#ifdef _WIN32
    localtime_s(&t, &now);
#else
    localtime_r(&now, &t);
#endif
    return FromTm(t);
}

int SystemTimeSource::millisecondsIntoSecond() const {
    using namespace std::chrono;
    const auto ms = duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count() % 1000;
    return static_cast<int>(ms < 0 ? ms + 1000 : ms);
}

UtcInstant SystemTimeSource::nowUtcInstant() const {
    return std::chrono::time_point_cast<std::chrono::microseconds>(
        std::chrono::system_clock::now());
}

std::chrono::steady_clock::time_point SystemTimeSource::steadyNow() const {
    return std::chrono::steady_clock::now();
}

}  // namespace horvane
