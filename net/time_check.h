#pragma once
// The internet time check. It reads the UTC time of day from the time page and
// sets the PC's clock when it is off, and reads the maker's page for a newer
// version. It runs a few seconds after start, every half hour after that, and
// when the user asks, in which case it first asks the probe site whether the
// internet is reachable at all. Before each reading of the time page it reads
// how the system keeps the clock: a clock the system's synchronisation keeps
// is only compared, never set (the time service would refuse), and the
// synchronisation is never switched off. It owns the addresses, the
// downloads, the probe, the schedule, the round-trip timing and the record of
// the last check; what it finds goes out as signals, for the window to show.

#include <QObject>
#include <QTimer>
#include <QUrl>
#include <chrono>
#include <optional>
#include <string>

#include "net/endpoints.h"
#include "net/last_time_check.h"
#include "net/time_check_result.h"
#include "platform/utc_instant.h"

class QByteArray;

namespace horvane {

class ClockSetter;
class ConnectivityProbe;
class Downloader;
class TimeSource;
class TimeSyncReader;
struct ClockReading;

// When the automatic checks run, and how long a page may take. Only test
// builds shorten them.
struct TimeCheckTimings {
    std::chrono::milliseconds firstCheck{5000};        // after start
    std::chrono::milliseconds period{30 * 60 * 1000};  // from one automatic check to the next
    std::chrono::milliseconds readTimeout{30000};      // a page still unread then has failed
};

class TimeCheck : public QObject {
    Q_OBJECT
  public:
    // `clockSetter` may be null: a clock found off then fails the check.
    // `time` and `clockSetter` must outlive the check.
    TimeCheck(const TimeSource& time, ClockSetter* clockSetter, Endpoints endpoints,
              TimeCheckTimings timings = {}, QObject* parent = nullptr);
    ~TimeCheck() override;

    // Arms the first automatic check and the ones that follow it.
    void start();
    // Reads both pages now.
    void check();
    // The user's check: the probe site first, then both pages if it answered.
    void checkNow();
    // Reads anew how the system keeps the clock (the menu is opening); the
    // service sends no signal of its own when that changes. lastCheckChanged
    // follows once a check has run.
    void readSyncState();

    const Endpoints& endpoints() const { return endpoints_; }
    // Nothing until the first check has come to an end.
    const std::optional<LastTimeCheck>& lastCheck() const { return lastCheck_; }

  signals:
    // Once for each page that could not be read, and once for each reading
    // of the time page, whatever came of it.
    void finished(const TimeCheckResult& result);
    // The maker's page announces a newer version ("Horvane 1.1"), or no longer does.
    void updateAnnounced(const QString& productAndVersion);
    void updateWithdrawn();
    // The user's check found no connection; no page was asked for.
    void noConnection();
    // The record of the last check, after each answer about the time page
    // and after each reading of how the system keeps the clock.
    void lastCheckChanged(const horvane::LastTimeCheck& check);

  private:
    // The downloads, told apart by the page they read.
    enum class Page { Time, Maker };

    void read(Page page, const QUrl& address);
    void onPageRead(int page, const QByteArray& body);
    void onPageFailed(int page);
    void onProbeFinished(bool connected);
    void onSyncRead(const TimeSyncStatus& sync);
    void readTimePage(const QByteArray& body);
    void readMakerPage(const QByteArray& body);
    // Where the reading of the time page becomes an action: leave the clock
    // alone, set it, or only say it is off when the answer came too slowly
    // to set it by or the system's synchronisation keeps it.
    void decide(const ClockReading& reading, UtcInstant pcNow, std::chrono::microseconds roundTrip);
    void onClockChangeEnded(bool set, const std::string& reason);
    // The end of one answer about the time page: recorded, then reported.
    void reportTimePage(std::optional<std::chrono::microseconds> difference,
                        const TimeCheckResult& result);
    void report(const TimeCheckResult& result);

    const TimeSource& time_;
    ClockSetter* clockSetter_;
    Endpoints endpoints_;
    TimeCheckTimings timings_;
    Downloader* downloader_;
    ConnectivityProbe* probe_;
    TimeSyncReader* syncReader_;
    QTimer firstCheck_;
    QTimer periodic_;
    // The time page is asked for once the system's synchronisation is read.
    bool timePageWaitsForSync_ = false;
    // When the time page was asked for; none while no request is out.
    std::optional<std::chrono::steady_clock::time_point> timePageAsked_;
    // What the reading waiting for the clock setter's answer measured.
    std::optional<std::chrono::microseconds> differenceBeingSet_;
    std::optional<LastTimeCheck> lastCheck_;
    std::string loggedClockRefusal_;  // the last reason logged for a clock left alone
};

}  // namespace horvane
