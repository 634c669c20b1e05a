/*
 * Reads and writes the "hh:mm" working-hours settings and tests a place's local time against them:
 * TimeOfDayFromText feeds WorkingHoursFromSettings, whose hours IsWorkingTime checks.
 */
#include "zones/working_hours.h"

namespace horvane {

namespace {

using namespace std::chrono;

bool IsWeekday(local_days day) {
    const weekday wd{day};
    return wd != Saturday && wd != Sunday;
}

int Digits(QStringView text) {
    int value = 0;
    for (const QChar c : text) {
        // Any non-digit gives -1, which callers reject; the format check before it bounds the text
        // to two digits.
        if (c < u'0' || c > u'9') return -1;
        value = value * 10 + (c.unicode() - u'0');
    }
    return value;
}

}  // namespace

std::optional<minutes> TimeOfDayFromText(QStringView text) {
    text = text.trimmed();
    const qsizetype colon = text.indexOf(u':');
    // The colon sits at index 1 or 2 with exactly two digits after it: "9:00" passes, "9:0" and
    // "123:00" do not.
    if (colon < 1 || colon > 2 || text.size() != colon + 3) return std::nullopt;
    const int hour = Digits(text.first(colon));
    const int minute = Digits(text.sliced(colon + 1));
    if (hour < 0 || minute < 0 || minute > 59 || hour > 24 || (hour == 24 && minute != 0)) {
        return std::nullopt;
    }
    return hours(hour) + minutes(minute);
}

QString TimeOfDayText(minutes sinceMidnight) {
    // 570 gives "09:30"; 1440, the end written "24:00", gives "24:00" again.
    const auto count = static_cast<int>(sinceMidnight.count());
    return QStringLiteral("%1:%2")
        .arg(count / 60, 2, 10, QLatin1Char('0'))
        .arg(count % 60, 2, 10, QLatin1Char('0'));
}

WorkingHours WorkingHoursFromSettings(QStringView start, QStringView end) {
    WorkingHours hours;
    hours.start = TimeOfDayFromText(start).value_or(hours.start);
    hours.end = TimeOfDayFromText(end).value_or(hours.end);
    return hours;
}

bool IsWorkingTime(local_seconds local, const WorkingHours& hours) {
    const local_days day = floor<days>(local);
    const auto sinceMidnight = local - day;
    if (hours.start == hours.end) return false;
    // Same-day hours need a weekday; otherwise, with 22:00 to 06:00, Saturday 03:00 counts through
    // Friday while Monday 03:00 does not, since Sunday is no weekday.
    if (hours.start < hours.end) {
        return IsWeekday(day) && sinceMidnight >= hours.start && sinceMidnight < hours.end;
    }
    // Past midnight: the evening of a weekday, or the small hours after one.
    return (IsWeekday(day) && sinceMidnight >= hours.start) ||
           (IsWeekday(day - days(1)) && sinceMidnight < hours.end);
}

}  // namespace horvane
