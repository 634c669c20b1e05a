#include "about/show_about_window.h"

#include <QPointer>

#include "about/form2.h"

namespace horvane {

namespace {

// Cleared by Qt when the window deletes itself on close.
QPointer<Form2>& TheAboutWindow() {
    static QPointer<Form2> window;
    return window;
}

}  // namespace

void ShowAboutWindow() {
    QPointer<Form2>& window = TheAboutWindow();
    if (!window) {
        window = new Form2;
        window->show();
        return;
    }
    window->setWindowState(window->windowState() & ~Qt::WindowMinimized);
    window->show();
    window->raise();
    window->activateWindow();
}

Form2* OpenAboutWindow() {
    return TheAboutWindow();
}

}  // namespace horvane
