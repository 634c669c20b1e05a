/*
 * Defines each of the eight rules as a table entry: a start and an end anchor, a step to the
 * switch weekday, and extra days. InSeason writes each anchor text for the date's year, adapts it
 * with ConvDate and reads it back through the user's format (or as a long English date for NZ). It
 * then moves the anchor to the switch day and compares calendar-day differences. If either anchor
 * cannot be read, the date counts as standard time.
 */
#include "zones/classic/dst_rules.h"

#include <optional>
#include <string>
#include <string_view>

#include "zones/classic/conv_date.h"

namespace horvane {

namespace {

// How an anchor day moves to the day the clocks change.
enum class Step { None, BackToSunday, OnToSunday, OnToSaturday };

// The prefix joined with the year forms a text such as "3/31/2009".
struct Switch {
    std::string_view anchorPrefix;  // the year follows
    Step step;
    int extraDays;
};

struct Rule {
    bool longEnglishAnchors;  // read as written, without ConvDate
    Switch start;
    Switch end;
    // The season starts in one year and ends in the next: a date is summer
    // time on or after this year's start, or before this year's end.
    bool crossesYear;
};

// The 31st of March or October, moved back to its Sunday, is the last Sunday of that month.
constexpr Rule kEU{
    false, {"3/31/", Step::BackToSunday, 0}, {"10/31/", Step::BackToSunday, 0}, false};
// The first Sunday on or after 1 March, plus 7 days, is the second Sunday; a Sunday 1 March stays
// put and becomes 8 March.
constexpr Rule kUS{false, {"3/1/", Step::OnToSunday, 7}, {"11/1/", Step::OnToSunday, 0}, false};
constexpr Rule kAU{false, {"10/1/", Step::OnToSunday, 0}, {"4/1/", Step::OnToSunday, 0}, true};
constexpr Rule kNZ{
    true, {"September 30, ", Step::BackToSunday, 0}, {"April 1, ", Step::OnToSunday, 0}, true};
// The first Saturday on or after the 1st, plus 7 days, is the second Saturday.
constexpr Rule kCL{false, {"10/1/", Step::OnToSaturday, 7}, {"3/1/", Step::OnToSaturday, 7}, true};
// The first Sunday on or after the 1st, plus 14 days, is the third Sunday.
constexpr Rule kBR{false, {"10/1/", Step::OnToSunday, 14}, {"2/1/", Step::OnToSunday, 14}, true};
// Fixed days with no step. Because the end day is already standard time, summer runs through 29
// September.
constexpr Rule kEG{false, {"4/30/", Step::None, 0}, {"9/30/", Step::None, 0}, false};
constexpr Rule kNAM{false, {"9/1/", Step::OnToSunday, 0}, {"4/1/", Step::OnToSunday, 0}, true};

std::optional<DateTime> ReadAnchor(const Rule& rule, std::string_view prefix, int year,
                                   const ShortDateFormat& fmt) {
    const std::string text = std::string{prefix} + std::to_string(year);
    // NZ anchors such as "September 30, 2009" bypass ConvDate and the user's format.
    if (rule.longEnglishAnchors) return ReadLongEnglishDate(text);
    return fmt.readDate(ConvDate(text, fmt));
}

std::optional<DateTime> SwitchDay(const Rule& rule, const Switch& sw, int year,
                                  const ShortDateFormat& fmt) {
    const std::optional<DateTime> anchor = ReadAnchor(rule, sw.anchorPrefix, year, fmt);
    if (!anchor) return std::nullopt;
    const int w = Weekday(*anchor);  // Sunday = 1
    int move = 0;
    switch (sw.step) {
        case Step::None:
            break;
        case Step::BackToSunday:
            // Example: 31 March 2009 is a Tuesday (w = 3), so the move is -2 and the switch falls
            // on 29 March.
            move = -(w - 1);
            break;
        case Step::OnToSunday:
            // A Monday (w = 2) moves 6 days and a Saturday 1 day.
            move = (8 - w) % 7;  // a Sunday anchor stays
            break;
        case Step::OnToSaturday:
            // A Saturday anchor (w = 7) stays put; a Sunday (w = 1) moves 6 days.
            move = 7 - w;
            break;
    }
    return AddDays(*anchor, move + sw.extraDays);
}

bool InSeason(const Rule& rule, DateTime dDate, const ShortDateFormat& fmt) {
    const int y = Year(dDate);
    // Year 1899 is the epoch year of a time-only value. Years below 100 or above 9999 cannot be
    // written as the four-digit anchor year.
    if (y == 1899 || y < 100 || y > 9999) return false;
    const std::optional<DateTime> start = SwitchDay(rule, rule.start, y, fmt);
    const std::optional<DateTime> end = SwitchDay(rule, rule.end, y, fmt);
    if (!start || !end) return false;
    // dS <= 0 means on or after the start day; dE > 0 means before the end day.
    const long long dS = DayDiff(dDate, *start);
    const long long dE = DayDiff(dDate, *end);
    // Both anchors use the date's own year. Under AU, 15 January is before this year's April end
    // and 15 November is after this year's October start, so both are summer.
    if (rule.crossesYear) return dS <= 0 || dE > 0;
    return dS <= 0 && dE > 0;
}

}  // namespace

bool IsDST_EU(DateTime dDate, const ShortDateFormat& fmt) {
    return InSeason(kEU, dDate, fmt);
}
bool IsDST_US(DateTime dDate, const ShortDateFormat& fmt) {
    return InSeason(kUS, dDate, fmt);
}
bool IsDST_AU(DateTime dDate, const ShortDateFormat& fmt) {
    return InSeason(kAU, dDate, fmt);
}
bool IsDST_NZ(DateTime dDate, const ShortDateFormat& fmt) {
    return InSeason(kNZ, dDate, fmt);
}
bool IsDST_CL(DateTime dDate, const ShortDateFormat& fmt) {
    return InSeason(kCL, dDate, fmt);
}
bool IsDST_BR(DateTime dDate, const ShortDateFormat& fmt) {
    return InSeason(kBR, dDate, fmt);
}
bool IsDST_EG(DateTime dDate, const ShortDateFormat& fmt) {
    return InSeason(kEG, dDate, fmt);
}
bool IsDST_NAM(DateTime dDate, const ShortDateFormat& fmt) {
    return InSeason(kNAM, dDate, fmt);
}

bool IsDst(DstRule rule, DateTime dDate, const ShortDateFormat& fmt) {
    switch (rule) {
        case DstRule::None:
            return false;
        case DstRule::EU:
            return IsDST_EU(dDate, fmt);
        case DstRule::US:
            return IsDST_US(dDate, fmt);
        case DstRule::AU:
            return IsDST_AU(dDate, fmt);
        case DstRule::NZ:
            return IsDST_NZ(dDate, fmt);
        case DstRule::CL:
            return IsDST_CL(dDate, fmt);
        case DstRule::BR:
            return IsDST_BR(dDate, fmt);
        case DstRule::EG:
            return IsDST_EG(dDate, fmt);
        case DstRule::NAM:
            return IsDST_NAM(dDate, fmt);
    }
    // Reached only for values outside the named enumerators.
    return false;
}

}  // namespace horvane
