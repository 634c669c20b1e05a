#pragma once
// The Date header of an HTTP answer (RFC 9110): the server's clock, to the
// whole second, when it made the answer. The preferred form is
// "Sun, 06 Nov 1994 08:49:37 GMT"; the two obsolete forms, "Sunday,
// 06-Nov-94 08:49:37 GMT" and "Sun Nov  6 08:49:37 1994", are read too, as
// the standard asks of a recipient.

#include <chrono>
#include <optional>
#include <string_view>

namespace horvane {

// None for a value in none of the three forms, or naming a day that does not
// exist: a guess would put the clock wrong.
std::optional<std::chrono::sys_seconds> ReadHttpDate(std::string_view value);

}  // namespace horvane
