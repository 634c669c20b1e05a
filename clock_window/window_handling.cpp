// Dragging the window by its time, the popup menu and the plain commands.
#include <QContextMenuEvent>
#include <QCursor>
#include <QGuiApplication>
#include <QKeyEvent>

#include "about/show_about_window.h"
#include "clock_window/clock_window.h"
#include "lang/caption_table.h"

namespace horvane {

void ClockWindow::onTimeLinePressed(int Button, int, int, int) {
    onLabelPressed(timeLine, Button, false);
}

void ClockWindow::onZoneAbbreviationPressed(int Button, int, int, int) {
    onLabelPressed(zoneAbbreviation, Button, true);
}

void ClockWindow::onLabelPressed(Label* label, int Button, bool fromZoneLine) {
    // Any button moves the window; the right button opens the popup once the
    // move is over, which is why it never hands the move to the window system.
    const Qt::MouseButton button = Button == 1   ? Qt::LeftButton
                                   : Button == 2 ? Qt::RightButton
                                                 : Qt::MiddleButton;
    savesMoves_ = true;
    std::function<void()> onEnd;
    if (Button == 2) onEnd = [this, fromZoneLine] { showPopup(popupPoint(fromZoneLine)); };
    // Where the program may place its window, it follows the pointer itself:
    // a window manager's move, started once the press has become a drag,
    // leaves out the travel before it started (seen under openbox, even with
    // the window moved first). Where only the window system may move windows
    // (Wayland), the left button hands the move over to it.
    static const bool onlySystemMoves = QGuiApplication::platformName().startsWith("wayland");
    mover_.Begin(this, label, button, QCursor::pos(), Button == 1 && onlySystemMoves,
                 std::move(onEnd));
}

QPoint ClockWindow::popupPoint(bool fromZoneLine) const {
    if (fromZoneLine) return QPoint(0, 2 * timeLine->y() + timeLine->height());
    return QPoint(0, height());
}

void ClockWindow::showPopup(QPoint clientPoint) {
    prepareMenu();
    menu.popup->Submenu()->exec(mapToGlobal(clientPoint));
}

void ClockWindow::prepareMenu() {
    for (int i = 0; i <= 4; ++i) menu.languages(i)->SetChecked(false);
    if (IsKnownLanguage(LangIndex)) menu.languages(LangIndex)->SetChecked(true);
    for (int i = 0; i <= 6; ++i) menu.frames(i)->SetChecked(false);
    if (frameStyle >= 0 && frameStyle <= 6) menu.frames(frameStyle)->SetChecked(true);
}

void ClockWindow::keyPressEvent(QKeyEvent* event) {
    // Keyboard users reach the menu with the context-menu key or Shift+F10.
    if (event->key() == Qt::Key_Menu ||
        (event->key() == Qt::Key_F10 && (event->modifiers() & Qt::ShiftModifier))) {
        event->accept();
        showPopup(popupPoint(false));
        return;
    }
    QWidget::keyPressEvent(event);
}

void ClockWindow::contextMenuEvent(QContextMenuEvent* event) {
    if (event->reason() == QContextMenuEvent::Keyboard) {
        event->accept();
        showPopup(popupPoint(false));
        return;
    }
    event->ignore();
}

void ClockWindow::minimizeWindow() { setWindowState(windowState() | Qt::WindowMinimized); }

void ClockWindow::toggleStartMinimized() {
    if (menu.startMinimized->Checked()) {
        menu.startMinimized->SetChecked(false);
        startsMinimized = 0;
    } else {
        menu.startMinimized->SetChecked(true);
        startsMinimized = 1;
    }
    saveSettings();
}

void ClockWindow::showAbout() { OpenAboutWindow(LangIndex); }

void ClockWindow::closeClock() { close(); }

}  // namespace horvane
