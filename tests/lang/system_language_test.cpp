#include "lang/system_language.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace horvane {
namespace {

struct PreferenceCase {
    std::vector<std::string> preferred;
    Language expected;
};

TEST(SystemLanguage, TheFirstSpokenLanguageOfThePreferenceListWins) {
    using enum Language;
    const PreferenceCase cases[] = {
        {{"de-DE", "de"}, German},
        {{"de_AT.UTF-8"}, German},
        {{"fr-CA"}, French},
        {{"nl-BE", "nl"}, Dutch},
        {{"es-MX"}, Spanish},
        {{"ES"}, Spanish},
        {{"en-US", "de-DE"}, English},    // English first is a choice, not a miss
        {{"pt-BR", "pt", "fr"}, French},  // skips what the program does not speak
        {{"ja-JP"}, English},
        {{"C"}, English},
        {{"deu"}, English},  // a three-letter code is not German's "de"
        {{}, English},
    };
    for (const PreferenceCase& c : cases) {
        std::string list;
        for (const std::string& name : c.preferred) list += name + " ";
        EXPECT_EQ(FirstStartLanguage(c.preferred), c.expected) << list;
    }
}

}  // namespace
}  // namespace horvane
