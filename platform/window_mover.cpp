#include "platform/window_mover.h"

#include <QMouseEvent>
#include <QWindow>

namespace horvane {

void WindowMover::Begin(QWidget* window, QWidget* source, Qt::MouseButton button,
                        QPoint globalPress, bool useSystemMove, std::function<void()> onEnd) {
    Finish();
    if (useSystemMove && window->windowHandle() && window->windowHandle()->startSystemMove()) {
        if (onEnd) onEnd();
        return;
    }
    window_ = window;
    source_ = source;
    button_ = button;
    grabOffset_ = globalPress - window->frameGeometry().topLeft();
    onEnd_ = std::move(onEnd);
    source->installEventFilter(this);
}

bool WindowMover::eventFilter(QObject* watched, QEvent* event) {
    if (watched != source_) return false;
    if (event->type() == QEvent::MouseMove && window_) {
        const auto* move = static_cast<QMouseEvent*>(event);
        window_->move(move->globalPosition().toPoint() - grabOffset_);
        return true;
    }
    if (event->type() == QEvent::MouseButtonRelease &&
        static_cast<QMouseEvent*>(event)->button() == button_) {
        auto onEnd = std::move(onEnd_);
        Finish();
        if (onEnd) onEnd();
        return true;
    }
    return false;
}

void WindowMover::Finish() {
    if (source_) source_->removeEventFilter(this);
    source_.clear();
    window_.clear();
    onEnd_ = nullptr;
}

}  // namespace horvane
