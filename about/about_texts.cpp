#include "about/about_texts.h"

namespace horvane {

namespace {

constexpr std::string_view kLineBreak = "\n";

}  // namespace

std::string LeftCreditsText(std::string_view versionText, std::string_view noteLine) {
    std::string text(versionText);
    for (std::string_view line : {kAuthorName, noteLine, kContactAddress}) {
        text += kLineBreak;
        text += line;
    }
    return text;
}

std::string TranslatorCreditsText() {
    std::string text;
    for (std::string_view line : {kTranslatorLine1, kTranslatorLine2}) {
        text += kLineBreak;
        text += line;
    }
    return text;
}

}  // namespace horvane
