#include "app/program_values.h"

#include <cstdio>

#include "app/version.h"

namespace horvane {

std::string VersionText;
int LangIndex = 0;

std::string VersionNumberText() {
    char buf[32];
    std::snprintf(buf, sizeof buf, "%d.%02d", kVersionMajor, kVersionMinor + kVersionRevision);
    return buf;
}

std::string MakeVersionText() {
    char buf[64];
    std::snprintf(buf, sizeof buf, "%s %s by %s", kProductName, VersionNumberText().c_str(), kAuthorTag);
    return buf;
}

double ProgramVersionValue() {
    return kVersionMajor + kVersionMinor / 100.0 + kVersionRevision / 100.0;
}

}  // namespace horvane
