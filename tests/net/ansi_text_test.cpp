#include "net/ansi_text.h"

#include <gtest/gtest.h>

namespace horvane {
namespace {

TEST(AnsiText, DecodesWindows1252ToUtf8) {
    struct Case {
        const char* bytes;
        const char* utf8;
    };
    const Case cases[] = {
        {"plain 1.1", "plain 1.1"},
        {"\xE9t\xE9", "\xC3\xA9t\xC3\xA9"},          // Latin-1 range
        {"\x80 \x99", "\xE2\x82\xAC \xE2\x84\xA2"},  // euro sign, trade mark
        {"\x81", "\xC2\x81"},                        // unassigned: same-numbered control
        {"\xFF", "\xC3\xBF"},
    };
    for (const Case& c : cases) EXPECT_EQ(DecodeAnsi(c.bytes), c.utf8) << c.bytes;
}

}  // namespace
}  // namespace horvane
