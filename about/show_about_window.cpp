#include "about/show_about_window.h"

#include <QPointer>

#include "about/about_window.h"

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

AboutWindow* CurrentAboutWindow() {
    return TheAboutWindow();
}

}  // namespace horvane
