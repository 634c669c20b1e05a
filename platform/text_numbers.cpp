/*
 * Reads numbers from text with the standard parsers: strictly for whole numbers, loosely for a
 * leading decimal.
 */
#include "text_numbers.h"

#include <charconv>
#include <cmath>
#include <string>

namespace horvane {

std::optional<long long> ParseWholeNumber(std::string_view text) {
    // from_chars takes no plus sign, so "+570" is trimmed to "570". Overflow or trailing text such
    // as "12a" gives nullopt.
    if (!text.empty() && text.front() == '+') text.remove_prefix(1);
    long long value = 0;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (ec != std::errc{} || end != text.data() + text.size() || text.empty()) return std::nullopt;
    return value;
}

double LeadingNumber(std::string_view text) {
    std::size_t i = 0;
    while (i < text.size() && (text[i] == ' ' || text[i] == '\t')) ++i;
    std::string number;
    if (i < text.size() && (text[i] == '-' || text[i] == '+')) number += text[i++];
    bool point = false;
    bool digits = false;
    for (; i < text.size(); ++i) {
        const char c = text[i];
        if (c >= '0' && c <= '9') {
            digits = true;
        } else if (c == '.' && !point) {
            point = true;
        } else {
            break;
        }
        number += c;
    }
    if (!digits) return 0.0;
    return std::strtod(number.c_str(), nullptr);
}

// nearbyint follows the current rounding mode, which is to nearest with halves to even by default:
// 2.5 gives 2, 3.5 gives 4.
long long RoundHalfEven(double value) { return static_cast<long long>(std::nearbyint(value)); }

}  // namespace horvane
