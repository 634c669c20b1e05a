#pragma once
// The About window's texts: photo captions, thanks word and note line in the
// five interface languages, and the credits that read the same in all of them.
// Lines within a text are separated by "\r\n".

#include <array>
#include <string>
#include <string_view>

namespace horvane {

inline constexpr int kPhotoCount = 10;

struct AboutLanguageTexts {
    std::array<std::string_view, kPhotoCount> photo_captions;  // caption k describes photo k
    std::string_view thanks_word;                              // heads the translator credits
    std::string_view note_line;  // third line of the left credits block
};

extern const std::string_view kAuthorName;
extern const std::string_view kContactAddress;
// Two translator credits per line, "name (id)", three blanks apart.
extern const std::string_view kTranslatorLine1;
extern const std::string_view kTranslatorLine2;

// The texts of LangIndex 0..4; nullptr for any other index.
const AboutLanguageTexts* AboutTextsFor(int langIndex);

// The left credits block: version line, author's name, note line, contact address.
std::string LeftCreditsText(std::string_view versionText, std::string_view noteLine);

// What follows the thanks word in the right credits block: the two translator lines,
// each on a line of its own.
std::string TranslatorCreditsText();

}  // namespace horvane
