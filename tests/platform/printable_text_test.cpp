/*
 * Checks that EscapeControlCharacters writes control bytes as printable escapes and leaves all
 * other text as it is, including non-ASCII UTF-8 and a UTF-8 sequence cut off at the end.
 */
#include "platform/printable_text.h"

#include <gtest/gtest.h>

namespace horvane {
namespace {

TEST(EscapeControlCharacters, WritesControlCharactersAsEscapesAndKeepsTheRest) {
    struct Case {
        const char* text;
        const char* printed;
    };
    const Case cases[] = {
        {"Permission denied", "Permission denied"},
        {"", ""},
        {"\x1b[2J\x1b]0;owned\x07", "\\x1b[2J\\x1b]0;owned\\x07"},
        {"line\nnext\r\tend", "line\\x0anext\\x0d\\x09end"},
        {"del\x7f", "del\\x7f"},
        {"C1 CSI \xc2\x9b" "31m", "C1 CSI \\u009b31m"},
        {"Zugriff verweigert: \xc3\xa4\xc2\xa0\xe2\x82\xac", "Zugriff verweigert: \xc3\xa4\xc2\xa0\xe2\x82\xac"},
        {"cut \xc2", "cut \xc2"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(EscapeControlCharacters(c.text), c.printed) << c.text;
    }
}

}  // namespace
}  // namespace horvane
