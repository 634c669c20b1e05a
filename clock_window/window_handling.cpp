// Dragging the window by its time, the popup menu and the plain commands.
#include <QContextMenuEvent>
#include <QCursor>
#include <QGuiApplication>
#include <QKeyEvent>

#include "about/show_about_window.h"
#include "app/program_values.h"
#include "clock_window/clock_window.h"

namespace horvane {

void ClockWindow::onTimeLinePressed(Qt::MouseButton button) {
    onLabelPressed(timeLine_, button, false);
}

void ClockWindow::onZoneLinePressed(Qt::MouseButton button) {
    onLabelPressed(zoneLine_, button, true);
}

void ClockWindow::onLabelPressed(QLabel* label, Qt::MouseButton button, bool fromZoneLine) {
    // Any button moves the window; the right button opens the popup once the
    // move is over, which is why it never hands the move to the window system.
    savesMoves_ = true;
    std::function<void()> onEnd;
    if (button == Qt::RightButton)
        onEnd = [this, fromZoneLine] { showPopup(popupPoint(fromZoneLine)); };
    // Where the program may place its window, it follows the pointer itself:
    // a window manager's move, started once the press has become a drag,
    // leaves out the travel before it started (seen under openbox, even with
    // the window moved first). Where only the window system may move windows
    // (Wayland), the left button hands the move over to it.
    static const bool onlySystemMoves = QGuiApplication::platformName().startsWith("wayland");
    mover_.Begin(this, label, button, QCursor::pos(), button == Qt::LeftButton && onlySystemMoves,
                 std::move(onEnd));
}

QPoint ClockWindow::popupPoint(bool fromZoneLine) const {
    if (fromZoneLine) return QPoint(0, 2 * timeLine_->y() + timeLine_->height());
    return QPoint(0, static_cast<int>(HeightTwips() / TwipsY));
}

void ClockWindow::showPopup(QPoint clientPoint) {
    prepareMenu();
    menu_.popup->Submenu()->exec(mapToGlobal(clientPoint));
}

void ClockWindow::prepareMenu() {
    for (int i = 0; i <= 4; ++i) menu_.languages(i)->SetChecked(false);
    if (IsKnownLanguage(settings_.language)) menu_.languages(settings_.language)->SetChecked(true);
    for (int i = 0; i <= 6; ++i) menu_.frames(i)->SetChecked(false);
    if (settings_.frameStyle >= 0 && settings_.frameStyle <= 6)
        menu_.frames(settings_.frameStyle)->SetChecked(true);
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
    settings_.startMinimized = !menu_.startMinimized->Checked();
    menu_.startMinimized->SetChecked(settings_.startMinimized);
    saveSettings();
}

void ClockWindow::showAbout() {
    LangIndex = settings_.language;
    ShowAboutWindow();
}

void ClockWindow::closeClock() { close(); }

}  // namespace horvane
