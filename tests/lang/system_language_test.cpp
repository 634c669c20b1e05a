#include "lang/system_language.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace horvane {
namespace {

struct PreferenceCase {
    std::vector<std::string> preferred;
    int expected;
};

TEST(SystemLanguage, TheFirstSpokenLanguageOfThePreferenceListWins) {
    const PreferenceCase cases[] = {
        {{"de-DE", "de"}, 2},
        {{"de_AT.UTF-8"}, 2},
        {{"fr-CA"}, 3},
        {{"nl-BE", "nl"}, 4},
        {{"es-MX"}, 1},
        {{"ES"}, 1},
        {{"en-US", "de-DE"}, 0},     // English first is a choice, not a miss
        {{"pt-BR", "pt", "fr"}, 3},  // skips what the program does not speak
        {{"ja-JP"}, 0},
        {{"C"}, 0},
        {{"deu"}, 0},  // a three-letter code is not German's "de"
        {{}, 0},
    };
    for (const PreferenceCase& c : cases) {
        std::string list;
        for (const std::string& name : c.preferred) list += name + " ";
        EXPECT_EQ(LanguageIndexFor(c.preferred), c.expected) << list;
    }
}

}  // namespace
}  // namespace horvane
