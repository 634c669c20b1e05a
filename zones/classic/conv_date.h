#pragma once
// Rearranges a month/day/year text (such as "3/31/2009") so that the user's
// short date reading finds the right day and month.

#include <string>
#include <string_view>

#include "zones/classic/short_date_format.h"

namespace horvane {

// `dt` is month/day/year with "/", "-" or "." between the parts;
// `renderedSample` is 14 October 2009 in the user's short date format.
// Day-first and year-first samples ("14.10.2009", "2009-10-14", ...) reorder
// the parts and use the sample's separator; any other sample leaves the text
// as it is, its separators turned into "/". Digits are kept as written.
std::string ConvDate(std::string_view dt, std::string_view renderedSample);

// The same, with the sample rendered by `fmt`.
std::string ConvDate(std::string_view dt, const ShortDateFormat& fmt);

}  // namespace horvane
