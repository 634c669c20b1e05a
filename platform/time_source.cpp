#include "platform/time_source.h"

#include <chrono>
#include <ctime>

namespace horvane {

namespace {

// Whole seconds, as the system clock reports them for display: a clock that
// rounded 12:00:00.7 up would show the next second early. The precise system
// clock, not std::time(): on Linux that one may lag by a scheduler tick, and
// the display tick, woken a few ms into a new second, would still read the
// old one.
std::chrono::sys_seconds NowSeconds() {
    return std::chrono::floor<std::chrono::seconds>(std::chrono::system_clock::now());
}

}  // namespace

std::chrono::sys_seconds SystemTimeSource::nowUtc() const {
    return NowSeconds();
}

std::chrono::local_seconds SystemTimeSource::nowLocal() const {
    using namespace std::chrono;
    const sys_seconds now = NowSeconds();
    const std::time_t wall = system_clock::to_time_t(now);
    std::tm t{};
#ifdef _WIN32
    localtime_s(&t, &wall);
#else
    localtime_r(&wall, &t);
#endif
    return local_days{year{t.tm_year + 1900} / month{static_cast<unsigned>(t.tm_mon + 1)} /
                      day{static_cast<unsigned>(t.tm_mday)}} +
           hours{t.tm_hour} + minutes{t.tm_min} + seconds{t.tm_sec};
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
