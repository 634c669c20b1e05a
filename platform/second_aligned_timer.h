#pragma once
// The display's timer. Each start arms one shot for a few milliseconds after
// the next whole second of a time source's clock, so a display that starts
// it again at every tick changes just after each second and sleeps in
// between. Since every arming asks the clock afresh, a jump of
// the clock (a time check setting it, NTP stepping it, a resume from
// suspend) is caught up at the next tick at the latest.

#include <QObject>
#include <QTimer>

#include "platform/time_source.h"

namespace horvane {

// How long after a second begins the tick wakes: enough that a timer that
// fires a little early still finds the new second, small enough to look exact.
inline constexpr int kTickAfterSecondMs = 2;

// Milliseconds to wait, `msIntoSecond` (0..999) into a second, for the tick
// after the next second begins.
constexpr int MsUntilTickAfterNextSecond(int msIntoSecond) {
    return 1000 - msIntoSecond + kTickAfterSecondMs;
}

class SecondAlignedTimer : public QObject {
    Q_OBJECT
public:
    // Stopped until started; `time` must outlive the timer.
    explicit SecondAlignedTimer(const TimeSource& time, QObject* parent = nullptr);

    bool isActive() const { return timer_.isActive(); }
    // Arms (again) for just after the next second of the clock.
    void start();
    void stop() { timer_.stop(); }
    // Milliseconds until the armed tick, -1 when stopped.
    int remainingTime() const { return timer_.remainingTime(); }

signals:
    void timeout();

private:
    const TimeSource& time_;
    QTimer timer_;
};

}  // namespace horvane
