#pragma once
// Locale-aware date conversion in the user's short date format, in plain C++.
// The program hands in the pattern Qt reports for the system locale
// (QLocale::dateFormat(QLocale::ShortFormat), UTF-8); tests pass any pattern.
//
// Dates are written with ASCII digits, a four-digit year, the pattern's field
// order and its first separator, where that is "/", "-" or "." ("/" else):
// "yyyy. MM. dd." writes "2009.10.14", "d MMM yyyy" writes "14/10/2009".
// Reading takes three ASCII-digit fields in the order that the format's own
// rendering of 14 October 2009 shows (see SampleDateOrder), which is the
// pattern's order. So every date written reads back, and an anchor text
// adapted to that rendering reads back as the date it names, whatever
// literal text, direction marks or two-digit years the pattern has.

#include <optional>
#include <string>
#include <string_view>

#include "zones/classic/date_time.h"

namespace horvane {

enum class DateOrder { MonthDayYear, DayMonthYear, YearMonthDay };

// 14 October 2009: the date whose rendering reveals a short date format.
DateTime ShortDateSample();

// Field order shown by a rendering of ShortDateSample(): day first for
// "14/10/2009", "14-10-2009", "14.10.2009", year first for "2009/10/14",
// "2009-10-14", "2009.10.14", month first for anything else.
DateOrder SampleDateOrder(std::string_view renderedSample);

class ShortDateFormat {
public:
    // `pattern` uses Qt's letters: d/dd day, M/MM month (MMM, MMMM: names),
    // yy/yyyy year, text in single quotes taken literally. Field orders other
    // than day/month/year and year/month/day count as month/day/year.
    explicit ShortDateFormat(std::string_view pattern);

    // The calendar date of `date` (time of day ignored), e.g. "14.10.2009".
    std::string formatDate(DateTime date) const;

    // Three ASCII-digit fields separated by non-digits, in readingOrder().
    // Years of one or two digits pivot: 0..29 -> 2000s, 30..99 -> 1900s.
    // Returns nothing for any other text or an impossible date (31 February).
    std::optional<DateTime> readDate(std::string_view text) const;

    DateOrder readingOrder() const { return readingOrder_; }

private:
    enum class Field { Day, Month, Year };

    Field fields_[3] = {Field::Month, Field::Day, Field::Year};
    bool padDay_ = false;
    bool padMonth_ = false;
    char separator_ = '/';
    DateOrder readingOrder_ = DateOrder::MonthDayYear;
};

// The long English form "September 30, 2009" (full month name, any letter
// case, comma optional), independent of the locale.
std::optional<DateTime> ReadLongEnglishDate(std::string_view text);

}  // namespace horvane
