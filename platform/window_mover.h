#pragma once
// Moves a top-level window with the pointer while a mouse button is held on
// one of its children. The left button hands the move to the window system
// where it offers one; otherwise (no window manager, or the right button,
// whose popup must open when the move ends) the window follows the pointer
// until the button is released.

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
    // the move is over (at once when the window system took it over).
    void Begin(QWidget* window, QWidget* source, Qt::MouseButton button, QPoint globalPress,
               bool useSystemMove, std::function<void()> onEnd);
    bool Active() const { return !source_.isNull(); }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void Finish();

    QPointer<QWidget> window_;
    QPointer<QWidget> source_;
    Qt::MouseButton button_ = Qt::NoButton;
    QPoint grabOffset_;
    std::function<void()> onEnd_;
};

}  // namespace horvane
