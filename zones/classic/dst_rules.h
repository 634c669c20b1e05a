#pragma once
// The eight daylight-saving rules. Each answers whether summer time is in
// force on the calendar date of `dDate` (the time of day never matters: the
// whole start day is summer time, the whole end day standard time). The
// switch days come from anchor texts such as "3/31/2009", adapted with
// ConvDate and read back in the user's short date format `fmt`.
//
// A value of year 1899 is a time of day without a date: always false. So is
// a year that a four-digit anchor text cannot carry (below 100, above 9999).

#include "zones/classic/date_time.h"
#include "zones/classic/dst_rule.h"
#include "zones/classic/short_date_format.h"

namespace horvane {

// Last Sunday of March to last Sunday of October.
bool IsDST_EU(DateTime dDate, const ShortDateFormat& fmt);
// Second Sunday of March to first Sunday of November.
bool IsDST_US(DateTime dDate, const ShortDateFormat& fmt);
// First Sunday of October to first Sunday of April of the next year.
bool IsDST_AU(DateTime dDate, const ShortDateFormat& fmt);
// Last Sunday of September to first Sunday of April of the next year.
bool IsDST_NZ(DateTime dDate, const ShortDateFormat& fmt);
// Second Saturday of October to second Saturday of March of the next year.
bool IsDST_CL(DateTime dDate, const ShortDateFormat& fmt);
// Third Sunday of October to third Sunday of February of the next year.
bool IsDST_BR(DateTime dDate, const ShortDateFormat& fmt);
// 30 April through 29 September.
bool IsDST_EG(DateTime dDate, const ShortDateFormat& fmt);
// First Sunday of September to first Sunday of April of the next year.
bool IsDST_NAM(DateTime dDate, const ShortDateFormat& fmt);

// The rule's answer; DstRule::None is never summer time.
bool IsDst(DstRule rule, DateTime dDate, const ShortDateFormat& fmt);

}  // namespace horvane
