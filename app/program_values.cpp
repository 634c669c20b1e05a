#include "app/program_values.h"

namespace horvane {

int LangIndex = 0;

}  // namespace horvane
