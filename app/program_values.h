#pragma once
// The interface language the clock window shows, stores and hands to the About
// window when it opens.

namespace horvane {

// 0 English, 1 Spanish, 2 German, 3 French, 4 Dutch. A hand-edited settings
// file may hold anything else; every reader must tolerate that.
extern int LangIndex;

}  // namespace horvane
