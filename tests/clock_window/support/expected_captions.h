#pragma once
// The translated menu captions of the clock window in English and German, as
// the users of those languages must see them, and a check against a window.

#include <gtest/gtest.h>

#include <QString>
#include <span>

#include "clock_window/clock_window.h"
#include "tests/clock_window/support/menu_items.h"

namespace horvane::test_support {

struct ItemCaption {
    const char* name;
    int index;
    const char* text;  // UTF-8
};

inline constexpr ItemCaption kEnglishCaptions[] = {
    {"checkTime", 0, "Synchronize time"},
    {"minimize", 0, "Minimize"},
    {"languageMenu", 0, "Language"},
    {"languages", 0, "English"},
    {"languages", 1, "Spanish"},
    {"languages", 2, "German"},
    {"languages", 3, "French"},
    {"languages", 4, "Dutch"},
    {"close", 0, "Close"},
    {"about", 0, "About Horvane"},
    {"displayedTime", 0, "Displayed time"},
    {"displayModes", 0, "UTC time"},
    {"displayModes", 1, "Local 12 hour"},
    {"displayModes", 2, "Local 24 hour"},
    {"startMinimized", 0, "Start minimized"},
    {"frameMenu", 0, "Frame"},
    {"frames", 0, "Light wood"},
    {"frames", 1, "Medium wood"},
    {"frames", 2, "Dark wood"},
    {"frames", 3, "Silver"},
    {"frames", 4, "Gold"},
    {"frames", 5, "Original"},
};

inline constexpr ItemCaption kGermanCaptions[] = {
    {"checkTime", 0, "Synchronisiere Zeit"},
    {"minimize", 0, "Minimiere"},
    {"languageMenu", 0, "Spracheinstellung"},
    {"languages", 0, "Englisch"},
    {"languages", 1, "Spanisch"},
    {"languages", 2, "Deutsch"},
    {"languages", 3, "Französisch"},
    {"languages", 4, "Holländisch"},
    {"close", 0, "Schlieszen"},
    {"about", 0, "Uber Horvane"},
    {"displayedTime", 0, "Zeitanzeige  in"},
    {"displayModes", 0, "UTC Weltzeit"},
    {"displayModes", 1, "Ortszeit 12 Stunden"},
    {"displayModes", 2, "Ortszeit 24 Stunden"},
    {"startMinimized", 0, "Anzeige in Startleiste"},
    {"frameMenu", 0, "Rahmen Farbe"},
    {"frames", 0, "wie Buche"},
    {"frames", 1, "wie Teak"},
    {"frames", 2, "wie Palisander"},
    {"frames", 3, "Silber"},
    {"frames", 4, "Gold"},
    {"frames", 5, "Original"},
    // Untranslated in every language.
    {"frames", 6, "Transparent"},
    {"textColourMenu", 0, "Text color"},
    {"regions", 14, "New Zealand"},
};

// Each item shows its caption as the menu draws it.
inline void ExpectCaptions(const ClockWindow& clockWindow, std::span<const ItemCaption> expected) {
    for (const ItemCaption& c : expected) {
        const QAction* item = ItemNamed(clockWindow.menu(), c.name, c.index);
        ASSERT_NE(item, nullptr) << c.name << "(" << c.index << ")";
        EXPECT_EQ(item->text().toStdString(), c.text) << c.name << "(" << c.index << ")";
    }
}

}  // namespace horvane::test_support
