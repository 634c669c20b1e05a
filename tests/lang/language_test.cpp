/*
 * Pins both directions of the mapping between each Language and the small integer that settings
 * files store. Any other number, including the extremes of a 16-bit value, must give no language.
 * A second test fixes each language's two-letter code.
 */
#include "lang/language.h"

#include <gtest/gtest.h>

namespace horvane {
namespace {

// The numbers are the ones settings files already hold.
TEST(Language, StoredNumbersNameTheirLanguagesAndNothingElse) {
    // The numbers 0 to 4, in this order, are the stored values; renumbering would misread existing
    // settings.
    const std::pair<int, Language> stored[] = {{0, Language::English},
                                               {1, Language::Spanish},
                                               {2, Language::German},
                                               {3, Language::French},
                                               {4, Language::Dutch}};
    for (const auto& [number, language] : stored) {
        EXPECT_EQ(LanguageFromNumber(number), language) << number;
        EXPECT_EQ(LanguageNumber(language), number);
    }
    // The values just past either end of the range and the 16-bit limits all give an empty
    // optional.
    for (const int unknown : {-1, 5, 32767, -32768}) {
        EXPECT_FALSE(LanguageFromNumber(unknown).has_value()) << unknown;
    }
}

TEST(Language, CodesAreTheTwoLetterOnes) {
    EXPECT_EQ(LanguageCode(Language::English), "en");
    EXPECT_EQ(LanguageCode(Language::Spanish), "es");
    EXPECT_EQ(LanguageCode(Language::German), "de");
    EXPECT_EQ(LanguageCode(Language::French), "fr");
    EXPECT_EQ(LanguageCode(Language::Dutch), "nl");
}

}  // namespace
}  // namespace horvane
