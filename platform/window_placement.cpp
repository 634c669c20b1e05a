#include "platform/window_placement.h"

#include <QGuiApplication>
#include <QScreen>

#include <algorithm>
#include <climits>

namespace horvane {

namespace {

constexpr int kMaxRestoredSize = 4096;

// Qt scales each screen about its top-left corner, which keeps its place in
// device pixels.
QPoint ToDevice(QPoint point, const QScreen& screen) {
    const QPoint origin = screen.geometry().topLeft();
    return origin + (point - origin) * screen.devicePixelRatio();
}

QPoint FromDevice(QPoint point, const QScreen& screen) {
    const QPoint origin = screen.geometry().topLeft();
    return origin + (point - origin) / screen.devicePixelRatio();
}

// The screen that holds a point given in device pixels; the primary if none does.
const QScreen* ScreenAtDevicePoint(QPoint point) {
    for (const QScreen* screen : QGuiApplication::screens()) {
        const QRect device(screen->geometry().topLeft(),
                           screen->geometry().size() * screen->devicePixelRatio());
        if (device.contains(point)) return screen;
    }
    return QGuiApplication::primaryScreen();
}

const QScreen* ScreenAt(QPoint point) {
    const QScreen* screen = QGuiApplication::screenAt(point);
    return screen ? screen : QGuiApplication::primaryScreen();
}

// The stored coordinates' origin: the primary screen's work area, in device pixels.
QPoint WorkspaceOrigin() {
    const QScreen* primary = QGuiApplication::primaryScreen();
    return primary ? ToDevice(primary->availableGeometry().topLeft(), *primary) : QPoint(0, 0);
}

long long DistanceSquared(const QRect& a, const QRect& b) {
    const long long dx = std::max({0, b.left() - a.right(), a.left() - b.right()});
    const long long dy = std::max({0, b.top() - a.bottom(), a.top() - b.bottom()});
    return dx * dx + dy * dy;
}

}  // namespace

QRect FitOnWorkAreas(const QRect& rect, const std::vector<QRect>& workAreas) {
    if (workAreas.empty()) return rect;
    for (const QRect& area : workAreas) {
        if (area.contains(rect)) return rect;
    }
    const QRect* nearest = &workAreas.front();
    long long best = LLONG_MAX;
    long long bestOverlap = -1;
    for (const QRect& area : workAreas) {
        const QRect overlap = area.intersected(rect);
        const long long overlapArea = static_cast<long long>(overlap.width()) * overlap.height();
        const long long distance = DistanceSquared(rect, area);
        if (overlapArea > bestOverlap || (overlapArea == bestOverlap && distance < best)) {
            best = distance;
            bestOverlap = overlapArea;
            nearest = &area;
        }
    }
    QRect fitted = rect;
    const int x = std::clamp(rect.left(), nearest->left(),
                             std::max(nearest->left(), nearest->right() - rect.width() + 1));
    const int y = std::clamp(rect.top(), nearest->top(),
                             std::max(nearest->top(), nearest->bottom() - rect.height() + 1));
    fitted.moveTo(x, y);
    return fitted;
}

std::vector<QRect> CurrentWorkAreas() {
    std::vector<QRect> areas;
    const QScreen* primary = QGuiApplication::primaryScreen();
    if (primary) areas.push_back(primary->availableGeometry());
    for (const QScreen* screen : QGuiApplication::screens()) {
        if (screen != primary) areas.push_back(screen->availableGeometry());
    }
    return areas;
}

void SetWindowPlacement(QWidget& window, const WindowPlacement& placement) {
    // The clock sizes itself later; a hand-edited rectangle must not ask for
    // a window (and drawing image) of absurd size in the meantime.
    const QRect& normal = placement.normal;
    const QPoint device = normal.topLeft() + WorkspaceOrigin();
    const QScreen* screen = ScreenAtDevicePoint(device);
    const qreal ratio = screen ? screen->devicePixelRatio() : 1;
    const int width = std::clamp(static_cast<int>(normal.width() / ratio), 1, kMaxRestoredSize);
    const int height = std::clamp(static_cast<int>(normal.height() / ratio), 1, kMaxRestoredSize);
    const QRect wanted(screen ? FromDevice(device, *screen) : device, QSize(width, height));
    window.setGeometry(FitOnWorkAreas(wanted, CurrentWorkAreas()));
}

WindowPlacement GetWindowPlacement(const QWidget& window, const WindowPlacement& previous) {
    WindowPlacement p = previous;
    p.show = window.isMinimized() ? ShowState::Minimized : ShowState::Normal;
    const QRect normal = window.isMinimized() ? window.normalGeometry() : window.geometry();
    const QRect logical = normal.isValid() ? normal : window.geometry();
    const QScreen* screen = ScreenAt(logical.topLeft());
    if (screen == nullptr) {
        p.normal = logical.translated(-WorkspaceOrigin());
        return p;
    }
    // At a fractional factor not every device pixel is a window position:
    // a window still where the stored one put it keeps that one, so the
    // store does not creep by a pixel at each start.
    const QPoint stored = previous.normal.topLeft() + WorkspaceOrigin();
    const bool unmoved = FromDevice(stored, *ScreenAtDevicePoint(stored)) == logical.topLeft();
    const QPoint device = unmoved ? stored : ToDevice(logical.topLeft(), *screen);
    p.normal = QRect(device - WorkspaceOrigin(), logical.size() * screen->devicePixelRatio());
    return p;
}

}  // namespace horvane
