#include "app/program_values.h"

#include <cstdio>

#include "app/version.h"

namespace horvane {

std::string VersionText;
int LangIndex = 0;

std::string MakeVersionText() {
    char buf[64];
    std::snprintf(buf, sizeof buf, "%s %d.%02d by %s", kProductName, kVersionMajor,
                  kVersionMinor + kVersionRevision, kAuthorTag);
    return buf;
}

double ProgramVersionValue() {
    return kVersionMajor + kVersionMinor / 100.0 + kVersionRevision / 100.0;
}

}  // namespace horvane
