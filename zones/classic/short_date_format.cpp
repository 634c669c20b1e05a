/*
 * Models the user's short date format as three ordered numeric fields, two padding flags and a
 * separator, all parsed from a pattern. formatDate writes dates in that field order. The
 * constructor renders the fixed sample date and classifies it with SampleDateOrder, and readDate
 * uses that classification to assign its three digit runs. Only day-first and year-first orders
 * survive the constructor; every other order falls back to month/day/year. ReadLongEnglishDate
 * parses "Month day, year" texts without using any format.
 */
#include "zones/classic/short_date_format.h"

#include <array>
#include <chrono>
#include <cstdio>
#include <vector>

namespace horvane {

namespace {

using namespace std::chrono;

bool IsAsciiDigit(char c) {
    return c >= '0' && c <= '9';
}

bool IsAsciiLetter(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

char AsciiLower(char c) {
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

// The separators a rendered sample can be recognised by (SampleDateOrder).
bool IsPlainSeparator(char c) {
    return c == '/' || c == '-' || c == '.';
}

// Assumes ASCII digits only; callers pass at most four of them.
int Digits(std::string_view text) {
    int value = 0;
    for (const char c : text) value = value * 10 + (c - '0');
    return value;
}

// Years of one or two digits as a user types them; longer years are literal.
std::optional<int> YearFromDigits(std::string_view digits) {
    if (digits.empty() || digits.size() > 4) return std::nullopt;
    const int value = Digits(digits);
    if (digits.size() > 2) return value;
    // "09" gives 2009 and "75" gives 1975; years of three or four digits are taken as written.
    return value < 30 ? 2000 + value : 1900 + value;
}

std::optional<DateTime> MakeDate(int y, int m, int d) {
    const year_month_day ymd{year{y}, month{static_cast<unsigned>(m)},
                             day{static_cast<unsigned>(d)}};
    // ok() rejects month 0 or 13, 31 April, and 29 February in non-leap years, which DateSerial
    // would otherwise roll over.
    if (!ymd.ok()) return std::nullopt;
    return DateSerial(y, static_cast<unsigned>(m), static_cast<unsigned>(d));
}

// Returns the maximal runs of ASCII digits: "31.3.2009" gives "31", "3" and "2009".
std::vector<std::string_view> DigitRuns(std::string_view text) {
    std::vector<std::string_view> runs;
    std::size_t i = 0;
    while (i < text.size()) {
        if (!IsAsciiDigit(text[i])) {
            ++i;
            continue;
        }
        const std::size_t start = i;
        while (i < text.size() && IsAsciiDigit(text[i])) ++i;
        runs.push_back(text.substr(start, i - start));
    }
    return runs;
}

}  // namespace

// 14 October 2009 has a day above 12 and a month of two digits, so its rendering shows which field
// comes first.
DateTime ShortDateSample() {
    return DateSerial(2009, 10, 14);
}

// Only exact matches count. The fixed sample has two-digit day and month and a four-digit year, so
// padding flags do not change the match; the separator must be "/", "-" or ".".
DateOrder SampleDateOrder(std::string_view renderedSample) {
    constexpr std::array<std::string_view, 3> kDayFirst = {"14/10/2009", "14-10-2009",
                                                           "14.10.2009"};
    constexpr std::array<std::string_view, 3> kYearFirst = {"2009/10/14", "2009-10-14",
                                                            "2009.10.14"};
    for (const auto sample : kDayFirst) {
        if (renderedSample == sample) return DateOrder::DayMonthYear;
    }
    for (const auto sample : kYearFirst) {
        if (renderedSample == sample) return DateOrder::YearMonthDay;
    }
    return DateOrder::MonthDayYear;
}

// Quotes toggle literal text. A doubled quote is a literal quote, and it is kept in the gap text
// only after the first field.
ShortDateFormat::ShortDateFormat(std::string_view pattern) {
    int found = 0;
    bool seen[3] = {false, false, false};
    std::string firstGap;  // literal text between the first and second field
    bool quoted = false;
    std::size_t i = 0;
    while (i < pattern.size()) {
        const char c = pattern[i];
        if (c == '\'') {
            if (i + 1 < pattern.size() && pattern[i + 1] == '\'') {
                if (found == 1) firstGap += '\'';
                i += 2;
            } else {
                quoted = !quoted;
                ++i;
            }
            continue;
        }
        // Measures the run of one repeated letter: "dd" is 2, "yyyy" is 4.
        std::size_t run = 1;
        while (i + run < pattern.size() && pattern[i + run] == c) ++run;
        std::optional<Field> field;
        if (!quoted && c == 'd' && run <= 2) field = Field::Day;  // ddd, dddd: weekday names
        if (!quoted && c == 'M') field = Field::Month;
        if (!quoted && c == 'y') field = Field::Year;
        const auto slot = field ? static_cast<int>(*field) : 0;
        // Only the first occurrence of each field counts; a repeat is treated like literal text.
        if (field && !seen[slot] && found < 3) {
            seen[slot] = true;
            fields_[found++] = *field;
            // The day is padded only for exactly "dd"; the month is padded for "MM" and longer,
            // and is still written as a number.
            if (*field == Field::Day) padDay_ = run == 2;
            if (*field == Field::Month) padMonth_ = run >= 2;
        } else if (found == 1) {
            firstGap.append(pattern.substr(i, run));
        }
        i += run;
    }
    // A pattern lacking a field still writes all three, the missing ones last.
    for (const Field missing : {Field::Month, Field::Day, Field::Year}) {
        if (!seen[static_cast<int>(missing)]) fields_[found++] = missing;
    }
    // Only day/month/year and year/month/day are recognised from a sample;
    // orders no locale uses write and read month/day/year.
    const bool dayFirst = fields_[0] == Field::Day && fields_[1] == Field::Month;
    const bool yearFirst = fields_[0] == Field::Year && fields_[1] == Field::Month;
    if (!dayFirst && !yearFirst) {
        // For example, "M/d/yyyy" or "yyyy/dd/MM" both become month/day/year.
        fields_[0] = Field::Month, fields_[1] = Field::Day, fields_[2] = Field::Year;
    }
    // Takes the first "/", "-" or "." in the gap; if there is none, separator_ keeps its initial
    // value.
    for (const char c : firstGap) {
        if (IsPlainSeparator(c)) {
            separator_ = c;
            break;
        }
    }
    // Writing and reading agree with the date text adaptation by construction.
    readingOrder_ = SampleDateOrder(formatDate(ShortDateSample()));
}

std::string ShortDateFormat::formatDate(DateTime date) const {
    const year_month_day ymd = CivilDate(date);
    std::string text;
    for (int f = 0; f < 3; ++f) {
        char buf[16];
        switch (fields_[f]) {
            case Field::Day:
                std::snprintf(buf, sizeof buf, padDay_ ? "%02u" : "%u",
                              static_cast<unsigned>(ymd.day()));
                break;
            case Field::Month:
                std::snprintf(buf, sizeof buf, padMonth_ ? "%02u" : "%u",
                              static_cast<unsigned>(ymd.month()));
                break;
            case Field::Year:
                // The year is always written with at least four digits, whatever the count of "y",
                // so "d.M.yy" also renders the sample as "14.10.2009".
                std::snprintf(buf, sizeof buf, "%04d", static_cast<int>(ymd.year()));
                break;
        }
        if (f > 0) text += separator_;
        text += buf;
    }
    return text;
}

std::optional<DateTime> ShortDateFormat::readDate(std::string_view text) const {
    const std::vector<std::string_view> runs = DigitRuns(text);
    // Any characters other than digits just separate the runs, so "31/3/2009" and "31. 3. 2009"
    // read alike.
    if (runs.size() != 3) return std::nullopt;
    std::string_view d, m, y;
    switch (readingOrder_) {
        case DateOrder::MonthDayYear:
            m = runs[0], d = runs[1], y = runs[2];
            break;
        case DateOrder::DayMonthYear:
            d = runs[0], m = runs[1], y = runs[2];
            break;
        case DateOrder::YearMonthDay:
            y = runs[0], m = runs[1], d = runs[2];
            break;
    }
    const std::optional<int> fullYear = YearFromDigits(y);
    // Day and month must have at most two digits; the year one to four.
    if (!fullYear || d.size() > 2 || m.size() > 2) return std::nullopt;
    return MakeDate(*fullYear, Digits(m), Digits(d));
}

// Accepts optional leading blanks, a full English month name in any letter case, blanks, a one- or
// two-digit day, then a comma, blanks or both, the year, and trailing blanks. "September 30, 2009"
// gives 30 September 2009.
std::optional<DateTime> ReadLongEnglishDate(std::string_view text) {
    constexpr std::array<std::string_view, 12> kMonths = {
        "january", "february", "march",     "april",   "may",      "june",
        "july",    "august",   "september", "october", "november", "december"};
    std::size_t i = 0;
    const auto skipBlanks = [&] {
        const std::size_t start = i;
        while (i < text.size() && text[i] == ' ') ++i;
        return i - start;
    };
    const auto takeWhile = [&](bool (*pred)(char)) {
        const std::size_t start = i;
        while (i < text.size() && pred(text[i])) ++i;
        return text.substr(start, i - start);
    };

    skipBlanks();
    const std::string_view name = takeWhile(IsAsciiLetter);
    int monthNumber = 0;
    for (std::size_t k = 0; k < kMonths.size(); ++k) {
        bool same = name.size() == kMonths[k].size();
        for (std::size_t c = 0; same && c < name.size(); ++c) {
            same = AsciiLower(name[c]) == kMonths[k][c];
        }
        // The whole word must match, so "Sept" finds no month.
        if (same) monthNumber = static_cast<int>(k) + 1;
    }
    if (monthNumber == 0 || skipBlanks() == 0) return std::nullopt;

    const std::string_view dayDigits = takeWhile(IsAsciiDigit);
    if (dayDigits.empty() || dayDigits.size() > 2) return std::nullopt;
    const bool comma = i < text.size() && text[i] == ',';
    if (comma) ++i;
    // The day and year must be separated: "April 1,2009" passes because of its comma.
    if (skipBlanks() == 0 && !comma) return std::nullopt;

    const std::optional<int> fullYear = YearFromDigits(takeWhile(IsAsciiDigit));
    skipBlanks();
    // Any text left after the year and its trailing blanks rejects the whole date.
    if (!fullYear || i != text.size()) return std::nullopt;
    // MakeDate rejects days the month lacks, such as "February 30, 2009".
    return MakeDate(*fullYear, monthNumber, Digits(dayDigits));
}

}  // namespace horvane
