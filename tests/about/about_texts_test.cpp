#include "about/about_texts.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

#include "lang/caption_table.h"

namespace horvane {
namespace {

TEST(AboutTextsFor, CoversExactlyTheKnownLanguages) {
    for (int index = -2; index <= 7; ++index) {
        EXPECT_EQ(AboutTextsFor(index) != nullptr, IsKnownLanguage(index)) << index;
    }
}

TEST(AboutTextsFor, ThanksWordsAreExact) {
    const char* const expected[] = {"Thanks to", "Gracias a", "Danke an", "Remerciements à ",
                                    "Met dank aan"};
    for (int index = 0; index < 5; ++index) {
        EXPECT_EQ(AboutTextsFor(index)->thanksWord, expected[index]) << index;
    }
}

TEST(AboutTextsFor, EveryLanguageHasTenDistinctCaptionsAndANote) {
    for (int index = 0; index < 5; ++index) {
        const AboutLanguageTexts& texts = *AboutTextsFor(index);
        std::set<std::string_view> distinct;
        for (std::string_view caption : texts.photoCaptions) {
            EXPECT_FALSE(caption.empty()) << index;
            EXPECT_EQ(caption.find('\n'), std::string_view::npos) << caption;  // one line each
            distinct.insert(caption);
        }
        EXPECT_EQ(distinct.size(), static_cast<std::size_t>(kPhotoCount)) << index;
        EXPECT_FALSE(texts.noteLine.empty()) << index;
    }
}

TEST(LeftCreditsText, IsVersionAuthorNoteAndAddressOnFourLines) {
    EXPECT_EQ(LeftCreditsText("Horvane 1.00 by Orlisk", "Keeps your PC clock right."),
              "Horvane 1.00 by Orlisk\nThe Horvane developers\nKeeps your PC clock right."
              "\nhttps://horvane.github.io/");
}

TEST(TranslatorCreditsText, IsTwoLinesOfTwoCreditsThreeBlanksApart) {
    EXPECT_EQ(TranslatorCreditsText(),
              "\nOrlisk (es)   Orlisk (de)\nOrlisk (fr)   Orlisk (nl)");
}

}  // namespace
}  // namespace horvane
