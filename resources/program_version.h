#pragma once
// The program's name and version as the windows, the command line and the
// version check show and compare them. Plain C++, built from the project version.

#include <string>

namespace horvane {

inline constexpr const char* kProductName = "Horvane";

// The version as the program shows it: "1.00".
std::string VersionNumberText();
// "Horvane 1.00 by Orlisk": the About window's first credits line.
std::string MakeVersionText();
// The program's version as one value: major + minor / 100 + revision / 100.
double ProgramVersionValue();

}  // namespace horvane
