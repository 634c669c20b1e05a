/*
 * Checks three helpers for reading and rounding numbers. ParseWholeNumber accepts only a whole
 * integer, sign allowed, and gives nullopt otherwise. LeadingNumber reads the number at the start
 * of the text, giving 0 when there is none. RoundHalfEven sends exact halves to the even
 * neighbour.
 */
#include "platform/text_numbers.h"

#include <gtest/gtest.h>

namespace horvane {
namespace {

TEST(TextNumbers, WholeNumbers) {
    EXPECT_EQ(ParseWholeNumber("-210"), -210);
    EXPECT_EQ(ParseWholeNumber("570"), 570);
    EXPECT_EQ(ParseWholeNumber("0"), 0);
    EXPECT_EQ(ParseWholeNumber(""), std::nullopt);
    EXPECT_EQ(ParseWholeNumber("abc"), std::nullopt);
    EXPECT_EQ(ParseWholeNumber("12x"), std::nullopt);
    EXPECT_EQ(ParseWholeNumber("1.5"), std::nullopt);
}

TEST(TextNumbers, LeadingNumber) {
    struct Case { const char* text; double value; };
    const Case cases[] = {
        {"1.1", 1.1}, {"1.0", 1.0}, {"2.5<", 2.5}, {"1.1.2", 1.1}, {"abc", 0.0}, {"", 0.0},
        {" 3.2", 3.2}, {".5x", 0.5}, {"x1.1", 0.0}, {"10", 10.0},
    };
    // Reading stops at the first character that cannot continue the number: "1.1.2" gives 1.1 and
    // "2.5<" gives 2.5. A leading space is skipped, while a leading letter gives 0.
    for (const auto& c : cases) EXPECT_DOUBLE_EQ(LeadingNumber(c.text), c.value) << c.text;
}

TEST(TextNumbers, RoundsHalvesToEven) {
    // 2.5 goes down to 2, 3.5 goes up to 4, and -2.5 goes to -2; a value past the half, such as
    // 2.6, rounds normally.
    EXPECT_EQ(RoundHalfEven(2.5), 2);
    EXPECT_EQ(RoundHalfEven(3.5), 4);
    EXPECT_EQ(RoundHalfEven(-2.5), -2);
    EXPECT_EQ(RoundHalfEven(2.6), 3);
}

}  // namespace
}  // namespace horvane
