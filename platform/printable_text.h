#pragma once
// Text from outside the program (a service's error message) made safe to
// print on a terminal: control characters, which could move the cursor,
// rewrite the title or clear the screen, are written as escapes instead.

#include <string>
#include <string_view>

namespace horvane {

// UTF-8 `text` with each C0 control character and DEL written as "\xHH" and
// each C1 control character (U+0080..U+009F) as "\u00HH"; the rest, other
// languages' letters included, stays as it is.
std::string EscapeControlCharacters(std::string_view text);

}  // namespace horvane
