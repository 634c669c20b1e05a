#pragma once
// A window timer: interval in milliseconds, enabled or not. Enabling (again)
// restarts the countdown, as the handlers rely on; ticks arrive on the GUI
// thread, also while a popup menu runs its own loop.

#include <QObject>
#include <QTimer>

namespace horvane {

class FormTimer : public QObject {
    Q_OBJECT
public:
    FormTimer(int intervalMs, bool enabled, QObject* parent);

    bool Enabled() const { return timer_.isActive(); }
    void SetEnabled(bool enabled);
    int Interval() const { return timer_.interval(); }
    void SetInterval(int ms);

signals:
    void Timer();

private:
    QTimer timer_;
};

}  // namespace horvane
