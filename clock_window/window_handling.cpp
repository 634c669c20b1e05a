// Dragging the window by its time, the popup menu and the plain commands.
#include <QContextMenuEvent>
#include <QCursor>
#include <QGuiApplication>
#include <QKeyEvent>

#include "about/show_about_window.h"
#include "clock_window/clock_window.h"

namespace horvane {

void Form1::lblUTC_MouseDown(int Button, int, int, int) {
    MouseDownOnTimeLabel(lblUTC, Button, false);
}

void Form1::lblTZ_MouseDown(int Button, int, int, int) {
    MouseDownOnTimeLabel(lblTZ, Button, true);
}

void Form1::MouseDownOnTimeLabel(Label* label, int Button, bool fromZoneLine) {
    // Any button moves the window; the right button opens the popup once the
    // move is over, which is why it never hands the move to the window system.
    const Qt::MouseButton button = Button == 1   ? Qt::LeftButton
                                   : Button == 2 ? Qt::RightButton
                                                 : Qt::MiddleButton;
    savesMoves_ = true;
    std::function<void()> onEnd;
    if (Button == 2) onEnd = [this, fromZoneLine] { ShowPopup(PopupPoint(fromZoneLine)); };
    // Where the program may place its window, it follows the pointer itself:
    // a window manager's move, started once the press has become a drag,
    // leaves out the travel before it started (seen under openbox, even with
    // the window moved first). Where only the window system may move windows
    // (Wayland), the left button hands the move over to it.
    static const bool onlySystemMoves = QGuiApplication::platformName().startsWith("wayland");
    mover_.Begin(this, label, button, QCursor::pos(), Button == 1 && onlySystemMoves,
                 std::move(onEnd));
}

QPoint Form1::PopupPoint(bool fromZoneLine) const {
    if (fromZoneLine) return QPoint(0, 2 * lblUTC->y() + lblUTC->height());
    return QPoint(0, static_cast<int>(HeightTwips() / TwipsY));
}

void Form1::ShowPopup(QPoint clientPoint) {
    mnuPop_Click();
    menu.mnuPop->Submenu()->exec(mapToGlobal(clientPoint));
}

void Form1::mnuPop_Click() {
    for (int i = 0; i <= 4; ++i) menu.mnuLang(i)->SetChecked(false);
    if (IsKnownLanguage(LangIndex)) menu.mnuLang(LangIndex)->SetChecked(true);
    for (int i = 0; i <= 6; ++i) menu.mnuFrame(i)->SetChecked(false);
    if (FrameStyle >= 0 && FrameStyle <= 6) menu.mnuFrame(FrameStyle)->SetChecked(true);
}

void Form1::keyPressEvent(QKeyEvent* event) {
    // Keyboard users reach the menu with the context-menu key or Shift+F10.
    if (event->key() == Qt::Key_Menu ||
        (event->key() == Qt::Key_F10 && (event->modifiers() & Qt::ShiftModifier))) {
        event->accept();
        ShowPopup(PopupPoint(false));
        return;
    }
    QWidget::keyPressEvent(event);
}

void Form1::contextMenuEvent(QContextMenuEvent* event) {
    if (event->reason() == QContextMenuEvent::Keyboard) {
        event->accept();
        ShowPopup(PopupPoint(false));
        return;
    }
    event->ignore();
}

void Form1::mnuMin_Click() { setWindowState(windowState() | Qt::WindowMinimized); }

void Form1::mnuMinimize_Click() {
    if (menu.mnuMinimize->Checked()) {
        menu.mnuMinimize->SetChecked(false);
        StartMin = 0;
    } else {
        menu.mnuMinimize->SetChecked(true);
        StartMin = 1;
    }
    SaveSettings();
}

void Form1::mnuAbout_Click() { ShowAboutWindow(); }

void Form1::mnuExit_Click() { close(); }

}  // namespace horvane
