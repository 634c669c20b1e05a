#include "platform/second_aligned_timer.h"

namespace horvane {

SecondAlignedTimer::SecondAlignedTimer(const TimeSource& time, QObject* parent)
    : QObject(parent), time_(time) {
    timer_.setSingleShot(true);
    // A coarse timer may fire up to 5% of its interval early or late: 50 ms here.
    timer_.setTimerType(Qt::PreciseTimer);
    connect(&timer_, &QTimer::timeout, this, &SecondAlignedTimer::timeout);
}

void SecondAlignedTimer::start() {
    timer_.start(MsUntilTickAfterNextSecond(time_.millisecondsIntoSecond()));
}

}  // namespace horvane
