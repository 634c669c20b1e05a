#pragma once
// Opening the About window from the clock's menu: one window at a time.

namespace horvane {

class AboutWindow;

// Creates and shows the About window in the interface language when none is
// open; otherwise brings the open one forward, unchanged, in the language it
// opened in.
void OpenAboutWindow();

// The About window on screen, or nullptr once it has been closed.
AboutWindow* CurrentAboutWindow();

}  // namespace horvane
