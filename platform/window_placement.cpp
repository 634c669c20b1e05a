#include "platform/window_placement.h"

#include <QGuiApplication>
#include <QScreen>

#include <algorithm>
#include <climits>

namespace horvane {

namespace {

constexpr int kMaxRestoredSize = 4096;

QPoint WorkspaceOrigin() {
    const QScreen* primary = QGuiApplication::primaryScreen();
    return primary ? primary->availableGeometry().topLeft() : QPoint(0, 0);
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
    const QPoint origin = WorkspaceOrigin();
    // The clock sizes itself later; a hand-edited rectangle must not ask for
    // a window (and drawing image) of absurd size in the meantime.
    const QRect& normal = placement.normal;
    const int width = std::clamp(normal.width(), 1, kMaxRestoredSize);
    const int height = std::clamp(normal.height(), 1, kMaxRestoredSize);
    const QRect wanted(normal.x() + origin.x(), normal.y() + origin.y(), width, height);
    window.setGeometry(FitOnWorkAreas(wanted, CurrentWorkAreas()));
}

WindowPlacement GetWindowPlacement(const QWidget& window, const WindowPlacement& previous) {
    WindowPlacement p = previous;
    p.show = window.isMinimized() ? ShowState::Minimized : ShowState::Normal;
    const QRect normal = window.isMinimized() ? window.normalGeometry() : window.geometry();
    p.normal = (normal.isValid() ? normal : window.geometry()).translated(-WorkspaceOrigin());
    return p;
}

}  // namespace horvane
