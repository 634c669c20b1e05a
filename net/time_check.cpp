#include "net/time_check.h"

#include <QByteArray>
#include <QPointer>
#include <QtGlobal>
#include <algorithm>
#include <string_view>

#include "net/clock_verdict.h"
#include "net/connectivity_probe.h"
#include "net/downloader.h"
#include "net/time_page.h"
#include "net/version_notice.h"
#include "platform/clock_setter.h"
#include "platform/time_source.h"
#include "platform/time_sync_status.h"
#include "resources/program_version.h"

namespace horvane {

namespace {

std::string_view Bytes(const QByteArray& data) {
    return std::string_view(data.constData(), static_cast<std::size_t>(data.size()));
}

TimeCheckResult Failure(std::string reason) {
    return {TimeCheckOutcome::Failed, std::move(reason)};
}

void SetUpTimer(QTimer& timer, std::chrono::milliseconds interval, bool singleShot) {
    timer.setInterval(interval);
    timer.setSingleShot(singleShot);
    timer.setTimerType(Qt::CoarseTimer);
}

}  // namespace

TimeCheck::TimeCheck(const TimeSource& time, ClockSetter* clockSetter, Endpoints endpoints,
                     TimeCheckTimings timings, QObject* parent)
    : QObject(parent),
      time_(time),
      clockSetter_(clockSetter),
      endpoints_(std::move(endpoints)),
      timings_(timings),
      downloader_(new Downloader(this)),
      probe_(new ConnectivityProbe(this)),
      syncReader_(new TimeSyncReader(this)) {
    SetUpTimer(firstCheck_, timings_.firstCheck, true);
    SetUpTimer(periodic_, timings_.period, false);
    downloader_->setTransferTimeout(timings_.readTimeout);
    connect(&firstCheck_, &QTimer::timeout, this, &TimeCheck::check);
    connect(&periodic_, &QTimer::timeout, this, &TimeCheck::check);
    connect(downloader_, &Downloader::finished, this,
            [this](const QString&, const QByteArray& body, int page) { onPageRead(page, body); });
    connect(downloader_, &Downloader::failed, this, &TimeCheck::onPageFailed);
    connect(probe_, &ConnectivityProbe::finished, this, &TimeCheck::onProbeFinished);
    connect(syncReader_, &TimeSyncReader::answered, this, &TimeCheck::onSyncRead);
}

TimeCheck::~TimeCheck() = default;

void TimeCheck::start() {
    firstCheck_.start();
    periodic_.start();
}

void TimeCheck::check() {
    // Reads never come from a cache here, so there is no cached copy to drop
    // first. A disabled address (a bad stored value) fails its part of the
    // check without asking anyone.
    if (endpoints_.timePage.isEmpty()) {
        reportTimePage(std::nullopt, Failure("the time page's address is disabled"));
    } else {
        // What the check may do depends on how the system keeps the clock,
        // read first: its answer (within the reader's bounded wait) starts
        // the request, so the round trip counts the page alone.
        timePageWaitsForSync_ = true;
        syncReader_->read();
    }
    if (endpoints_.makerPage.isEmpty()) {
        report(Failure("the maker's page's address is disabled"));
    } else {
        read(Page::Maker, endpoints_.makerPage);
    }
}

void TimeCheck::checkNow() {
    if (endpoints_.probeSite.isEmpty()) {
        report(Failure("the probe site's address is disabled"));
        return;
    }
    // The probe runs in the background; the clock keeps ticking meanwhile.
    probe_->check(endpoints_.probeSite);
}

void TimeCheck::readSyncState() {
    syncReader_->read();
}

void TimeCheck::onSyncRead(const TimeSyncStatus& sync) {
    if (lastCheck_) {
        lastCheck_->sync = sync;
        emit lastCheckChanged(*lastCheck_);
    }
    if (!timePageWaitsForSync_) return;
    timePageWaitsForSync_ = false;
    timePageAsked_ = time_.steadyNow();
    read(Page::Time, endpoints_.timePage);
}

void TimeCheck::onProbeFinished(bool connected) {
    if (connected) {
        check();
    } else {
        emit noConnection();
    }
}

void TimeCheck::read(Page page, const QUrl& address) {
    downloader_->download(address, Downloader::kReadNewest, static_cast<int>(page));
}

void TimeCheck::onPageRead(int page, const QByteArray& body) {
    switch (static_cast<Page>(page)) {
        case Page::Time:
            readTimePage(body);
            break;
        case Page::Maker:
            readMakerPage(body);
            break;
    }
}

void TimeCheck::onPageFailed(int page) {
    switch (static_cast<Page>(page)) {
        case Page::Time:
            timePageAsked_.reset();
            reportTimePage(std::nullopt, Failure("the time page could not be read"));
            break;
        case Page::Maker:
            report(Failure("the maker's page could not be read"));
            break;
    }
}

void TimeCheck::readTimePage(const QByteArray& body) {
    // The time from asking to the answer; an answer without a request out
    // counts as immediate.
    const std::chrono::microseconds roundTrip = std::max(
        timePageAsked_ ? std::chrono::duration_cast<std::chrono::microseconds>(
                             time_.steadyNow() - *timePageAsked_)
                       : std::chrono::microseconds{0},
        std::chrono::microseconds{0});
    timePageAsked_.reset();
    const auto utc = ReadUtcTimeOfDay(Bytes(body));
    if (!utc) {
        reportTimePage(std::nullopt, Failure("the time page shows no time of day"));
        return;
    }
    const UtcInstant pcNow = time_.nowUtcInstant();
    decide(ReadClock(*utc, pcNow, roundTrip), pcNow, roundTrip);
}

void TimeCheck::decide(const ClockReading& reading, UtcInstant pcNow,
                       std::chrono::microseconds roundTrip) {
    const std::chrono::microseconds difference = pcNow - reading.trueNow;
    const ClockVerdict verdict = JudgeClock(reading, roundTrip);
    const TimeCheckDecision decision =
        DecideTimeCheck(verdict != ClockVerdict::kRight, syncReader_->last());
    switch (decision.action) {
        case TimeCheckAction::Right:
        case TimeCheckAction::RightKeptBySystem:
            // A right clock is left alone: most PCs keep their own time already.
            reportTimePage(difference, {TimeCheckOutcome::ClockRight, {}});
            return;
        case TimeCheckAction::Refuse:
            // The system's synchronisation is on: the service would refuse
            // to set the time, and switching it off is not ours to do.
            differenceBeingSet_ = difference;
            onClockChangeEnded(false, decision.reason);
            return;
        case TimeCheckAction::SetClock:
            break;
    }
    if (verdict == ClockVerdict::kTooImprecise) {
        differenceBeingSet_ = difference;
        onClockChangeEnded(false, kTooImpreciseReason);
        return;
    }
    if (clockSetter_ == nullptr) {
        reportTimePage(difference, Failure("the clock cannot be set here"));
        return;
    }
    differenceBeingSet_ = difference;
    // The change may wait for a password prompt; the check may be gone by then.
    clockSetter_->changeClockTo(
        reading.trueNow, [check = QPointer<TimeCheck>(this)](bool set, const std::string& reason) {
            if (check) check->onClockChangeEnded(set, reason);
        });
}

void TimeCheck::onClockChangeEnded(bool set, const std::string& reason) {
    // Every half hour brings the same refusal; the log gets it once.
    if (!set && reason != loggedClockRefusal_) {
        qWarning("Horvane: the clock was not set: %s", reason.c_str());
        loggedClockRefusal_ = reason;
    }
    const std::optional<std::chrono::microseconds> difference = differenceBeingSet_;
    differenceBeingSet_.reset();
    reportTimePage(difference, set ? TimeCheckResult{TimeCheckOutcome::ClockSet, {}}
                                   : Failure("the clock was not set: " + reason));
}

void TimeCheck::readMakerPage(const QByteArray& body) {
    const VersionNotice notice = ReadVersionAnnouncement(Bytes(body), ProgramVersionValue());
    if (notice.entry == UpdateEntry::kShow) {
        emit updateAnnounced(QString::fromStdString(notice.announced));
    } else if (notice.entry == UpdateEntry::kHide) {
        emit updateWithdrawn();
    }
}

void TimeCheck::reportTimePage(std::optional<std::chrono::microseconds> difference,
                               const TimeCheckResult& result) {
    lastCheck_ = LastTimeCheck{time_.nowUtcInstant(), endpoints_.timePage, difference, result,
                               syncReader_->last()};
    emit lastCheckChanged(*lastCheck_);
    report(result);
}

void TimeCheck::report(const TimeCheckResult& result) {
    emit finished(result);
}

}  // namespace horvane
