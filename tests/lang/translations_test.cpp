// Every text the program shows, asked through its own functions under each
// compiled-in translator: each language has a translation of its own, not the
// English text left in place, except for the few words that are the same in
// that language.
#include <gtest/gtest.h>

#include <QRegularExpression>
#include <map>
#include <set>
#include <vector>

#include "about/about_texts.h"
#include "lang/interface_language.h"
#include "lang/interface_texts.h"
#include "places/places_texts.h"
#include "qstring_printer.h"
#include "zones/offset_change_text.h"
#include "zones/zone_catalogue.h"

namespace horvane {
namespace {

// The texts in a fixed order, so that the same position holds the same text in
// every language.
std::vector<QString> AllTexts() {
    std::vector<QString> texts;
    auto add = [&](const QStringList& list) {
        texts.insert(texts.end(), list.begin(), list.end());
    };
    for (int item = 0; item <= static_cast<int>(MenuItem::SizeMenu); ++item) {
        texts.push_back(MenuText(static_cast<MenuItem>(item)));
    }
    add(DisplayModeNames());
    add(DisplayModeTips());
    add(TextColourNames());
    add(FrameNames());
    add(SizeNames());
    for (const Language language : kLanguages) texts.push_back(LanguageName(language));
    texts.push_back(DownloadItemText("Horvane 1.1"));
    for (const bool ok : {true, false}) {
        const TimeCheckNotice notice = TimeCheckNoticeText(ok);
        texts.push_back(notice.firstLine);
        texts.push_back(notice.secondLine);
        texts.push_back(TimeCheckTitle(ok));
    }
    texts.push_back(AnotherInstanceMessage());
    texts.push_back(NoInternetMessage());
    texts.push_back(SaveProblemMessage("Permission denied"));
    for (const ZoneRegion& region : ZoneRegions()) {
        texts.push_back(ZoneText(region.caption));
        for (const Zone& zone : region.zones) {
            texts.push_back(ZoneText(zone.designCaption));
            texts.push_back(ZoneText(zone.description));
        }
    }
    for (const OffsetChangeKind kind :
         {OffsetChangeKind::SummerTimeStarts, OffsetChangeKind::SummerTimeEnds,
          OffsetChangeKind::OtherChange}) {
        for (const int after : {5400, 9000}) {
            const OffsetChange change{std::chrono::sys_days{std::chrono::year{2026} / 10 / 25},
                                      7200, after, kind};
            texts.push_back(
                OffsetChangeText(change, QLocale(QLocale::English, QLocale::UnitedStates)));
        }
    }
    for (const QString& caption : PhotoCaptions()) texts.push_back(caption);
    texts.push_back(LeftCreditsText("Horvane 1.00"));
    texts.push_back(RightCreditsText());
    for (int word = 0; word <= static_cast<int>(PlacesWord::AlreadyPinned); ++word) {
        texts.push_back(PlacesText(static_cast<PlacesWord>(word)));
    }
    texts.push_back(PlacesFullText());
    texts.push_back(UnknownPlaceText("Mars/Olympus_Mons"));
    return texts;
}

// A catalogue text without a lowercase letter is made of abbreviations
// ("USZ3", "WET, GMT") or is empty, and reads the same in every language.
bool AbbreviationsOnly(const QString& text) {
    static const QRegularExpression lowercase(QStringLiteral("\\p{Ll}"));
    return !text.contains(lowercase);
}

// The English texts whose translation is the same word in that language.
const std::map<Language, std::set<QString>> kSameWord = {
    {Language::German,
     {"AFT  Afghanistan", "Afghanistan", "Chile", "China", "Iran", "Japan", "Japan, Korea",
      "Namibia", "Oman", "Pakistan", "Cyan", "Magenta", "Gold", "Original", "Transparent",
      "Normal"}},
    {Language::French,
     {"AFT  Afghanistan", "Afghanistan", "Europe", "Iran", "Kazakhstan", "Oman", "Pakistan", "Cyan",
      "Magenta", "Original", "Transparent"}},
    {Language::Dutch,
     {"AFT  Afghanistan", "Afghanistan", "China", "India", "Iran", "Japan", "Japan, Korea",
      "Mexico", "Oman", "Pakistan", "Peru Colombia Ecuador", "Magenta"}},
    {Language::Spanish,
     {"Arabia", "Australia", "Chile", "China", "India", "Namibia", "Magenta", "Original",
      "Normal"}},
};

TEST(Translations, EveryTextHasATranslationOfItsOwnInEveryLanguage) {
    const std::vector<QString> english = AllTexts();
    ASSERT_GT(english.size(), 150u);
    for (const auto& [language, sameWord] : kSameWord) {
        SCOPED_TRACE(std::string(LanguageCode(language)));
        InterfaceLanguage interfaceLanguage;
        ASSERT_TRUE(interfaceLanguage.use(language));
        const std::vector<QString> translated = AllTexts();
        ASSERT_EQ(translated.size(), english.size());
        std::set<QString> sameWordSeen;
        for (std::size_t i = 0; i < english.size(); ++i) {
            const QString& source = english[i];
            if (AbbreviationsOnly(source)) {
                EXPECT_EQ(translated[i], source) << "abbreviations changed";
            } else if (sameWord.contains(source)) {
                EXPECT_EQ(translated[i], source) << source.toStdString();
                sameWordSeen.insert(source);
            } else {
                EXPECT_NE(translated[i], source) << "left in English: " << source.toStdString();
                EXPECT_FALSE(translated[i].trimmed().isEmpty()) << source.toStdString();
            }
        }
        // An entry of the list that no text needs any more only hides a slip.
        EXPECT_EQ(sameWordSeen, sameWord);
    }
}

}  // namespace
}  // namespace horvane
