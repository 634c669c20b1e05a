#pragma once
// Reads how the system keeps the clock: the properties NTP and
// NTPSynchronized of org.freedesktop.timedate1 on the system bus (found
// through DBUS_SYSTEM_BUS_ADDRESS when that is set). The service sends no
// signal when they change, so they are read anew whenever needed: before a
// time check, when the menu opens. The read never blocks: its answer comes
// from the event loop within kMaxWait. On Windows there is no such service.

#include <QObject>
#include <chrono>

#include "platform/time_sync.h"

namespace horvane {

class TimeSyncReader : public QObject {
    Q_OBJECT

  public:
    // A service that does not answer within this is taken as unreadable.
    static constexpr std::chrono::milliseconds kMaxWait{2000};

    explicit TimeSyncReader(QObject* parent = nullptr);

    // Asks the service; `answered` follows. A read while one is under way
    // starts no second one: its answer serves both.
    void read();
    // The last answer; TimeService::Absent before the first.
    TimeSyncStatus last() const { return last_; }

  signals:
    void answered(const horvane::TimeSyncStatus& status);

  private:
    void finish(const TimeSyncStatus& status);

    TimeSyncStatus last_;
    bool reading_ = false;
};

}  // namespace horvane
