#pragma once
// The internet time check. It runs a few seconds after start, every half
// hour after that, and when the user asks, in which case it first asks the
// probe site whether the internet is reachable at all. It reads how the
// system keeps the clock, then asks its sources: the NTP servers, then the
// Date sites (to confirm NTP's time, or, where no NTP server answers, as the
// time on their own), or only the time page when the settings name one. What
// to do about the PC's clock is decided in one place (clock_decision.h);
// the check sets the clock through its setter, one change at a time, and
// reports what it found as signals, for the window to show. Each check also
// runs the update check, whose trouble is never a failure of the time.

#include <QList>
#include <QObject>
#include <QSslCertificate>
#include <QTimer>
#include <chrono>
#include <optional>
#include <string>

#include "net/clock_decision.h"
#include "net/endpoints.h"
#include "net/last_time_check.h"
#include "net/ntp_source.h"
#include "net/time_check_result.h"
#include "net/time_reading.h"

namespace horvane {

class ClockSetter;
class ConnectivityProbe;
class DateSource;
class TimePageSource;
class TimeSource;
class TimeSyncReader;
class UpdateCheck;

// When the automatic checks run, and how long a page may take. Only test
// builds shorten them.
struct TimeCheckTimings {
    std::chrono::milliseconds firstCheck{5000};        // after start
    std::chrono::milliseconds period{30 * 60 * 1000};  // from one automatic check to the next
    std::chrono::milliseconds readTimeout{30000};      // a page still unread then has failed
};

// How the check reaches the network. The program uses the system's own;
// tests trust the certificate authority of their local HTTPS servers (never
// through the system's store) and resolve names of their own.
struct TimeCheckNetwork {
    QList<QSslCertificate> extraAuthorities;
    NtpSource::Resolver resolve;  // none: the system's resolver
};

class TimeCheck : public QObject {
    Q_OBJECT
  public:
    // `clockSetter` may be null: a clock found off then fails the check.
    // `time` and `clockSetter` must outlive the check.
    TimeCheck(const TimeSource& time, ClockSetter* clockSetter, Endpoints endpoints,
              TimeCheckTimings timings = {}, TimeCheckNetwork network = {},
              QObject* parent = nullptr);
    ~TimeCheck() override;

    // Arms the first automatic check and the ones that follow it.
    void start();
    // Checks now; a check while one is under way adds none.
    void check();
    // The user's check: the probe site first, then the check if it answered.
    void checkNow();
    // Reads anew how the system keeps the clock (the menu is opening); the
    // service sends no signal of its own when that changes. lastCheckChanged
    // follows once a check has run.
    void readSyncState();

    const Endpoints& endpoints() const { return endpoints_; }
    // Nothing until the first check has come to an end.
    const std::optional<LastTimeCheck>& lastCheck() const { return lastCheck_; }

  signals:
    // Once for each check of the time, whatever came of it.
    void finished(const horvane::TimeCheckResult& result);
    // The maker's page announces a newer version ("Horvane 1.1"), or no longer does.
    void updateAnnounced(const QString& productAndVersion);
    void updateWithdrawn();
    // The user's check found no connection; nothing was asked.
    void noConnection();
    // The record of the last check, after each check, each reading of how
    // the system keeps the clock and each change of the update check's trouble.
    void lastCheckChanged(const horvane::LastTimeCheck& check);

  private:
    void onProbeFinished(bool connected);
    void onSyncRead(const TimeSyncStatus& sync);
    void askSources();
    void onNtpRead(const SourceAnswer& ntp);
    void conclude(const TimeFinding& finding);
    void onClockChangeEnded(const TimeFinding& finding, std::chrono::microseconds difference,
                            bool set, const std::string& reason);
    // The end of one check: recorded, then reported.
    void report(const TimeFinding& finding, std::optional<std::chrono::microseconds> difference,
                const TimeCheckResult& result);
    TimeCheckResult leftAlone(const std::string& reason);

    const TimeSource& time_;
    ClockSetter* clockSetter_;
    Endpoints endpoints_;
    TimeCheckTimings timings_;
    ConnectivityProbe* probe_;
    TimeSyncReader* syncReader_;
    // The time page when the settings name one, else the NTP servers and the Date sites.
    TimePageSource* timePage_ = nullptr;
    NtpSource* ntp_ = nullptr;
    DateSource* date_ = nullptr;
    UpdateCheck* update_;
    QTimer firstCheck_;
    QTimer periodic_;
    // From check() until the time found has been reported or handed to the setter.
    bool running_ = false;
    // The sources are asked once the system's synchronisation is read.
    bool waitingForSync_ = false;
    SourceAnswer ntpAnswer_;
    // The setter holds a change until the time service answers it.
    bool changePending_ = false;
    std::optional<LastTimeCheck> lastCheck_;
    std::string loggedRefusal_;  // the last reason logged for a clock left alone
};

}  // namespace horvane
