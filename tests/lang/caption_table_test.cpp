#include "lang/caption_table.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace horvane {
namespace {

constexpr int kEnglish = 0;
constexpr int kSpanish = 1;
constexpr int kGerman = 2;
constexpr int kFrench = 3;
constexpr int kDutch = 4;

// The captions and notice lines of a freshly created clock window, changed the
// way the window's applyLanguage changes them.
class FakeClockWindow {
  public:
    void applyLanguage(int lang) {
        const auto notices = NoticeTextsFor(lang);
        const auto captions = MenuCaptionsFor(lang);
        if (!notices || !captions) return;
        okNoticeLine1 = notices->okNoticeLine1;
        okNoticeLine2 = notices->okNoticeLine2;
        failNoticeLine1 = notices->failNoticeLine1;
        failNoticeLine2 = notices->failNoticeLine2;
        for (const MenuCaption& caption : *captions) {
            auto item = menu.find(caption.item);
            ASSERT_NE(item, menu.end()) << "no such menu item: " << caption.item.name;
            item->second = caption.text;
        }
    }

    std::array<std::string, 4> Notices() const {
        return {okNoticeLine1, okNoticeLine2, failNoticeLine1, failNoticeLine2};
    }
    const std::string& Caption(std::string_view name, std::optional<int> index = {}) const {
        return menu.at({name, index});
    }

    std::string okNoticeLine1, okNoticeLine2, failNoticeLine1, failNoticeLine2;
    std::map<MenuItemRef, std::string> menu = {
        {{"displayedTime"}, "Displayed time"},
        {{"displayModes", 0}, "UTC time"},
        {{"displayModes", 1}, "Local 12 hour"},
        {{"displayModes", 2}, "Local 24 hour"},
        {{"checkTime"}, "Synchronize time"},
        {{"minimize"}, "Minimize"},
        {{"startMinimized"}, "Start minimized"},
        {{"textColourMenu"}, "Text color"},
        {{"frameMenu"}, "Frame"},
        {{"frames", 0}, "Light wood"},
        {{"frames", 1}, "Medium wood"},
        {{"frames", 2}, "Dark wood"},
        {{"frames", 3}, "Silver"},
        {{"frames", 4}, "Gold"},
        {{"frames", 5}, "Original"},
        {{"frames", 6}, "Transparent"},
        {{"languageMenu"}, "Language"},
        {{"languages", 0}, "English"},
        {{"languages", 1}, "Spanish"},
        {{"languages", 2}, "French"},
        {{"languages", 3}, "German"},
        {{"languages", 4}, "Dutch"},
        {{"about"}, "About Horvane"},
        {{"close"}, "Close"},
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
        {"checkTime"},   {"minimize"},      {"languageMenu"}, {"languages", 0},  {"languages", 1},
        {"languages", 2},  {"languages", 3},  {"languages", 4},  {"close"},     {"about"},
        {"displayedTime"},  {"displayModes", 0},  {"displayModes", 1},  {"displayModes", 2},  {"startMinimized"},
        {"frameMenu"},      {"frames", 0}, {"frames", 1}, {"frames", 2}, {"frames", 3},
        {"frames", 4}, {"frames", 5},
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
            switched.applyLanguage(from);
            switched.applyLanguage(to);
            FakeClockWindow direct;
            direct.applyLanguage(to);
            EXPECT_EQ(switched.menu, direct.menu);
            EXPECT_EQ(switched.Notices(), direct.Notices());
        }
    }

    FakeClockWindow window;
    window.applyLanguage(kFrench);
    window.applyLanguage(kEnglish);
    EXPECT_EQ(window.Caption("frames", 4), "Gold");
    EXPECT_EQ(window.Caption("frames", 5), "Original");
    EXPECT_EQ(window.Caption("frames", 6), "Transparent");
    EXPECT_EQ(window.Caption("textColourMenu"), "Text color");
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
            EXPECT_EQ(CaptionOf(c.lang, "languages", i), c.items[static_cast<std::size_t>(i)])
                << "item " << i;
        }
    }
}

TEST(CaptionTable, SpanishKeepsEnglishDisplayStartAndFrameItems) {
    const struct {
        MenuItemRef item;
        std::string_view text;
    } english_in_spanish[] = {
        {{"displayedTime"}, "Displayed time"},
        {{"displayModes", 0}, "UTC time"},
        {{"displayModes", 1}, "Local 12 hour"},
        {{"displayModes", 2}, "Local 24 hour"},
        {{"startMinimized"}, "Start minimized"},
        {{"frameMenu"}, "Frame"},
        {{"frames", 0}, "Light wood"},
        {{"frames", 1}, "Medium wood"},
        {{"frames", 2}, "Dark wood"},
        {{"frames", 3}, "Silver"},
        {{"frames", 4}, "Gold"},
        {{"frames", 5}, "Original"},
    };
    for (const auto& c : english_in_spanish) {
        EXPECT_EQ(CaptionOf(kSpanish, c.item.name, c.item.index), c.text) << c.item.name;
        EXPECT_EQ(CaptionOf(kEnglish, c.item.name, c.item.index), c.text) << c.item.name;
    }
    EXPECT_EQ(CaptionOf(kSpanish, "minimize"), "Minimizar");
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
    for (int lang : {-1, 5, 32767}) {
        SCOPED_TRACE(lang);
        EXPECT_FALSE(NoticeTextsFor(lang));
        EXPECT_FALSE(MenuCaptionsFor(lang));

        const FakeClockWindow fresh;
        FakeClockWindow window;
        window.applyLanguage(lang);
        EXPECT_EQ(window.menu, fresh.menu);
        EXPECT_EQ(window.Caption("languages", 2), "French");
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
        MenuItemRef item;
        std::string_view text;
    } cases[] = {
        {kGerman, {"displayedTime"}, "Zeitanzeige  in"},
        {kGerman, {"close"}, "Schlieszen"},
        {kGerman, {"about"}, "Uber Horvane"},
        {kGerman, {"startMinimized"}, "Anzeige in Startleiste"},
        {kSpanish, {"close"}, "Cerrar el programa"},
        {kFrench, {"checkTime"}, "Synchronisation de l'heure"},
        {kFrench, {"frames", 5}, "Défaut"},
        {kDutch, {"languageMenu"}, "Taal keuze"},
        {kDutch, {"frames", 1}, "Middelsoort hout"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(CaptionOf(c.lang, c.item.name, c.item.index), c.text)
            << c.lang << ' ' << c.item.name;
    }
}

TEST(CaptionTable, AccentedTextsAreUtf8) {
    const std::string_view reduire = CaptionOf(kFrench, "minimize");
    ASSERT_EQ(reduire.size(), 8u);
    EXPECT_EQ(static_cast<unsigned char>(reduire[1]), 0xC3);
    EXPECT_EQ(static_cast<unsigned char>(reduire[2]), 0xA9);
    EXPECT_EQ(CaptionOf(kGerman, "languages", 3), "Franz\xC3\xB6sisch");
    EXPECT_EQ(CaptionOf(kSpanish, "languages", 0), "Ingl\xC3\xA9s");
    EXPECT_EQ(NoticeTextsFor(kFrench)->okNoticeLine1, "Succ\xC3\xA8s de la");
}

}  // namespace
}  // namespace horvane
