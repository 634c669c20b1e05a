#include "net/time_page.h"

#include <string>

namespace horvane {

namespace {

using namespace std::chrono;

constexpr std::size_t kTimeOffset = 12;  // from the "B" of the marker
constexpr std::size_t kTimeLength = 8;   // "hh:mm:ss"
constexpr microseconds kPageResolution = seconds{1};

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

UtcInstant NearestInstantAt(const TimeOfDay& utc, UtcInstant pcNow) {
    const sys_days day = floor<days>(pcNow);
    UtcInstant candidate = day + hours{utc.hour} + minutes{utc.minute} + seconds{utc.second};
    // candidate - pcNow lies in (-24 h, +24 h); bring it into (-12 h, +12 h].
    if (candidate - pcNow > hours{12}) candidate -= days{1};
    if (candidate - pcNow <= -hours{12}) candidate += days{1};
    return candidate;
}

UtcInstant TrueTimeOnPage(const TimeOfDay& pageUtc, UtcInstant pcNow, microseconds roundTrip) {
    return NearestInstantAt(pageUtc, pcNow) + kPageResolution / 2 + roundTrip / 2;
}

}  // namespace horvane
