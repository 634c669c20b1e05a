#pragma once
// The five interface languages. Their numbers are the ones stored in the
// settings ("Language" in "Geometry"), so they never change.

#include <array>
#include <optional>
#include <string_view>

namespace horvane {

enum class Language { English = 0, Spanish = 1, German = 2, French = 3, Dutch = 4 };

// In the order of the language menu.
inline constexpr std::array<Language, 5> kLanguages{
    Language::English, Language::Spanish, Language::German, Language::French, Language::Dutch};

constexpr int LanguageNumber(Language language) {
    return static_cast<int>(language);
}

// The language a stored number names; none for a number the program never
// stores (a hand-edited settings file may hold any).
constexpr std::optional<Language> LanguageFromNumber(int number) {
    for (const Language language : kLanguages) {
        if (LanguageNumber(language) == number) return language;
    }
    return std::nullopt;
}

// The ISO 639-1 code: "en", "es", "de", "fr", "nl".
std::string_view LanguageCode(Language language);

}  // namespace horvane
