/*
 * Copies text byte by byte and writes each control character as a hex escape, leaving every other
 * byte as it is.
 */
#include "platform/printable_text.h"

#include <cstdio>

namespace horvane {

std::string EscapeControlCharacters(std::string_view text) {
    std::string printable;
    printable.reserve(text.size());
    char escape[8];
    for (std::size_t i = 0; i < text.size(); ++i) {
        const auto byte = static_cast<unsigned char>(text[i]);
        // E.g. ESC becomes "\x1b"; the eight-byte buffer holds the four characters plus the
        // terminating NUL.
        if (byte < 0x20 || byte == 0x7F) {
            std::snprintf(escape, sizeof escape, "\\x%02x", byte);
            printable += escape;
        } else if (byte == 0xC2 && i + 1 < text.size() && static_cast<unsigned char>(text[i + 1]) <= 0x9F &&
                   static_cast<unsigned char>(text[i + 1]) >= 0x80) {
            std::snprintf(escape, sizeof escape, "\\u00%02x", static_cast<unsigned char>(text[++i]));
            printable += escape;
        } else {
            printable += text[i];
        }
    }
    return printable;
}

}  // namespace horvane
