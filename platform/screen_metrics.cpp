#include "platform/screen_metrics.h"

#include <QGuiApplication>
#include <QScreen>

namespace horvane {

namespace {

double LogicalDpi(bool horizontal) {
    const QScreen* screen = QGuiApplication::primaryScreen();
    if (!screen) return kBaseDpi;
    const double dpi = horizontal ? screen->logicalDotsPerInchX() : screen->logicalDotsPerInchY();
    return dpi > 0 ? dpi : kBaseDpi;
}

}  // namespace

double LogicalDpiX() { return LogicalDpi(true); }
double LogicalDpiY() { return LogicalDpi(false); }

int ScreenHeight() {
    const QScreen* screen = QGuiApplication::primaryScreen();
    return screen ? screen->geometry().height() : 768;
}

}  // namespace horvane
