#include "lang/caption_table.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "app/program_values.h"

namespace horvane {
namespace {

constexpr int kEnglish = 0;
constexpr int kSpanish = 1;
constexpr int kGerman = 2;
constexpr int kFrench = 3;
constexpr int kDutch = 4;

// The captions and notice lines of a freshly created clock window, changed the
// way the window's SetLanguage changes them.
class FakeClockWindow {
  public:
    void SetLanguage(int lang) {
        const auto notices = NoticeTextsFor(lang);
        const auto captions = MenuCaptionsFor(lang);
        if (!notices || !captions) return;
        SyncOkLine1 = notices->SyncOkLine1;
        SyncOkLine2 = notices->SyncOkLine2;
        SyncFailLine1 = notices->SyncFailLine1;
        SyncFailLine2 = notices->SyncFailLine2;
        for (const MenuCaption& caption : *captions) {
            auto item = menu.find(caption.item);
            ASSERT_NE(item, menu.end()) << "no such menu item: " << caption.item.name;
            item->second = caption.text;
        }
    }

    std::array<std::string, 4> Notices() const {
        return {SyncOkLine1, SyncOkLine2, SyncFailLine1, SyncFailLine2};
    }
    const std::string& Caption(std::string_view name, std::optional<int> index = {}) const {
        return menu.at({name, index});
    }

    std::string SyncOkLine1, SyncOkLine2, SyncFailLine1, SyncFailLine2;
    std::map<MenuItemRef, std::string> menu = {
        {{"mnuDisplay"}, "Displayed time"},
        {{"mnuTime", 0}, "UTC time"},
        {{"mnuTime", 1}, "Local 12 hour"},
        {{"mnuTime", 2}, "Local 24 hour"},
        {{"mnuUpdate"}, "Synchronize time"},
        {{"mnuMin"}, "Minimize"},
        {{"mnuMinimize"}, "Start minimized"},
        {{"mnuText"}, "Text color"},
        {{"mnuFrm"}, "Frame"},
        {{"mnuFrame", 0}, "Light wood"},
        {{"mnuFrame", 1}, "Medium wood"},
        {{"mnuFrame", 2}, "Dark wood"},
        {{"mnuFrame", 3}, "Silver"},
        {{"mnuFrame", 4}, "Gold"},
        {{"mnuFrame", 5}, "Original"},
        {{"mnuFrame", 6}, "Transparent"},
        {{"mnuLanguage"}, "Language"},
        {{"mnuLang", 0}, "English"},
        {{"mnuLang", 1}, "Spanish"},
        {{"mnuLang", 2}, "French"},
        {{"mnuLang", 3}, "German"},
        {{"mnuLang", 4}, "Dutch"},
        {{"mnuAbout"}, "About Horvane"},
        {{"mnuExit"}, "Close"},
    };
};

std::string_view CaptionOf(int lang, std::string_view name, std::optional<int> index = {}) {
    const MenuItemRef item{name, index};
    const auto captions = MenuCaptionsFor(lang);
    if (!captions) return {};
    const auto found = std::find_if(captions->begin(), captions->end(),
                                    [&](const MenuCaption& c) { return c.item == item; });
    return found == captions->end() ? std::string_view{} : found->text;
}

TEST(CaptionTable, EveryLanguageWritesAllMenuItemsInWindowOrder) {
    const std::vector<MenuItemRef> expected = {
        {"mnuUpdate"},   {"mnuMin"},      {"mnuLanguage"}, {"mnuLang", 0},  {"mnuLang", 1},
        {"mnuLang", 2},  {"mnuLang", 3},  {"mnuLang", 4},  {"mnuExit"},     {"mnuAbout"},
        {"mnuDisplay"},  {"mnuTime", 0},  {"mnuTime", 1},  {"mnuTime", 2},  {"mnuMinimize"},
        {"mnuFrm"},      {"mnuFrame", 0}, {"mnuFrame", 1}, {"mnuFrame", 2}, {"mnuFrame", 3},
        {"mnuFrame", 4}, {"mnuFrame", 5},
    };
    for (int lang = 0; lang < kLanguageCount; ++lang) {
        SCOPED_TRACE(lang);
        const auto captions = MenuCaptionsFor(lang);
        ASSERT_TRUE(captions);
        std::vector<MenuItemRef> written;
        for (const MenuCaption& caption : *captions) {
            EXPECT_FALSE(caption.text.empty()) << caption.item.name;
            written.push_back(caption.item);
        }
        EXPECT_EQ(written, expected);
    }
}

TEST(CaptionTable, SwitchingLeavesNoCaptionOfTheEarlierLanguage) {
    for (int from = 0; from < kLanguageCount; ++from) {
        for (int to = 0; to < kLanguageCount; ++to) {
            SCOPED_TRACE(testing::Message() << from << " then " << to);
            FakeClockWindow switched;
            switched.SetLanguage(from);
            switched.SetLanguage(to);
            FakeClockWindow direct;
            direct.SetLanguage(to);
            EXPECT_EQ(switched.menu, direct.menu);
            EXPECT_EQ(switched.Notices(), direct.Notices());
        }
    }

    FakeClockWindow window;
    window.SetLanguage(kFrench);
    window.SetLanguage(kEnglish);
    EXPECT_EQ(window.Caption("mnuFrame", 4), "Gold");
    EXPECT_EQ(window.Caption("mnuFrame", 5), "Original");
    EXPECT_EQ(window.Caption("mnuFrame", 6), "Transparent");
    EXPECT_EQ(window.Caption("mnuText"), "Text color");
}

TEST(CaptionTable, LanguageItemsAlwaysListEnglishSpanishGermanFrenchDutch) {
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
            EXPECT_EQ(CaptionOf(c.lang, "mnuLang", i), c.items[static_cast<std::size_t>(i)])
                << "item " << i;
        }
    }
}

TEST(CaptionTable, SpanishKeepsEnglishDisplayStartAndFrameItems) {
    const struct {
        MenuItemRef item;
        std::string_view text;
    } english_in_spanish[] = {
        {{"mnuDisplay"}, "Displayed time"},
        {{"mnuTime", 0}, "UTC time"},
        {{"mnuTime", 1}, "Local 12 hour"},
        {{"mnuTime", 2}, "Local 24 hour"},
        {{"mnuMinimize"}, "Start minimized"},
        {{"mnuFrm"}, "Frame"},
        {{"mnuFrame", 0}, "Light wood"},
        {{"mnuFrame", 1}, "Medium wood"},
        {{"mnuFrame", 2}, "Dark wood"},
        {{"mnuFrame", 3}, "Silver"},
        {{"mnuFrame", 4}, "Gold"},
        {{"mnuFrame", 5}, "Original"},
    };
    for (const auto& c : english_in_spanish) {
        EXPECT_EQ(CaptionOf(kSpanish, c.item.name, c.item.index), c.text) << c.item.name;
        EXPECT_EQ(CaptionOf(kEnglish, c.item.name, c.item.index), c.text) << c.item.name;
    }
    EXPECT_EQ(CaptionOf(kSpanish, "mnuMin"), "Minimizar");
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
        EXPECT_EQ(notices->SyncOkLine1, c.ok1);
        EXPECT_EQ(notices->SyncOkLine2, c.ok2);
        EXPECT_EQ(notices->SyncFailLine1, c.fail1);
        EXPECT_EQ(notices->SyncFailLine2, c.fail2);
    }
}

TEST(CaptionTable, LanguageIndexOutsideTheTableAppliesNothing) {
    for (int lang : {-1, 5, 32767}) {
        SCOPED_TRACE(lang);
        EXPECT_FALSE(NoticeTextsFor(lang));
        EXPECT_FALSE(MenuCaptionsFor(lang));

        const FakeClockWindow fresh;
        FakeClockWindow window;
        window.SetLanguage(lang);
        EXPECT_EQ(window.menu, fresh.menu);
        EXPECT_EQ(window.Caption("mnuLang", 2), "French");
        EXPECT_EQ(window.Notices(), fresh.Notices());
        EXPECT_TRUE(window.SyncOkLine1.empty());
    }
    // The table's columns and the program's idea of a known language agree.
    for (int lang = -1; lang <= kLanguageCount; ++lang) {
        EXPECT_EQ(MenuCaptionsFor(lang).has_value(), IsKnownLanguage(lang)) << lang;
    }
}

TEST(CaptionTable, TextsKeepTheirExactBlanksAndSpelling) {
    const struct {
        int lang;
        MenuItemRef item;
        std::string_view text;
    } cases[] = {
        {kGerman, {"mnuDisplay"}, "Zeitanzeige  in"},
        {kGerman, {"mnuExit"}, "Schlieszen"},
        {kGerman, {"mnuAbout"}, "Uber Horvane"},
        {kGerman, {"mnuMinimize"}, "Anzeige in Startleiste"},
        {kSpanish, {"mnuExit"}, "Cerrar el programa"},
        {kFrench, {"mnuUpdate"}, "Synchronisation de l'heure"},
        {kFrench, {"mnuFrame", 5}, "Défaut"},
        {kDutch, {"mnuLanguage"}, "Taal keuze"},
        {kDutch, {"mnuFrame", 1}, "Middelsoort hout"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(CaptionOf(c.lang, c.item.name, c.item.index), c.text)
            << c.lang << ' ' << c.item.name;
    }
}

TEST(CaptionTable, AccentedTextsAreUtf8) {
    const std::string_view reduire = CaptionOf(kFrench, "mnuMin");
    ASSERT_EQ(reduire.size(), 8u);
    EXPECT_EQ(static_cast<unsigned char>(reduire[1]), 0xC3);
    EXPECT_EQ(static_cast<unsigned char>(reduire[2]), 0xA9);
    EXPECT_EQ(CaptionOf(kGerman, "mnuLang", 3), "Franz\xC3\xB6sisch");
    EXPECT_EQ(CaptionOf(kSpanish, "mnuLang", 0), "Ingl\xC3\xA9s");
    EXPECT_EQ(NoticeTextsFor(kFrench)->SyncOkLine1, "Succ\xC3\xA8s de la");
}

}  // namespace
}  // namespace horvane
