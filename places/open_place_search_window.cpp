#include "places/open_place_search_window.h"

#include <QPointer>

#include "places/place_search_window.h"

namespace horvane {

namespace {

// Cleared by Qt when the window deletes itself on close.
QPointer<PlaceSearchWindow>& ThePlaceSearchWindow() {
    static QPointer<PlaceSearchWindow> window;
    return window;
}

}  // namespace

PlaceSearchWindow* OpenPlaceSearchWindow(PinnedPlacesModel& places, const TimeSource& time,
                                         const QLocale& locale, QWidget* parent) {
    QPointer<PlaceSearchWindow>& window = ThePlaceSearchWindow();
    if (!window) {
        window = new PlaceSearchWindow(places, time, locale, parent);
        window->setAttribute(Qt::WA_DeleteOnClose);
        window->show();
        return window;
    }
    window->setWindowState(window->windowState() & ~Qt::WindowMinimized);
    window->show();
    window->raise();
    window->activateWindow();
    return window;
}

PlaceSearchWindow* CurrentPlaceSearchWindow() {
    return ThePlaceSearchWindow();
}

}  // namespace horvane
