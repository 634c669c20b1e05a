#include "platform/screen_metrics.h"

#include <QGuiApplication>
#include <QScreen>

#include "platform/text_numbers.h"

namespace horvane {

namespace {

double LogicalDpi(bool horizontal) {
    const QScreen* screen = QGuiApplication::primaryScreen();
    if (!screen) return 96.0;
    const double dpi = horizontal ? screen->logicalDotsPerInchX() : screen->logicalDotsPerInchY();
    return dpi > 0 ? dpi : 96.0;
}

}  // namespace

int TwipsPerPixelX() { return static_cast<int>(RoundHalfEven(1440.0 / LogicalDpi(true))); }
int TwipsPerPixelY() { return static_cast<int>(RoundHalfEven(1440.0 / LogicalDpi(false))); }

double ScreenHeightTwips() {
    const QScreen* screen = QGuiApplication::primaryScreen();
    const int pixels = screen ? screen->geometry().height() : 768;
    return static_cast<double>(pixels) * TwipsPerPixelY();
}

}  // namespace horvane
