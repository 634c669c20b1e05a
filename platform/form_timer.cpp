#include "platform/form_timer.h"

namespace horvane {

FormTimer::FormTimer(int intervalMs, bool enabled, QObject* parent) : QObject(parent) {
    timer_.setInterval(intervalMs);
    timer_.setTimerType(Qt::CoarseTimer);
    connect(&timer_, &QTimer::timeout, this, &FormTimer::Timer);
    if (enabled) timer_.start();
}

void FormTimer::SetEnabled(bool enabled) {
    if (enabled) {
        timer_.start();
    } else {
        timer_.stop();
    }
}

void FormTimer::SetInterval(int ms) {
    // An active QTimer restarts with the new interval, like the window timer it stands in for.
    timer_.setInterval(ms);
}

}  // namespace horvane
