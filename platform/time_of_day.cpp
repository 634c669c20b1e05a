/*
 * Writes a TimeOfDay in one of four styles and reads one back strictly from "h:mm:ss" text.
 */
#include "platform/time_of_day.h"

namespace horvane {

namespace {

// Expects 0..99, so 7 gives "07".
void AppendTwoDigits(std::string& text, int n) {
    text += static_cast<char>('0' + n / 10);
    text += static_cast<char>('0' + n % 10);
}

}  // namespace

std::string TimeText(const TimeOfDay& time, TimeStyle style) {
    std::string text;
    text.reserve(8);
    switch (style) {
        case TimeStyle::Hours24:
        case TimeStyle::HoursMinutes:
            AppendTwoDigits(text, time.hour);
            break;
        case TimeStyle::Hours24Unpadded:
            text += std::to_string(time.hour);
            break;
        case TimeStyle::Hours12:
            // Hours 0 and 12 become 12, and other hours become the hour mod 12: 13 gives 1, 0
            // gives 12.
            text += std::to_string(time.hour % 12 == 0 ? 12 : time.hour % 12);
            break;
    }
    text += ':';
    AppendTwoDigits(text, time.minute);
    if (style == TimeStyle::HoursMinutes) return text;
    text += ':';
    AppendTwoDigits(text, time.second);
    return text;
}

bool ParseTimeOfDay(std::string_view text, TimeOfDay& out) {
    int fields[3] = {0, 0, 0};
    std::size_t pos = 0;
    for (int f = 0; f < 3; ++f) {
        if (f > 0) {
            if (pos >= text.size() || text[pos] != ':') return false;
            ++pos;
        }
        const std::size_t start = pos;
        // Takes at most two digits per field, so "123:00:00" reads hour 12 and then fails where it
        // needs a colon but finds 3.
        while (pos < text.size() && pos - start < 2 && text[pos] >= '0' && text[pos] <= '9') {
            fields[f] = fields[f] * 10 + (text[pos] - '0');
            ++pos;
        }
        // Hours may have one digit; minutes and seconds always two.
        const std::size_t digits = pos - start;
        if (digits == 0 || (f > 0 && digits != 2)) return false;
    }
    if (pos != text.size()) return false;
    // Ranges are checked only after the whole text has matched: "24:00:00" is well formed but
    // rejected here.
    if (fields[0] > 23 || fields[1] > 59 || fields[2] > 59) return false;
    out = TimeOfDay{fields[0], fields[1], fields[2]};
    return true;
}

}  // namespace horvane
