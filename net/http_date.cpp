/*
 * Reads an HTTP Date value by trying three strict readers in turn, each walking a fresh Cursor
 * from left to right. Each reader matches exact text with no whitespace skipping, so any stray
 * character fails that form. The first form that matches the whole value fills Fields.
 * ReadHttpDate then rejects impossible dates, out-of-range times and a weekday that disagrees with
 * the date before it turns the fields into seconds.
 */
#include "net/http_date.h"

#include <array>

namespace horvane {

namespace {

using namespace std::chrono;

constexpr std::array<std::string_view, 12> kMonths = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                                      "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
// Sunday comes first so that an index here equals weekday::c_encoding() in ReadHttpDate.
constexpr std::array<std::string_view, 7> kDays = {"Sun", "Mon", "Tue", "Wed", "Thu", "Fri", "Sat"};
constexpr std::array<std::string_view, 7> kLongDays = {"Sunday",   "Monday", "Tuesday", "Wednesday",
                                                       "Thursday", "Friday", "Saturday"};

// Reads the value from left to right; any mismatch makes the reading fail.
class Cursor {
  public:
    explicit Cursor(std::string_view text) : rest_(text) {}

    // Case-sensitive: "sun" or "GMT " with a trailing space does not match.
    bool literal(std::string_view expected) {
        if (!rest_.starts_with(expected)) return false;
        rest_.remove_prefix(expected.size());
        return true;
    }
    // Exactly `count` digits.
    bool digits(int count, int& value) {
        // Checked first so that a value cut short fails instead of reading past its end.
        if (rest_.size() < static_cast<std::size_t>(count)) return false;
        value = 0;
        for (int i = 0; i < count; ++i) {
            const char c = rest_[i];
            if (c < '0' || c > '9') return false;
            value = value * 10 + (c - '0');
        }
        rest_.remove_prefix(count);
        return true;
    }
    template <std::size_t N>
    bool oneOf(const std::array<std::string_view, N>& names, int& index) {
        // The first name that is a prefix of the rest wins; within each of these arrays no name is
        // a prefix of another, so the order of the names does not change the result.
        for (std::size_t i = 0; i < N; ++i) {
            if (literal(names[i])) {
                index = static_cast<int>(i);
                return true;
            }
        }
        return false;
    }
    bool time(int& h, int& m, int& s) {
        return digits(2, h) && literal(":") && digits(2, m) && literal(":") && digits(2, s);
    }
    bool atEnd() const { return rest_.empty(); }

  private:
    std::string_view rest_;
};

struct Fields {
    int weekday = 0;
    int day = 0;
    int month = 0;  // 0-based
    int year = 0;
    int hour = 0, minute = 0, second = 0;
};

// "Sun, 06 Nov 1994 08:49:37 GMT"
bool ReadPreferred(std::string_view value, Fields& f) {
    Cursor c(value);
    return c.oneOf(kDays, f.weekday) && c.literal(", ") && c.digits(2, f.day) && c.literal(" ") &&
           c.oneOf(kMonths, f.month) && c.literal(" ") && c.digits(4, f.year) && c.literal(" ") &&
           c.time(f.hour, f.minute, f.second) && c.literal(" GMT") && c.atEnd();
}

// "Sunday, 06-Nov-94 08:49:37 GMT"
bool ReadRfc850(std::string_view value, Fields& f) {
    Cursor c(value);
    int shortYear = 0;
    if (!(c.oneOf(kLongDays, f.weekday) && c.literal(", ") && c.digits(2, f.day) &&
          c.literal("-") && c.oneOf(kMonths, f.month) && c.literal("-") && c.digits(2, shortYear) &&
          c.literal(" ") && c.time(f.hour, f.minute, f.second) && c.literal(" GMT") && c.atEnd())) {
        return false;
    }
    // Two digits: the century nearest to now, as long as this code runs before 2070.
    f.year = shortYear + (shortYear < 70 ? 2000 : 1900);
    return true;
}

// "Sun Nov  6 08:49:37 1994"
bool ReadAsctime(std::string_view value, Fields& f) {
    Cursor c(value);
    if (!(c.oneOf(kDays, f.weekday) && c.literal(" ") && c.oneOf(kMonths, f.month) &&
          c.literal(" "))) {
        return false;
    }
    // asctime pads a one-digit day with a space: after the month's space, "Nov  6" has a second
    // space and then one digit, while "Nov 16" has two digits.
    const bool day = c.literal(" ") ? c.digits(1, f.day) : c.digits(2, f.day);
    return day && c.literal(" ") && c.time(f.hour, f.minute, f.second) && c.literal(" ") &&
           c.digits(4, f.year) && c.atEnd();
}

}  // namespace

std::optional<sys_seconds> ReadHttpDate(std::string_view value) {
    Fields f;
    // All three readers share f; whichever one succeeds has set every field, so anything left by a
    // failed reader is overwritten.
    if (!ReadPreferred(value, f) && !ReadRfc850(value, f) && !ReadAsctime(value, f)) {
        return std::nullopt;
    }
    // Fields holds the month 0-based, hence the +1. ok() rejects days such as 31 Apr or 29 Feb
    // 1900.
    const year_month_day date{year{f.year}, month{static_cast<unsigned>(f.month + 1)},
                              day{static_cast<unsigned>(f.day)}};
    // 60 would be a leap second; the clock cannot be set to one.
    if (!date.ok() || f.hour > 23 || f.minute > 59 || f.second > 59) return std::nullopt;
    const sys_days days{date};
    // The named weekday must agree with the date: "Mon, 06 Nov 1994 …" is rejected because that
    // date was a Sunday.
    if (weekday{days}.c_encoding() != static_cast<unsigned>(f.weekday)) return std::nullopt;
    return days + hours{f.hour} + minutes{f.minute} + seconds{f.second};
}

}  // namespace horvane
