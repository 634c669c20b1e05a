/*
 * Holds per-language tables of expected menu captions, each entry naming an item the way
 * NamedItems does, and checks a window's menu against one table. ExpectCaptions looks up each
 * entry with ItemNamed and compares the action's text byte for byte as UTF-8. A table therefore
 * checks only the items it lists and leaves the rest of the menu unchecked.
 */
#pragma once
// The menu captions of the clock window in English and German, as the users
// of those languages must see them, and a check against a window.

#include <gtest/gtest.h>

#include <QString>
#include <span>

#include "clock_window/clock_window.h"
#include "tests/clock_window/support/menu_items.h"

namespace horvane::test_support {

// name and index follow NamedItems: index 0 for a single item, or the position in its array
// otherwise, so ("zones14", 0) is zone row 0 of region 14.
struct ItemCaption {
    const char* name;
    int index;
    const char* text;  // UTF-8
};

// Lists only some of the items; kGermanCaptions gives the same names and indices in the same
// order, so either table can be passed to ExpectCaptions.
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
    {"frames", 6, "Transparent"},
    {"textColourMenu", 0, "Text color"},
    {"textColours", 13, "Light White"},
    {"regions", 14, "New Zealand"},
    {"zones14", 0, "NZT  New Zealand Time"},
};

inline constexpr ItemCaption kGermanCaptions[] = {
    {"checkTime", 0, "Zeit synchronisieren"},
    {"minimize", 0, "Minimieren"},
    {"languageMenu", 0, "Sprache"},
    {"languages", 0, "Englisch"},
    {"languages", 1, "Spanisch"},
    {"languages", 2, "Deutsch"},
    {"languages", 3, "Französisch"},
    {"languages", 4, "Niederländisch"},
    {"close", 0, "Schließen"},
    {"about", 0, "Über Horvane"},
    {"displayedTime", 0, "Zeitanzeige"},
    {"displayModes", 0, "UTC-Zeit"},
    {"displayModes", 1, "Ortszeit 12 Stunden"},
    {"displayModes", 2, "Ortszeit 24 Stunden"},
    {"startMinimized", 0, "Minimiert starten"},
    {"frameMenu", 0, "Rahmen"},
    {"frames", 0, "Helles Holz"},
    {"frames", 1, "Mittleres Holz"},
    {"frames", 2, "Dunkles Holz"},
    {"frames", 3, "Silber"},
    {"frames", 4, "Gold"},
    {"frames", 5, "Original"},
    {"frames", 6, "Transparent"},
    {"textColourMenu", 0, "Textfarbe"},
    {"textColours", 13, "Reinweiß"},
    {"regions", 14, "Neuseeland"},
    {"zones14", 0, "NZT  Neuseeland-Zeit"},
};

// Each item shows its caption as the menu draws it.
inline void ExpectCaptions(const ClockWindow& clockWindow, std::span<const ItemCaption> expected) {
    // ASSERT_NE returns from this function, so a missing item stops the check and the entries
    // after it go unchecked; toStdString gives UTF-8, which matches text such as "Schließen".
    for (const ItemCaption& c : expected) {
        const QAction* item = ItemNamed(clockWindow.menu(), c.name, c.index);
        ASSERT_NE(item, nullptr) << c.name << "(" << c.index << ")";
        EXPECT_EQ(item->text().toStdString(), c.text) << c.name << "(" << c.index << ")";
    }
}

}  // namespace horvane::test_support
