/*
 * Checks ConvDate, which rewrites a month/day/year date into the order and separator of the local
 * short date. The first test gives the local layout as a rendered sample. The second gives it as a
 * ShortDateFormat pattern and converts 3/1/2009 under each one.
 */
#include "zones/classic/conv_date.h"

#include <gtest/gtest.h>

namespace horvane {
namespace {

TEST(ConvDate, AdaptsToTheRenderedSample) {
    struct Case {
        const char* sample;
        const char* dt;
        const char* expected;
    };
    // Every sample writes 14 October 2009, so the places of 14, 10 and 2009 fix the order of day,
    // month and year; an input counts as month/day/year whatever separators it uses.
    const Case cases[] = {
        {"10/14/2009", "3/31/2009", "3/31/2009"},  // M/d/yyyy: not recognised
        {"14.10.2009", "3/31/2009", "31.3.2009"},
        {"14.10.2009", "10/1/2009", "1.10.2009"},
        {"14/10/2009", "3/1/2009", "1/3/2009"},
        {"14-10-2009", "11/1/2009", "1-11-2009"},
        {"2009-10-14", "3/31/2009", "2009-3-31"},
        {"2009/10/14", "9/1/2009", "2009/9/1"},
        {"2009.10.14", "12/25/2009", "2009.12.25"},
        // Two-digit-year formats are not recognised: separators normalised only.
        {"14/10/09", "3/1/2009", "3/1/2009"},
        {"14.10.09", "3-1-2009", "3/1/2009"},
        {"09-10-14", "3.1.2009", "3/1/2009"},
        // Other separators in the input read like "/".
        {"14.10.2009", "3-31-2009", "31.3.2009"},
        {"14.10.2009", "3.31.2009", "31.3.2009"},
        {"2009-10-14", "3.31-2009", "2009-3-31"},
        {"10/14/2009", "3-31-2009", "3/31/2009"},
        // Digits stay as written.
        {"14/10/2009", "03/01/2009", "01/03/2009"},
        {"2009/10/14", "3/1/09", "09/3/1"},
        // Renderings with blanks, literal text or other digits stay unrecognised.
        {"2009. 10. 14.", "3/31/2009", "3/31/2009"},
        {"14.10.09 г.", "3/31/2009", "3/31/2009"},
        {"\u0661\u0664\u200F/\u0661\u0660\u200F/\u0662\u0660\u0660\u0669", "3/31/2009",
         "3/31/2009"},
        {"", "3/31/2009", "3/31/2009"},
        // Fewer than two separators cannot be split: returned normalised.
        {"14.10.2009", "3/31", "3/31"},
        {"14.10.2009", "", ""},
    };
    for (const Case& c : cases) {
        // Sample and input are printed on failure so the broken row can be found in the table.
        EXPECT_EQ(ConvDate(c.dt, c.sample), c.expected) << c.sample << " " << c.dt;
    }
}

TEST(ConvDate, RendersTheSampleWithTheGivenFormat) {
    struct Case {
        const char* pattern;
        const char* expected;
    };
    // Some patterns give the reordered date and others the plain slash form, for example
    // "yyyy/dd/MM" leaves 3/1/2009 unchanged.
    const Case cases[] = {
        {"M/d/yy", "3/1/2009"},       {"dd.MM.yy", "1.3.2009"},   {"d/M/yy", "1/3/2009"},
        {"yy. M. d.", "2009.3.1"},    {"yyyy-MM-dd", "2009-3-1"}, {"d MMM yyyy", "1/3/2009"},
        {"d.MM.yy 'г'.", "1.3.2009"}, {"yyyy/dd/MM", "3/1/2009"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ConvDate("3/1/2009", ShortDateFormat{c.pattern}), c.expected) << c.pattern;
    }
}

}  // namespace
}  // namespace horvane
