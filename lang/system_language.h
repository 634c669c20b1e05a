#pragma once
// The interface language of a first start, from the user's preferred
// languages as the system lists them ("de-AT", "fr_CA.UTF-8", "nl").

#include <string>
#include <vector>

#include "lang/language.h"

namespace horvane {

// The first of `preferred` that the program speaks; English when none is.
Language FirstStartLanguage(const std::vector<std::string>& preferred);

}  // namespace horvane
