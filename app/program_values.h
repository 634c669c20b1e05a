#pragma once
// The two values that live outside the clock window: the version line and the
// interface language. Both windows read them.

#include <string>

namespace horvane {

// The version as the program shows it: "1.00".
std::string VersionNumberText();
// "Horvane 1.00 by Orlisk", built from the project version.
std::string MakeVersionText();
// The program's version as one value: major + minor / 100 + revision / 100.
double ProgramVersionValue();

extern std::string VersionText;
// 0 English, 1 Spanish, 2 German, 3 French, 4 Dutch. A hand-edited settings
// file may hold anything else; every reader must tolerate that.
extern int LangIndex;

inline bool IsKnownLanguage(int index) { return index >= 0 && index <= 4; }

}  // namespace horvane
