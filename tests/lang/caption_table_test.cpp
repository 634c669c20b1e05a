/*
 * Checks the per-language tables behind the menu captions and the sync notice lines, looked up by
 * a plain language index. MenuCaptionsFor and NoticeTextsFor each return an optional table, and
 * the tests reject an index outside the table. FakeClockWindow copies those tables onto a map of
 * menu items, the same way the window's applyLanguage does. This lets the tests show that
 * switching languages never leaves a caption behind, that each table writes every item in the
 * window's order, and that the texts keep their exact blanks, spelling and UTF-8 bytes.
 */
#include "lang/caption_table.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <map>
#include <string>
#include <vector>

namespace horvane {
namespace {

// Column indices into the caption tables. The tests below treat 5 and above as outside the table.
constexpr int kEnglish = 0;
constexpr int kSpanish = 1;
constexpr int kGerman = 2;
constexpr int kFrench = 3;
constexpr int kDutch = 4;

using S = CaptionSlot;

// The captions and notice lines of a freshly created clock window, changed the
// way the window's applyLanguage changes them.
class FakeClockWindow {
  public:
    // Returns with nothing changed when either table is missing. Otherwise it overwrites all four
    // notice lines and every caption the table lists. The ASSERT inside this void helper fails the
    // test and returns at a slot the window has no item for.
    void applyLanguage(int lang) {
        const auto notices = NoticeTextsFor(lang);
        const auto captions = MenuCaptionsFor(lang);
        if (!notices || !captions) return;
        okNoticeLine1 = notices->okNoticeLine1;
        okNoticeLine2 = notices->okNoticeLine2;
        failNoticeLine1 = notices->failNoticeLine1;
        failNoticeLine2 = notices->failNoticeLine2;
        for (const MenuCaption& caption : *captions) {
            auto item = menu.find(caption.slot);
            ASSERT_NE(item, menu.end())
                << "no menu item for slot " << static_cast<int>(caption.slot);
            item->second = caption.text;
        }
    }

    std::array<std::string, 4> Notices() const {
        return {okNoticeLine1, okNoticeLine2, failNoticeLine1, failNoticeLine2};
    }
    const std::string& Caption(CaptionSlot slot) const { return menu.at(slot); }

    // Empty until the first language is applied.
    std::string okNoticeLine1, okNoticeLine2, failNoticeLine1, failNoticeLine2;
    // The translated items with their captions as the window is created.
    std::map<CaptionSlot, std::string> menu = {
        {S::DisplayedTime, "Displayed time"},
        {S::DisplayUtc, "UTC time"},
        {S::DisplayLocal12, "Local 12 hour"},
        {S::DisplayLocal24, "Local 24 hour"},
        {S::CheckTime, "Synchronize time"},
        {S::Minimize, "Minimize"},
        {S::StartMinimized, "Start minimized"},
        {S::FrameMenu, "Frame"},
        {S::FrameLightWood, "Light wood"},
        {S::FrameMediumWood, "Medium wood"},
        {S::FrameDarkWood, "Dark wood"},
        {S::FrameSilver, "Silver"},
        {S::FrameGold, "Gold"},
        {S::FrameOriginal, "Original"},
        {S::LanguageMenu, "Language"},
        // Created in this order; the first language applied swaps the middle two.
        {S::LanguageEnglish, "English"},
        {S::LanguageSpanish, "Spanish"},
        {S::LanguageGerman, "French"},
        {S::LanguageFrench, "German"},
        {S::LanguageDutch, "Dutch"},
        {S::About, "About Horvane"},
        {S::Close, "Close"},
    };
};

// Returns an empty view both for an unknown language and for a slot the table does not list, so
// comparing with a non-empty text catches either case.
std::string_view CaptionOf(int lang, CaptionSlot slot) {
    const auto captions = MenuCaptionsFor(lang);
    if (!captions) return {};
    const auto found = std::find_if(captions->begin(), captions->end(),
                                    [&](const MenuCaption& c) { return c.slot == slot; });
    return found == captions->end() ? std::string_view{} : found->text;
}

TEST(CaptionTable, EveryLanguageWritesAllMenuItemsInWindowOrder) {
    // The 22 slots each language must write, in the order the window's table lists them.
    const std::vector<CaptionSlot> expected = {
        S::CheckTime,       S::Minimize,        S::LanguageMenu,   S::LanguageEnglish,
        S::LanguageSpanish, S::LanguageGerman,  S::LanguageFrench, S::LanguageDutch,
        S::Close,           S::About,           S::DisplayedTime,  S::DisplayUtc,
        S::DisplayLocal12,  S::DisplayLocal24,  S::StartMinimized, S::FrameMenu,
        S::FrameLightWood,  S::FrameMediumWood, S::FrameDarkWood,  S::FrameSilver,
        S::FrameGold,       S::FrameOriginal,
    };
    for (int lang = 0; lang < kLanguageCount; ++lang) {
        SCOPED_TRACE(lang);
        const auto captions = MenuCaptionsFor(lang);
        ASSERT_TRUE(captions);
        std::vector<CaptionSlot> written;
        for (const MenuCaption& caption : *captions) {
            EXPECT_FALSE(caption.text.empty()) << static_cast<int>(caption.slot);
            written.push_back(caption.slot);
        }
        // Equal vectors mean no slot is missing, repeated or out of order.
        EXPECT_EQ(written, expected);
    }
}

TEST(CaptionTable, SwitchingLeavesNoCaptionOfTheEarlierLanguage) {
    // All 25 pairs of languages: switching from one to another must match applying the second
    // directly. This holds only if every table writes every slot.
    for (int from = 0; from < kLanguageCount; ++from) {
        for (int to = 0; to < kLanguageCount; ++to) {
            SCOPED_TRACE(testing::Message() << from << " then " << to);
            FakeClockWindow switched;
            switched.applyLanguage(from);
            switched.applyLanguage(to);
            FakeClockWindow direct;
            direct.applyLanguage(to);
            EXPECT_EQ(switched.menu, direct.menu);
            EXPECT_EQ(switched.Notices(), direct.Notices());
        }
    }

    FakeClockWindow window;
    // French then English must restore the frame captions French changed.
    window.applyLanguage(kFrench);
    window.applyLanguage(kEnglish);
    EXPECT_EQ(window.Caption(S::FrameGold), "Gold");
    EXPECT_EQ(window.Caption(S::FrameOriginal), "Original");
}

TEST(CaptionTable, LanguageItemsAlwaysListEnglishSpanishGermanFrenchDutch) {
    const CaptionSlot items[] = {S::LanguageEnglish, S::LanguageSpanish, S::LanguageGerman,
                                 S::LanguageFrench, S::LanguageDutch};
    const struct {
        int lang;
        std::array<std::string_view, 5> items;
    } cases[] = {
        {kEnglish, {"English", "Spanish", "German", "French", "Dutch"}},
        {kSpanish, {"Inglés", "Español", "Alemán", "Francés", "Holandés"}},
        {kGerman, {"Englisch", "Spanisch", "Deutsch", "Französisch", "Holländisch"}},
        {kFrench, {"English", "Spanish", "German", "Français", "Dutch"}},
        {kDutch, {"Engels", "Spaans", "Duits", "Frans", "Nederlands"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.lang);
        for (int i = 0; i < 5; ++i) {
            EXPECT_EQ(CaptionOf(c.lang, items[static_cast<std::size_t>(i)]),
                      c.items[static_cast<std::size_t>(i)])
                << "item " << i;
        }
    }
}

TEST(CaptionTable, SpanishKeepsEnglishDisplayStartAndFrameItems) {
    const FakeClockWindow english;
    for (CaptionSlot item : {S::DisplayedTime, S::DisplayUtc, S::DisplayLocal12, S::DisplayLocal24,
                             S::StartMinimized, S::FrameMenu, S::FrameLightWood, S::FrameMediumWood,
                             S::FrameDarkWood, S::FrameSilver, S::FrameGold, S::FrameOriginal}) {
        // Spanish and English write the same twelve captions the window is created with; Minimize
        // below is the one Spanish translates.
        EXPECT_EQ(CaptionOf(kSpanish, item), english.Caption(item)) << english.Caption(item);
        EXPECT_EQ(CaptionOf(kEnglish, item), english.Caption(item)) << english.Caption(item);
    }
    EXPECT_EQ(CaptionOf(kSpanish, S::Minimize), "Minimizar");
}

TEST(CaptionTable, NoticeLinesPerLanguage) {
    const struct {
        int lang;
        std::string_view ok1, ok2, fail1, fail2;
    } cases[] = {
        {kEnglish, "Synchronize", "successful", "Synchronize", "failed"},
        {kSpanish, "Sincronia", "exitosa", "Sincronia", "fallida"},
        {kGerman, "Synchronisierung", "erfolgreich", "Synchronisierung", "fehlgeschlagen"},
        {kFrench, "Succès de la", "synchronisation", "Echec de la", "synchronisation"},
        {kDutch, "Synchronisatie", "gelukt", "Synchronisatie", "mislukt"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.lang);
        const auto notices = NoticeTextsFor(c.lang);
        ASSERT_TRUE(notices);
        EXPECT_EQ(notices->okNoticeLine1, c.ok1);
        EXPECT_EQ(notices->okNoticeLine2, c.ok2);
        EXPECT_EQ(notices->failNoticeLine1, c.fail1);
        EXPECT_EQ(notices->failNoticeLine2, c.fail2);
    }
}

TEST(CaptionTable, LanguageIndexOutsideTheTableAppliesNothing) {
    // 5 is one past the last column and 32767 is far beyond it; −1 is below. None of them gives a
    // table.
    for (int lang : {-1, 5, 32767}) {
        SCOPED_TRACE(lang);
        EXPECT_FALSE(NoticeTextsFor(lang));
        EXPECT_FALSE(MenuCaptionsFor(lang));

        const FakeClockWindow fresh;
        FakeClockWindow window;
        window.applyLanguage(lang);
        EXPECT_EQ(window.menu, fresh.menu);
        // The window keeps its creation captions, including the swapped German and French item,
        // and empty notice lines.
        EXPECT_EQ(window.Caption(S::LanguageGerman), "French");
        EXPECT_EQ(window.Notices(), fresh.Notices());
        EXPECT_TRUE(window.okNoticeLine1.empty());
    }
    // The table's columns and the program's idea of a known language agree.
    for (int lang = -1; lang <= kLanguageCount; ++lang) {
        EXPECT_EQ(MenuCaptionsFor(lang).has_value(), IsKnownLanguage(lang)) << lang;
    }
}

TEST(CaptionTable, TextsKeepTheirExactBlanksAndSpelling) {
    const struct {
        int lang;
        CaptionSlot item;
        std::string_view text;
    } cases[] = {
        {kGerman, S::DisplayedTime, "Zeitanzeige  in"},
        {kGerman, S::Close, "Schlieszen"},
        {kGerman, S::About, "Uber Horvane"},
        {kGerman, S::StartMinimized, "Anzeige in Startleiste"},
        {kSpanish, S::Close, "Cerrar el programa"},
        {kFrench, S::CheckTime, "Synchronisation de l'heure"},
        {kFrench, S::FrameOriginal, "Défaut"},
        {kDutch, S::LanguageMenu, "Taal keuze"},
        {kDutch, S::FrameMediumWood, "Middelsoort hout"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(CaptionOf(c.lang, c.item), c.text) << c.lang << ' ' << c.text;
    }
}

TEST(CaptionTable, AccentedTextsAreUtf8) {
    const std::string_view reduire = CaptionOf(kFrench, S::Minimize);
    // The accented letter takes two UTF-8 bytes, so a seven-letter word is 8 bytes. The lead byte
    // is 0xC3 at index 1 and the follow byte is 0xA9 at index 2.
    ASSERT_EQ(reduire.size(), 8u);
    EXPECT_EQ(static_cast<unsigned char>(reduire[1]), 0xC3);
    EXPECT_EQ(static_cast<unsigned char>(reduire[2]), 0xA9);
    EXPECT_EQ(CaptionOf(kGerman, S::LanguageFrench), "Franz\xC3\xB6sisch");
    EXPECT_EQ(CaptionOf(kSpanish, S::LanguageEnglish), "Ingl\xC3\xA9s");
    EXPECT_EQ(NoticeTextsFor(kFrench)->okNoticeLine1, "Succ\xC3\xA8s de la");
}

}  // namespace
}  // namespace horvane
