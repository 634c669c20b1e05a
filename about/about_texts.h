#pragma once
// The About window's texts: photo captions, thanks word and note line in the
// five interface languages, and the credits that read the same in all of them.
// Lines within a text are separated by "\n".

#include <array>
#include <string>
#include <string_view>

namespace horvane {

inline constexpr int kPhotoCount = 10;

struct AboutLanguageTexts {
    std::array<std::string_view, kPhotoCount> photoCaptions;  // caption k describes photo k
    std::string_view thanksWord;                              // heads the translator credits
    std::string_view noteLine;  // third line of the left credits block
};

extern const std::string_view kAuthorName;
extern const std::string_view kContactAddress;
// Two translator credits per line, "name (id)", three blanks apart.
extern const std::string_view kTranslatorLine1;
extern const std::string_view kTranslatorLine2;

// The texts of interface language 0..4; nullptr for any other number.
const AboutLanguageTexts* AboutTextsFor(int language);

// The left credits block: version line, author's name, note line, contact address.
std::string LeftCreditsText(std::string_view versionText, std::string_view noteLine);

// What follows the thanks word in the right credits block: the two translator lines,
// each on a line of its own.
std::string TranslatorCreditsText();

}  // namespace horvane
