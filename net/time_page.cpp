#include "time_page.h"

#include <string>

namespace horvane {

namespace {

constexpr std::size_t kTimeOffset = 12;  // from the "B" of the marker
constexpr std::size_t kTimeLength = 8;   // "hh:mm:ss"

}  // namespace

std::optional<TimeOfDay> ReadUtcTimeOfDay(std::string_view page) {
    // The page's code page has one byte per character and leaves digits and
    // colons as they are, so the bytes can be cut and read without decoding.
    const std::size_t marker = page.find("BR");
    if (marker == std::string_view::npos) return std::nullopt;
    const std::size_t start = marker + kTimeOffset;
    if (start > page.size()) return std::nullopt;
    TimeOfDay utc;
    if (!ParseTimeOfDay(page.substr(start, kTimeLength), utc)) return std::nullopt;
    return utc;
}

TimeOfDay ToLocalTimeOfDay(const TimeOfDay& utc, int UTCBias) {
    return TimeOf(AddMinutes(TimeSerial(utc.hour, utc.minute, utc.second), -UTCBias));
}

}  // namespace horvane
