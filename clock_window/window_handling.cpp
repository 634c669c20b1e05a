// Dragging the window by its time, the popup menu and the plain commands.
#include <QContextMenuEvent>
#include <QCursor>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMenu>

#include "about/show_about_window.h"
#include "clock_window/clock_size.h"
#include "clock_window/clock_window.h"

namespace horvane {

void ClockWindow::onLabelPressed(QWidget* line, Qt::MouseButton button, bool fromZoneLine) {
    // Any button moves the window; the right button opens the popup once the
    // move is over, which is why it never hands the move to the window system.
    savesMoves_ = true;
    std::function<void()> onEnd;
    if (button == Qt::RightButton) {
        onEnd = [this, fromZoneLine] { showPopup(popupPoint(fromZoneLine)); };
    }
    // Where the program may place its window, it follows the pointer itself:
    // a window manager's move, started once the press has become a drag,
    // leaves out the travel before it started (seen under openbox, even with
    // the window moved first). Where only the window system may move windows
    // (Wayland), the left button hands the move over to it.
    static const bool onlySystemMoves = QGuiApplication::platformName().startsWith("wayland");
    mover_.startMove(this, line, button, QCursor::pos(), button == Qt::LeftButton && onlySystemMoves,
                 std::move(onEnd));
}

QPoint ClockWindow::popupPoint(bool fromZoneLine) const {
    if (fromZoneLine) return QPoint(0, 2 * timeLine_->y() + timeLine_->height());
    return QPoint(0, height());
}

void ClockWindow::showPopup(QPoint clientPoint) {
    menu_.popup->exec(mapToGlobal(clientPoint));
}

void ClockWindow::prepareMenu() {
    markChoices();
    emit menuOpened();
}

void ClockWindow::connectMenu() {
    const auto onChoice = [this](const std::vector<QAction*>& items, auto handler) {
        for (int i = 0; i < static_cast<int>(items.size()); ++i) {
            connect(items[static_cast<std::size_t>(i)], &QAction::triggered, this,
                    [handler, i] { handler(i); });
        }
    };
    connect(menu_.popup.get(), &QMenu::aboutToShow, this, &ClockWindow::prepareMenu);
    connect(menu_.newVersion, &QAction::triggered, this, &ClockWindow::downloadPageChosen);
    onChoice(menu_.displayModes,
             [this](int mode) { setDisplayMode(static_cast<DisplayMode>(mode)); });
    for (int region = 0; region < static_cast<int>(menu_.regions.size()); ++region) {
        const RegionMenu& regionMenu = menu_.regions[static_cast<std::size_t>(region)];
        connect(regionMenu.menu, &QMenu::aboutToShow, this, [this, region] { loadRegion(region); });
        connect(regionMenu.menu, &QMenu::aboutToHide, this,
                [this, region] { onRegionMenuClosed(region); });
        onChoice(regionMenu.zones, [this, region](int row) { onZoneChosen(region, row); });
    }
    connect(menu_.checkTime, &QAction::triggered, this, &ClockWindow::checkNowChosen);
    connect(menu_.minimize, &QAction::triggered, this, &ClockWindow::minimizeWindow);
    connect(menu_.startMinimized, &QAction::triggered, this, &ClockWindow::toggleStartMinimized);
    onChoice(menu_.textColours, [this](int colour) { applyTextColour(colour); });
    onChoice(menu_.frames,
             [this](int item) { applyFrame(kFrameStyles.at(static_cast<std::size_t>(item))); });
    onChoice(menu_.sizes, [this](int item) {
        setClockSize(kClockSizes.at(static_cast<std::size_t>(item)));
    });
    onChoice(menu_.languages,
             [this](int item) { setLanguage(kLanguages.at(static_cast<std::size_t>(item))); });
    connect(menu_.about, &QAction::triggered, this, &ClockWindow::showAbout);
    connect(menu_.close, &QAction::triggered, this, &QWidget::close);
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
    // The mark follows the option: Qt may have cleared it already on the click.
    settings_.startMinimized = !settings_.startMinimized;
    SetCheckMark(menu_.startMinimized, settings_.startMinimized);
    saveSettings();
}

void ClockWindow::showAbout() { OpenAboutWindow(); }

}  // namespace horvane
