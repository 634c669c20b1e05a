#pragma once
// The translated menu captions of the clock window in English and German, as
// the users of those languages must see them, and a check against a window.

#include <gtest/gtest.h>

#include <QString>
#include <span>

#include "clock_window/clock_window.h"

namespace horvane::test_support {

struct ItemCaption {
    const char* name;
    int index;
    const char* text;  // UTF-8
};

inline constexpr ItemCaption kEnglishCaptions[] = {
    {"mnuUpdate", 0, "Synchronize time"},
    {"mnuMin", 0, "Minimize"},
    {"mnuLanguage", 0, "Language"},
    {"mnuLang", 0, "English"},
    {"mnuLang", 1, "Spanish"},
    {"mnuLang", 2, "German"},
    {"mnuLang", 3, "French"},
    {"mnuLang", 4, "Dutch"},
    {"mnuExit", 0, "Close"},
    {"mnuAbout", 0, "About Horvane"},
    {"mnuDisplay", 0, "Displayed time"},
    {"mnuTime", 0, "UTC time"},
    {"mnuTime", 1, "Local 12 hour"},
    {"mnuTime", 2, "Local 24 hour"},
    {"mnuMinimize", 0, "Start minimized"},
    {"mnuFrm", 0, "Frame"},
    {"mnuFrame", 0, "Light wood"},
    {"mnuFrame", 1, "Medium wood"},
    {"mnuFrame", 2, "Dark wood"},
    {"mnuFrame", 3, "Silver"},
    {"mnuFrame", 4, "Gold"},
    {"mnuFrame", 5, "Original"},
};

inline constexpr ItemCaption kGermanCaptions[] = {
    {"mnuUpdate", 0, "Synchronisiere Zeit"},
    {"mnuMin", 0, "Minimiere"},
    {"mnuLanguage", 0, "Spracheinstellung"},
    {"mnuLang", 0, "Englisch"},
    {"mnuLang", 1, "Spanisch"},
    {"mnuLang", 2, "Deutsch"},
    {"mnuLang", 3, "Französisch"},
    {"mnuLang", 4, "Holländisch"},
    {"mnuExit", 0, "Schlieszen"},
    {"mnuAbout", 0, "Uber Horvane"},
    {"mnuDisplay", 0, "Zeitanzeige  in"},
    {"mnuTime", 0, "UTC Weltzeit"},
    {"mnuTime", 1, "Ortszeit 12 Stunden"},
    {"mnuTime", 2, "Ortszeit 24 Stunden"},
    {"mnuMinimize", 0, "Anzeige in Startleiste"},
    {"mnuFrm", 0, "Rahmen Farbe"},
    {"mnuFrame", 0, "wie Buche"},
    {"mnuFrame", 1, "wie Teak"},
    {"mnuFrame", 2, "wie Palisander"},
    {"mnuFrame", 3, "Silber"},
    {"mnuFrame", 4, "Gold"},
    {"mnuFrame", 5, "Original"},
    // Untranslated in every language.
    {"mnuFrame", 6, "Transparent"},
    {"mnuText", 0, "Text color"},
    {"mnuCtry", 14, "New  Zealand"},
};

// Each item shows its caption, both as the item's caption and as the text
// the menu draws.
inline void ExpectCaptions(const Form1& form, std::span<const ItemCaption> expected) {
    for (const ItemCaption& c : expected) {
        const MenuItem* item = form.menu.Find(c.name, c.index);
        ASSERT_NE(item, nullptr) << c.name << "(" << c.index << ")";
        EXPECT_EQ(item->Caption().toStdString(), c.text) << c.name << "(" << c.index << ")";
        EXPECT_EQ(item->Action()->text().toStdString(), c.text) << c.name << "(" << c.index << ")";
    }
}

}  // namespace horvane::test_support
