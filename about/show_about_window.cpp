#include "about/show_about_window.h"

#include <QPointer>

#include "about/about_window.h"
#include "lang/interface_language.h"

namespace horvane {

namespace {

// Cleared by Qt when the window deletes itself on close.
QPointer<AboutWindow>& TheAboutWindow() {
    static QPointer<AboutWindow> window;
    return window;
}

}  // namespace

void OpenAboutWindow() {
    QPointer<AboutWindow>& window = TheAboutWindow();
    if (!window) {
        window = new AboutWindow();
        window->show();
        return;
    }
    window->setWindowState(window->windowState() & ~Qt::WindowMinimized);
    window->show();
    window->raise();
    window->activateWindow();
}

void OpenAboutWindow(int language) {
    // The window takes its texts while it is built; it keeps them once the
    // language is taken back.
    InterfaceLanguage opening;
    if (!TheAboutWindow()) opening.use(LanguageFromNumber(language).value_or(Language::English));
    OpenAboutWindow();
}

AboutWindow* CurrentAboutWindow() {
    return TheAboutWindow();
}

}  // namespace horvane
