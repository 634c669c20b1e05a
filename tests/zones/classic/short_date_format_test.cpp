/*
 * Tests ShortDateFormat, which turns a locale's short date pattern into a writer of all-digit
 * dates and a reader of three numeric fields. It also tests SampleDateOrder and
 * ReadLongEnglishDate. Writing keeps the pattern's field order and padding, uses a four-digit
 * year, and puts one separator taken from the pattern between the fields. readingOrder is derived
 * from the written sample, so each table row fixes pattern, sample and order together. Reading is
 * checked for the year pivot, for refusal of impossible or malformed text, and for a round trip of
 * every day from 1990 to 2040 through each pattern.
 */
#include "zones/classic/short_date_format.h"

#include <gtest/gtest.h>

#include <chrono>
#include <optional>

namespace horvane {
namespace {

// The short formats Qt reports for the locales of the platform notes, and
// plain ASCII renderings of 14 October 2009 (1 March 2009 shows the padding).
TEST(ShortDateFormat, WritesOrderAndFirstSeparatorWithFourDigitYears) {
    // firstOfMarch has both day and month below 10, so it shows whether the pattern pads them:
    // "dd" writes "01", while "d" writes "1".
    struct Case {
        const char* pattern;
        const char* sample;
        const char* firstOfMarch;
        DateOrder order;
    };
    // "yy" patterns still write four digits, for example "M/d/yy" gives "10/14/2009", so text
    // written by a format never reaches the pivot when read back. Only the first separator is
    // used, so "yyyy. MM. dd." writes "2009.10.14", dropping the spaces and the trailing dot.
    const Case cases[] = {
        {"M/d/yy", "10/14/2009", "3/1/2009", DateOrder::MonthDayYear},           // en_US
        {"dd/MM/yyyy", "14/10/2009", "01/03/2009", DateOrder::DayMonthYear},     // en_GB, fr_FR
        {"dd.MM.yy", "14.10.2009", "01.03.2009", DateOrder::DayMonthYear},       // de_DE
        {"dd-MM-yyyy", "14-10-2009", "01-03-2009", DateOrder::DayMonthYear},     // nl_NL
        {"d/M/yy", "14/10/2009", "1/3/2009", DateOrder::DayMonthYear},           // es_ES
        {"yyyy/MM/dd", "2009/10/14", "2009/03/01", DateOrder::YearMonthDay},     // ja_JP
        {"yyyy-MM-dd", "2009-10-14", "2009-03-01", DateOrder::YearMonthDay},     // sv_SE, fr_CA
        {"yyyy. MM. dd.", "2009.10.14", "2009.03.01", DateOrder::YearMonthDay},  // hu_HU
        {"yy. M. d.", "2009.10.14", "2009.3.1", DateOrder::YearMonthDay},        // ko_KR
        {"d.M.yyyy", "14.10.2009", "1.3.2009", DateOrder::DayMonthYear},         // fi_FI
        {"d.MM.yy 'г'.", "14.10.2009", "1.03.2009", DateOrder::DayMonthYear},    // bg_BG
        {"d\u200F/M\u200F/yyyy", "14/10/2009", "1/3/2009", DateOrder::DayMonthYear},  // ar_EG
        {"yyyy/M/d", "2009/10/14", "2009/3/1", DateOrder::YearMonthDay},              // fa_IR
        // Other separators are written as "/", so the sample is recognised
        // and the format reads in its own order.
        {"d MMM yyyy", "14/10/2009", "1/03/2009", DateOrder::DayMonthYear},
        {"dd/MM yyyy", "14/10/2009", "01/03/2009", DateOrder::DayMonthYear},
        // Weekday names and quoted letters are no fields.
        {"dddd, d MMMM yyyy", "14/10/2009", "1/03/2009", DateOrder::DayMonthYear},
        {"d 'de' MMMM 'de' yyyy", "14/10/2009", "1/03/2009", DateOrder::DayMonthYear},
        {"'d'''dd-MM-yyyy", "14-10-2009", "01-03-2009", DateOrder::DayMonthYear},
        // Orders no sample can show count as month first.
        {"yyyy/dd/MM", "10/14/2009", "03/01/2009", DateOrder::MonthDayYear},
        {"dd.yyyy.MM", "10.14.2009", "03.01.2009", DateOrder::MonthDayYear},
        // No separator at all: "/" keeps the fields apart.
        {"yyyyMMdd", "2009/10/14", "2009/03/01", DateOrder::YearMonthDay},
    };
    for (const Case& c : cases) {
        const ShortDateFormat fmt{c.pattern};
        EXPECT_EQ(fmt.formatDate(ShortDateSample()), c.sample) << c.pattern;
        // The 23:59:59 time part is dropped and does not move the written day.
        EXPECT_EQ(fmt.formatDate(MakeDateTime(2009, 3, 1, 23, 59, 59)), c.firstOfMarch)
            << c.pattern;
        EXPECT_EQ(fmt.readingOrder(), c.order) << c.pattern;
    }
}

TEST(ShortDateFormat, SampleOrderRecognisesOnlyThePlainForms) {
    struct Case {
        const char* sample;
        DateOrder order;
    };
    // Only two shapes are recognised: day-month-year or year-month-day, with a four-digit year and
    // a single "/", "-" or "." between fields. A two-digit year, spaces, a trailing dot or empty
    // text all fall back to month first, which is also the genuine order of "10/14/2009".
    const Case cases[] = {
        {"14/10/2009", DateOrder::DayMonthYear},
        {"14-10-2009", DateOrder::DayMonthYear},
        {"14.10.2009", DateOrder::DayMonthYear},
        {"2009/10/14", DateOrder::YearMonthDay},
        {"2009-10-14", DateOrder::YearMonthDay},
        {"2009.10.14", DateOrder::YearMonthDay},
        {"10/14/2009", DateOrder::MonthDayYear},
        {"14/10/09", DateOrder::MonthDayYear},
        {"14. 10. 2009.", DateOrder::MonthDayYear},
        {"14 10 2009", DateOrder::MonthDayYear},
        {"", DateOrder::MonthDayYear},
    };
    for (const Case& c : cases) EXPECT_EQ(SampleDateOrder(c.sample), c.order) << c.sample;
}

TEST(ShortDateFormat, ReadsThreeFieldsInItsOrder) {
    struct Case {
        const char* pattern;
        const char* text;
        std::optional<DateTime> date;
    };
    // Reading splits the text at any run of non-digits and assigns the fields in the pattern's
    // order. So "3/1/2009" is 1 March month-first but 3 January day-first. Years of one or two
    // digits pivot, 0 to 29 becoming 20xx and 30 to 99 becoming 19xx. A four-digit field such as
    // "0209" is taken as written, giving year 209. Text that holds no digits, such as the
    // pattern's own letters, acts as a separator.
    const Case cases[] = {
        {"M/d/yyyy", "3/1/2009", DateSerial(2009, 3, 1)},
        {"dd/MM/yyyy", "3/1/2009", DateSerial(2009, 1, 3)},
        {"dd.MM.yy", "31.3.2009", DateSerial(2009, 3, 31)},
        {"yyyy-MM-dd", "2009-3-31", DateSerial(2009, 3, 31)},
        {"yyyy-MM-dd", "2009/03/31", DateSerial(2009, 3, 31)},  // any non-digits separate
        {"d MMM yyyy", "3/1/2009", DateSerial(2009, 1, 3)},
        {"d.MM.yy 'г'.", "14.10.09 г.", DateSerial(2009, 10, 14)},
        {"yyyy. MM. dd.", "2009. 10. 14.", DateSerial(2009, 10, 14)},
        {"d\u200F/M\u200F/yyyy", "14\u200F/10\u200F/2009", DateSerial(2009, 10, 14)},
        {"yyyy/MM/dd", "0209/3/1", DateSerial(209, 3, 1)},
        // Two-digit years pivot at 30.
        {"dd.MM.yy", "1.3.00", DateSerial(2000, 3, 1)},
        {"dd.MM.yy", "1.3.9", DateSerial(2009, 3, 1)},
        {"dd.MM.yy", "1.3.29", DateSerial(2029, 3, 1)},
        {"dd.MM.yy", "1.3.30", DateSerial(1930, 3, 1)},
        {"dd.MM.yy", "1.3.99", DateSerial(1999, 3, 1)},
        {"dd.MM.yy", "29.2.2008", DateSerial(2008, 2, 29)},
        // Impossible dates are refused, never moved to another day.
        {"dd.MM.yy", "29.2.2009", std::nullopt},
        {"dd.MM.yy", "31.2.2009", std::nullopt},
        {"dd.MM.yy", "1.13.2009", std::nullopt},
        {"dd.MM.yy", "0.1.2009", std::nullopt},
        {"M/d/yyyy", "13/1/2009", std::nullopt},
        // Anything but three fields of sensible length.
        {"dd.MM.yy", "", std::nullopt},
        {"dd.MM.yy", "1.3", std::nullopt},
        {"dd.MM.yy", "1.3.2009.5", std::nullopt},
        {"dd.MM.yy", "14.10.2009 12:00", std::nullopt},
        {"dd.MM.yy", "123.3.2009", std::nullopt},
        {"dd.MM.yy", "1.3.12009", std::nullopt},
        {"dd.MM.yy", "a.b.c", std::nullopt},
        {"d\u200F/M\u200F/yyyy", "\u0661\u0664/\u0661\u0660/\u0662\u0660\u0660\u0669",
         std::nullopt},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ShortDateFormat{c.pattern}.readDate(c.text), c.date)
            << c.pattern << " " << c.text;
    }
}

TEST(ShortDateFormat, EveryWrittenDayReadsBack) {
    using namespace std::chrono;
    // The list includes a pattern with no separator and a year/day/month pattern whose sample
    // falls back to month first. The written text must still read back in whatever order the
    // writer produced.
    const char* patterns[] = {"M/d/yy",    "dd.MM.yy",   "yyyy. MM. dd.", "d\u200F/M\u200F/yyyy",
                              "yy. M. d.", "d MMM yyyy", "yyyyMMdd",      "d.MM.yy 'г'.",
                              "yyyy/dd/MM"};
    for (const char* pattern : patterns) {
        const ShortDateFormat fmt{pattern};
        // This covers 51 years including 13 leap days, so 18628 dates per pattern.
        for (sys_days d = 1990y / January / 1; d <= 2040y / December / 31; d += days{1}) {
            const year_month_day ymd{d};
            const DateTime date =
                DateSerial(static_cast<int>(ymd.year()), static_cast<unsigned>(ymd.month()),
                           static_cast<unsigned>(ymd.day()));
            // ASSERT ends the loops at the first mismatch instead of reporting it for every later
            // day.
            ASSERT_EQ(fmt.readDate(fmt.formatDate(date)), date) << pattern << " " << date;
        }
    }
}

TEST(LongEnglishDate, ReadsMonthNameDayAndYear) {
    struct Case {
        const char* text;
        std::optional<DateTime> date;
    };
    // Accepted: a full English month name in any case, a day, an optional comma and a year, with
    // surrounding spaces ignored and the comma allowed without a following space. A two-digit year
    // pivots, so "09" becomes 2009. Refused: abbreviated names, day-first order, a missing space
    // after the month, trailing text, and missing fields.
    const Case cases[] = {
        {"September 30, 2009", DateSerial(2009, 9, 30)},
        {"April 1, 2010", DateSerial(2010, 4, 1)},
        {"april 1 2010", DateSerial(2010, 4, 1)},
        {"  DECEMBER 31,2010 ", DateSerial(2010, 12, 31)},
        {"February 29, 2008", DateSerial(2008, 2, 29)},
        {"May 5, 09", DateSerial(2009, 5, 5)},
        {"February 29, 2009", std::nullopt},
        {"September 31, 2009", std::nullopt},
        {"Sept 30, 2009", std::nullopt},
        {"30 September 2009", std::nullopt},
        {"September30, 2009", std::nullopt},
        {"September 30, 2009 x", std::nullopt},
        {"September , 2009", std::nullopt},
        {"September 30, ", std::nullopt},
        {"", std::nullopt},
    };
    for (const Case& c : cases) EXPECT_EQ(ReadLongEnglishDate(c.text), c.date) << c.text;
}

}  // namespace
}  // namespace horvane
