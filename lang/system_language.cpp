#include "lang/system_language.h"

#include <array>
#include <cctype>
#include <string_view>

namespace horvane {

namespace {

struct SpokenLanguage {
    std::string_view code;
    int index;
};
constexpr std::array kSpoken{
    SpokenLanguage{"en", 0}, SpokenLanguage{"es", 1}, SpokenLanguage{"de", 2},
    SpokenLanguage{"fr", 3}, SpokenLanguage{"nl", 4},
};

// "de" of "de-AT", "de_AT.UTF-8" or "DE".
std::string LanguageCode(std::string_view name) {
    std::string code;
    for (const char c : name) {
        if (!std::isalpha(static_cast<unsigned char>(c))) break;
        code += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    }
    return code;
}

}  // namespace

int LanguageIndexFor(const std::vector<std::string>& preferred) {
    for (const std::string& name : preferred) {
        const std::string code = LanguageCode(name);
        for (const SpokenLanguage& spoken : kSpoken) {
            if (code == spoken.code) return spoken.index;
        }
    }
    return 0;
}

}  // namespace horvane
