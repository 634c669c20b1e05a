/*
 * Moves a window with the pointer by filtering the press source's events. startMove records the
 * press and installs the filter, eventFilter turns moves past the threshold into window moves or a
 * system move, and finish removes the filter. onEnd runs once, after finish, when the button is
 * released or the window system takes over the move.
 */
#include "platform/window_mover.h"

#include <QMouseEvent>
#include <QWindow>

namespace horvane {

namespace {

// Pixels the pointer travels before a press turns into a move.
constexpr int kMoveThreshold = 3;

}  // namespace

void WindowMover::startMove(QWidget* window, QWidget* source, Qt::MouseButton button,
                        QPoint globalPress, bool useSystemMove, std::function<void()> onEnd) {
    // Drops the filter and callback of any earlier move before recording this one.
    finish();
    window_ = window;
    source_ = source;
    button_ = button;
    pressPos_ = globalPress;
    // Keeps the pressed point under the pointer: a press at (500,300) with the frame at (450,280)
    // gives offset (50,20), so pointer (510,305) places the frame at (460,285).
    grabOffset_ = globalPress - window->frameGeometry().topLeft();
    useSystemMove_ = useSystemMove;
    moving_ = false;
    onEnd_ = std::move(onEnd);
    source->installEventFilter(this);
}

bool WindowMover::eventFilter(QObject* watched, QEvent* event) {
    if (watched != source_) return false;
    if (event->type() == QEvent::MouseMove && window_) {
        const QPoint pos = static_cast<QMouseEvent*>(event)->globalPosition().toPoint();
        if (!moving_) {
            // Uses Manhattan distance: a travel of (1,1) is swallowed, while (2,1) starts the
            // move.
            if ((pos - pressPos_).manhattanLength() < kMoveThreshold) return true;
            moving_ = true;
            // The travel before the move started counts: the window catches
            // up with the pointer first, whoever moves it from here.
            window_->move(pos - grabOffset_);
            QWindow* handle = window_->windowHandle();
            // If the system move is off, unavailable or refused, the window keeps following the
            // pointer by hand below.
            if (useSystemMove_ && handle && handle->startSystemMove()) {
                auto onEnd = std::move(onEnd_);
                finish();
                if (onEnd) onEnd();
            }
            return true;
        }
        window_->move(pos - grabOffset_);
        return true;
    }
    if (event->type() == QEvent::MouseButtonRelease &&
        static_cast<QMouseEvent*>(event)->button() == button_) {
        // The callback is taken out before finish, which clears onEnd_. Releases of other buttons
        // pass through.
        auto onEnd = std::move(onEnd_);
        finish();
        if (onEnd) onEnd();
        return true;
    }
    return false;
}

void WindowMover::finish() {
    if (source_) source_->removeEventFilter(this);
    source_.clear();
    window_.clear();
    onEnd_ = nullptr;
}

}  // namespace horvane
