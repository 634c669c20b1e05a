/*
 * Formats the version as text and as one number from the major, minor and revision constants.
 */
#include "resources/program_version.h"

#include <cstdio>

#include "resources/version_numbers.h"

namespace horvane {

namespace {

constexpr const char* kAuthorTag = "Orlisk";

}  // namespace

std::string VersionNumberText() {
    char buf[32];
    // %02d pads the summed minor and revision to two digits: major 1 with a sum of 0 gives "1.00".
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
