#pragma once
// Opening the About window from the clock's menu: one window at a time.

namespace horvane {

class AboutWindow;

// Creates and shows the About window in the interface language when none is
// open; otherwise brings the open one forward, unchanged, in the language it
// opened in.
void OpenAboutWindow();

// The same for a clock that keeps its language as a stored number and has no
// translator of its own installed: the window opens in language `language`
// (English for a number no language has). Goes once the clock window installs
// its language itself.
void OpenAboutWindow(int language);

// The About window on screen, or nullptr once it has been closed.
AboutWindow* CurrentAboutWindow();

}  // namespace horvane
