#pragma once
// Number reading from text, as the zone table and the version check need it.

#include <optional>
#include <string_view>

namespace horvane {

// A whole number such as "-210" or "570": optional sign, digits, nothing else.
std::optional<long long> ParseWholeNumber(std::string_view text);

// The leading number of a text: leading blanks, an optional sign, digits with
// at most one decimal point. A text that does not start with a number gives 0.
double LeadingNumber(std::string_view text);

// Round to the nearest integer, halves to even.
long long RoundHalfEven(double value);

}  // namespace horvane
