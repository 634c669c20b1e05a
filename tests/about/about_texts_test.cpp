/*
 * Checks the About window's texts: the exact English credits, and for every language ten distinct
 * one-line photo captions, four left credit lines that begin with the version text and end with
 * the address, and translator names that stay the same in every language.
 */
#include "about/about_texts.h"

#include <gtest/gtest.h>

#include <QStringList>
#include <set>

#include "lang/interface_language.h"

namespace horvane {
namespace {

TEST(AboutTexts, EnglishCreditsAreVersionAuthorNoteAndAddressThenThanksAndTranslators) {
    EXPECT_EQ(LeftCreditsText("Horvane 1.00 by Orlisk"),
              "Horvane 1.00 by Orlisk\nThe Horvane developers\nKeeps your PC clock right."
              "\nhttps://horvane.github.io/");
    EXPECT_EQ(RightCreditsText(),
              "Thanks to\nOrlisk (es)   Orlisk (de)\nOrlisk (fr)   Orlisk (nl)");
}

TEST(AboutTexts, EveryLanguageHasTenDistinctOneLineCaptionsAndFourLinesOfCredits) {
    // Installs each language in turn, so PhotoCaptions and the credit texts below are read in it.
    InterfaceLanguage interfaceLanguage;
    for (const Language language : kLanguages) {
        SCOPED_TRACE(std::string(LanguageCode(language)));
        // A language that cannot be installed stops that pass, since every text after it would be
        // read in the wrong language.
        ASSERT_TRUE(interfaceLanguage.use(language));
        std::set<QString> distinct;
        for (const QString& caption : PhotoCaptions()) {
            EXPECT_FALSE(caption.isEmpty());
            EXPECT_FALSE(caption.contains('\n')) << caption.toStdString();
            distinct.insert(caption);
        }
        // A caption shared by two photos, or an untranslated copy of another, makes the set
        // smaller than kPhotoCount.
        EXPECT_EQ(distinct.size(), static_cast<std::size_t>(kPhotoCount));
        const QStringList left = LeftCreditsText("Horvane 1.00 by Orlisk").split('\n');
        // Stops here when the split gives a different count, so the left[0] and left[3] reads
        // below never run past the list.
        ASSERT_EQ(left.size(), 4);
        EXPECT_EQ(left[0], "Horvane 1.00 by Orlisk");
        EXPECT_EQ(left[3], "https://horvane.github.io/");
        // The translator credits are names: the same in every language.
        EXPECT_TRUE(
            RightCreditsText().endsWith("\nOrlisk (es)   Orlisk (de)\nOrlisk (fr)   Orlisk (nl)"));
    }
}

}  // namespace
}  // namespace horvane
