/*
 * Picks a first-start language by cutting each preferred name to its leading letters, lowercased,
 * and taking the first name whose code the program knows.
 */
#include "lang/system_language.h"

#include <cctype>
#include <string_view>

namespace horvane {

namespace {

// "de" of "de-AT", "de_AT.UTF-8" or "DE".
std::string CodeOf(std::string_view name) {
    std::string code;
    for (const char c : name) {
        // Stops at the first non-letter, so "fr_CA.UTF-8" gives "fr"; a name starting with a digit
        // gives an empty code, which matches no language.
        if (!std::isalpha(static_cast<unsigned char>(c))) break;
        code += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    }
    return code;
}

}  // namespace

Language FirstStartLanguage(const std::vector<std::string>& preferred) {
    for (const std::string& name : preferred) {
        const std::string code = CodeOf(name);
        for (const Language language : kLanguages) {
            if (code == LanguageCode(language)) return language;
        }
    }
    return Language::English;
}

}  // namespace horvane
