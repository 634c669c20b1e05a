#pragma once
// Opening the About window from the clock's menu: one window at a time.

namespace horvane {

class AboutWindow;

// Creates and shows the About window when none is open; otherwise brings the
// open one forward, unchanged.
void ShowAboutWindow();

// The open About window, or nullptr once it has been closed.
AboutWindow* OpenAboutWindow();

}  // namespace horvane
