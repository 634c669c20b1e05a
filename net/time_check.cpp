/*
 * Runs one time check from start to report. The timers, or the user's checkNow() after a
 * successful probe, call check(), which starts the update check and reads how the system keeps the
 * clock. That answer starts the sources, whose finished signals lead to conclude(). conclude()
 * decides about the clock and either reports at once or hands the time to the clock setter and
 * reports when it calls back. running_ rejects overlapping checks, waitingForSync_ lets only the
 * sync answer asked for by check() start the sources, and changePending_ informs the decision
 * while a change is outstanding.
 */
#include "net/time_check.h"

#include <QPointer>
#include <QtGlobal>

#include "net/connectivity_probe.h"
#include "net/date_source.h"
#include "net/time_page_source.h"
#include "net/update_check.h"
#include "platform/clock_setter.h"
#include "platform/time_source.h"
#include "platform/time_sync_status.h"

namespace horvane {

namespace {

using namespace std::chrono;

// A coarse timer may fire a little early or late, which periods of seconds to half an hour
// tolerate.
void SetUpTimer(QTimer& timer, milliseconds interval, bool singleShot) {
    timer.setInterval(interval);
    timer.setSingleShot(singleShot);
    timer.setTimerType(Qt::CoarseTimer);
}

TimeCheckResult Failure(std::string reason) {
    return {TimeCheckOutcome::Failed, std::move(reason)};
}

}  // namespace

TimeCheck::TimeCheck(const TimeSource& time, ClockSetter* clockSetter, Endpoints endpoints,
                     TimeCheckTimings timings, TimeCheckNetwork network, QObject* parent)
    : QObject(parent),
      time_(time),
      clockSetter_(clockSetter),
      endpoints_(std::move(endpoints)),
      timings_(timings),
      probe_(new ConnectivityProbe(this)),
      syncReader_(new TimeSyncReader(this)),
      update_(new UpdateCheck(endpoints_.makerPage, timings_.readTimeout, this)) {
    // The choice of sources is made once here: either the time page, or the NTP servers together
    // with the Date sites.
    if (endpoints_.timePage) {
        timePage_ = new TimePageSource(time, *endpoints_.timePage, timings_.readTimeout, this);
        connect(timePage_, &TimePageSource::finished, this,
                [this](const SourceAnswer& page) { conclude(FindTimeOnPage(page)); });
    } else {
        ntp_ = new NtpSource(time, endpoints_.ntpServers, std::move(network.resolve), this);
        date_ =
            new DateSource(time, endpoints_.dateSites, std::move(network.extraAuthorities), this);
        connect(ntp_, &NtpSource::finished, this, &TimeCheck::onNtpRead);
        connect(date_, &DateSource::finished, this,
                [this](const SourceAnswer& date) { conclude(FindTime(ntpAnswer_, date)); });
    }
    SetUpTimer(firstCheck_, timings_.firstCheck, true);
    SetUpTimer(periodic_, timings_.period, false);
    connect(&firstCheck_, &QTimer::timeout, this, &TimeCheck::check);
    connect(&periodic_, &QTimer::timeout, this, &TimeCheck::check);
    connect(probe_, &ConnectivityProbe::finished, this, &TimeCheck::onProbeFinished);
    connect(syncReader_, &TimeSyncReader::answered, this, &TimeCheck::onSyncRead);
    connect(update_, &UpdateCheck::updateAnnounced, this, &TimeCheck::updateAnnounced);
    connect(update_, &UpdateCheck::updateWithdrawn, this, &TimeCheck::updateWithdrawn);
    connect(update_, &UpdateCheck::problemChanged, this, [this](UpdateProblem problem) {
        // Before the first check there is no record to amend, so the change is only kept by the
        // update check.
        if (!lastCheck_) return;
        lastCheck_->update = problem;
        emit lastCheckChanged(*lastCheck_);
    });
}

TimeCheck::~TimeCheck() = default;

void TimeCheck::start() {
    // Both timers count from here. The periodic one does not wait for the first check, so with the
    // defaults the checks fall at 5 s, 30 min, 60 min and so on.
    firstCheck_.start();
    periodic_.start();
}

void TimeCheck::check() {
    // A check under way absorbs this one; the timers keep their own schedule.
    if (running_) return;
    running_ = true;
    update_->check();
    // What the check may do depends on how the system keeps the clock, read
    // first: its answer (within the reader's bounded wait) starts the
    // sources, so their round trips count the network alone.
    waitingForSync_ = true;
    syncReader_->read();
}

void TimeCheck::checkNow() {
    // With no probe site, the check fails at once and nothing is asked.
    if (endpoints_.probeSite.isEmpty()) {
        emit finished(Failure("the probe site's address is disabled"));
        return;
    }
    // The probe runs in the background; the clock keeps ticking meanwhile.
    probe_->check(endpoints_.probeSite);
}

void TimeCheck::readSyncState() {
    // This read leaves waitingForSync_ as it is, so its answer only refreshes the record unless
    // check() is waiting for one.
    syncReader_->read();
}

void TimeCheck::onProbeFinished(bool connected) {
    if (connected) {
        check();
    } else {
        emit noConnection();
    }
}

void TimeCheck::onSyncRead(const TimeSyncStatus& sync) {
    if (lastCheck_) {
        lastCheck_->sync = sync;
        emit lastCheckChanged(*lastCheck_);
    }
    // Sync answers that check() did not ask for stop here, so the sources are asked once per
    // check.
    if (!waitingForSync_) return;
    waitingForSync_ = false;
    askSources();
}

void TimeCheck::askSources() {
    if (timePage_) {
        timePage_->read();
    } else {
        ntp_->read();
    }
}

void TimeCheck::onNtpRead(const SourceAnswer& ntp) {
    ntpAnswer_ = ntp;
    // A disagreement among the NTP servers skips the Date sites. Otherwise they confirm NTP's
    // reading when there is one, and refine their own time when there is not.
    if (ntp.why == NoReading::Disagree) {
        // Nothing the Date sites say can settle that.
        conclude(FindTime(ntp, SourceAnswer{}));
        return;
    }
    // NTP's time needs only the sites' confirmation; without it, the sites'
    // own time, as precise as they can give it.
    date_->read(ntp.reading ? DateSource::Mode::Confirm : DateSource::Mode::Refine);
}

void TimeCheck::conclude(const TimeFinding& finding) {
    // The check counts as over here, even while a clock change below is still pending.
    running_ = false;
    if (!finding.reading) {
        report(finding, std::nullopt, leftAlone(finding.reason));
        return;
    }
    // The true time is carried forward to this moment on the steady clock. For example, a PC
    // showing 12:00:03 when the true time is 12:00:00 gives a difference of +3 s.
    const UtcInstant trueNow = finding.reading->trueTimeAt(time_.steadyNow());
    const microseconds difference = time_.nowUtcInstant() - trueNow;
    const ClockDecision decision =
        DecideClock(finding, difference, syncReader_->last(), changePending_);
    switch (decision.action) {
        case ClockAction::LeaveRight:
            // A right clock is left alone: most PCs keep their own time already.
            report(finding, difference, {TimeCheckOutcome::ClockRight, {}});
            return;
        case ClockAction::LeaveOff:
            report(finding, difference, leftAlone(decision.reason));
            return;
        case ClockAction::Set:
            break;
    }
    // A clock that needs setting with no setter fails the check instead of being left as right.
    if (clockSetter_ == nullptr) {
        report(finding, difference, Failure("the clock cannot be set here"));
        return;
    }
    // Stays set until the setter calls back, and is passed to DecideClock meanwhile.
    changePending_ = true;
    // The change may wait for a password prompt; the check may be gone by then.
    clockSetter_->changeClockTo(finding.reading->trueTimeAt(time_.steadyNow()),
                                [check = QPointer<TimeCheck>(this), finding, difference](
                                    bool set, const std::string& reason) {
                                    // The QPointer is null if the check was destroyed while the
                                    // change waited, and the callback then does nothing.
                                    if (check)
                                        check->onClockChangeEnded(finding, difference, set, reason);
                                });
}

void TimeCheck::onClockChangeEnded(const TimeFinding& finding, microseconds difference, bool set,
                                   const std::string& reason) {
    changePending_ = false;
    report(finding, difference,
           set ? TimeCheckResult{TimeCheckOutcome::ClockSet, {}} : leftAlone(reason));
}

// Only a reason that differs from the last one logged is written. For example, the reasons A, A,
// B, A give three log lines.
TimeCheckResult TimeCheck::leftAlone(const std::string& reason) {
    // Every half hour brings the same reason; the log gets it once.
    if (reason != loggedRefusal_) {
        qWarning("Horvane: the clock was not set: %s", reason.c_str());
        loggedRefusal_ = reason;
    }
    return Failure("the clock was not set: " + reason);
}

void TimeCheck::report(const TimeFinding& finding, std::optional<microseconds> difference,
                       const TimeCheckResult& result) {
    // The page's address is recorded only when the time page is the source; otherwise the address
    // is empty.
    lastCheck_ = LastTimeCheck{time_.nowUtcInstant(),
                               timePage_ ? timePage_->page() : QUrl(),
                               finding,
                               difference,
                               result,
                               syncReader_->last(),
                               update_->problem()};
    // The record is updated before finished is emitted, so a slot on finished sees this check in
    // lastCheck().
    emit lastCheckChanged(*lastCheck_);
    emit finished(result);
}

}  // namespace horvane
