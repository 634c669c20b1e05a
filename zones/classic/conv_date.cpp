/*
 * Reorders a month/day/year text for the user's short date format, judging the format only by how
 * it renders the fixed sample date.
 */
#include "zones/classic/conv_date.h"

#include <algorithm>

namespace horvane {

std::string ConvDate(std::string_view dt, std::string_view renderedSample) {
    std::string t{dt};
    // All three accepted separators become "/", so the parts can be split at a single character.
    std::replace(t.begin(), t.end(), '-', '/');
    std::replace(t.begin(), t.end(), '.', '/');

    // The first character below "0"; unsigned, so UTF-8 bytes never count.
    const auto sep = std::find_if(renderedSample.begin(), renderedSample.end(), [](char c) {
        return static_cast<unsigned char>(c) < static_cast<unsigned char>('0');
    });
    const DateOrder order = SampleDateOrder(renderedSample);
    const std::size_t p1 = t.find('/');
    const std::size_t p2 = p1 == std::string::npos ? p1 : t.find('/', p1 + 1);
    // Month-first samples, and texts with fewer than two separators, come back with only their
    // separators normalised: "3-31-2009" gives "3/31/2009".
    if (order == DateOrder::MonthDayYear || p2 == std::string::npos) return t;

    const std::string month = t.substr(0, p1);
    const std::string day = t.substr(p1 + 1, p2 - p1 - 1);
    const std::string year = t.substr(p2 + 1);
    const std::string s(1, *sep);  // recognised samples always contain one
    // "3/31/2009" with sample "14.10.2009" gives "31.3.2009"; with "2009-10-14" it gives
    // "2009-3-31".
    if (order == DateOrder::DayMonthYear) return day + s + month + s + year;
    return year + s + month + s + day;
}

std::string ConvDate(std::string_view dt, const ShortDateFormat& fmt) {
    // Renders the sample through `fmt` anew on each call.
    return ConvDate(dt, fmt.formatDate(ShortDateSample()));
}

}  // namespace horvane
