#pragma once
// The interface language of a first start, from the user's preferred
// languages as the system lists them ("de-AT", "fr_CA.UTF-8", "nl").

#include <string>
#include <vector>

namespace horvane {

// The first of `preferred` that the program speaks, as a language index
// (0 English, 1 Spanish, 2 German, 3 French, 4 Dutch); English when none is.
int LanguageIndexFor(const std::vector<std::string>& preferred);

}  // namespace horvane
