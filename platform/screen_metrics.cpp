#include "platform/screen_metrics.h"

#include <QGuiApplication>
#include <QScreen>

#include <cmath>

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
    if (!screen) return 768;
    // In device pixels: a scale factor must not shrink what it then enlarges.
    return static_cast<int>(std::lround(screen->geometry().height() * screen->devicePixelRatio()));
}

}  // namespace horvane
