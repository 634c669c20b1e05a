#include "system_clock_setter.h"

#include <utility>

#ifdef _WIN32
#include <windows.h>
#else
#include <cerrno>
#include <cstring>
#endif

namespace horvane {

namespace {

bool IsTimeOfDay(const TimeOfDay& t) {
    return t.hour >= 0 && t.hour <= 23 && t.minute >= 0 && t.minute <= 59 && t.second >= 0 &&
           t.second <= 59;
}

bool Fail(std::string* error, std::string reason) {
    if (error != nullptr) *error = std::move(reason);
    return false;
}

}  // namespace

std::time_t TodayAtLocalTimeOfDay(std::time_t now, const TimeOfDay& time) {
    std::tm local{};
#ifdef _WIN32
    if (localtime_s(&local, &now) != 0) return -1;
#else
    if (localtime_r(&now, &local) == nullptr) return -1;
#endif
    local.tm_hour = time.hour;
    local.tm_min = time.minute;
    local.tm_sec = time.second;
    local.tm_isdst = -1;  // the target may lie on the other side of a summer-time change
    return std::mktime(&local);
}

bool SystemClockSetter::ChangeLocalTimeOfDay(const TimeOfDay& time, std::string* error) {
    // An out-of-range field would roll the date over instead of keeping it.
    if (!IsTimeOfDay(time)) return Fail(error, "not a time of day");
#ifdef _WIN32
    SYSTEMTIME local;
    GetLocalTime(&local);
    local.wHour = static_cast<WORD>(time.hour);
    local.wMinute = static_cast<WORD>(time.minute);
    local.wSecond = static_cast<WORD>(time.second);
    local.wMilliseconds = 0;
    if (SetLocalTime(&local)) return true;
    return Fail(error, "SetLocalTime failed, error " + std::to_string(GetLastError()));
#else
    const std::time_t target = TodayAtLocalTimeOfDay(std::time(nullptr), time);
    if (target == static_cast<std::time_t>(-1)) {
        return Fail(error, "the local time of day cannot be represented");
    }
    const timespec value{target, 0};
    if (clock_settime(CLOCK_REALTIME, &value) == 0) return true;
    return Fail(error, std::string("clock_settime: ") + std::strerror(errno));
#endif
}

}  // namespace horvane
