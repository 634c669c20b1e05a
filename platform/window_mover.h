#pragma once
// Moves a top-level window with the pointer while a mouse button is held on
// one of its children. A press becomes a move only once the pointer has
// moved a few pixels, so a plain click never starts one. The left button
// then hands the move to the window system where it offers one; otherwise
// (no window manager, or the right button, whose popup must open when the
// move ends) the window follows the pointer until the button is released.

#include <QObject>
#include <QPoint>
#include <QPointer>
#include <QWidget>

#include <functional>

namespace horvane {

class WindowMover : public QObject {
    Q_OBJECT
public:
    explicit WindowMover(QObject* parent = nullptr) : QObject(parent) {}

    // `source` holds the implicit pointer grab of the press; onEnd runs once
    // the button is released, or when the window system has taken the move over.
    void startMove(QWidget* window, QWidget* source, Qt::MouseButton button, QPoint globalPress,
               bool useSystemMove, std::function<void()> onEnd);
    bool isActive() const { return !source_.isNull(); }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void finish();

    QPointer<QWidget> window_;
    QPointer<QWidget> source_;
    Qt::MouseButton button_ = Qt::NoButton;
    QPoint pressPos_;
    QPoint grabOffset_;
    bool useSystemMove_ = false;
    bool moving_ = false;
    std::function<void()> onEnd_;
};

}  // namespace horvane
