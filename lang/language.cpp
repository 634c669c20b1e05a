/*
 * Maps each interface language to its two-letter code, which first-start detection compares
 * against the system's preferred names.
 */
#include "lang/language.h"

namespace horvane {

std::string_view LanguageCode(Language language) {
    switch (language) {
        case Language::English:
            return "en";
        case Language::Spanish:
            return "es";
        case Language::German:
            return "de";
        case Language::French:
            return "fr";
        case Language::Dutch:
            return "nl";
    }
    // Reached only for a value outside the five enumerators, such as one cast from an unstored
    // number.
    return "en";
}

}  // namespace horvane
