// The internet time check, its notice and the update notice.
#include <QDesktopServices>
#include <QPointer>
#include <QtGlobal>
#include <chrono>

#include "clock_window/clock_window.h"
#include "clock_window/label_style.h"
#include "net/clock_verdict.h"
#include "net/time_page.h"
#include "net/version_notice.h"
#include "resources/program_version.h"

namespace horvane {

namespace {

std::string_view Bytes(const QByteArray& data) {
    return std::string_view(data.constData(), static_cast<std::size_t>(data.size()));
}

}  // namespace

void ClockWindow::checkTime() {
    // Reads never come from a cache here, so there is no cached copy to drop
    // first. A disabled address (a bad stored value) fails its part of the
    // check without asking anyone.
    if (endpoints_.timePage.isEmpty()) {
        showCheckNotice(false);
    } else {
        timePageRequest_.start();
        downloader_->download(endpoints_.timePage, Downloader::kReadNewest, "1");
    }
    if (endpoints_.makerPage.isEmpty()) {
        showCheckNotice(false);
    } else {
        downloader_->download(endpoints_.makerPage, Downloader::kReadNewest, "2");
    }
}

void ClockWindow::checkTimeNow() {
    if (endpoints_.probeSite.isEmpty()) {
        showCheckNotice(false);
        return;
    }
    // The probe runs in the background; the window keeps ticking meanwhile.
    probe_->check(endpoints_.probeSite);
}

void ClockWindow::onProbeFinished(bool connected) {
    if (connected) {
        checkTime();
    } else if (services_.showInformation) {
        services_.showInformation("No internet connection found", "Horvane");
    }
}

void ClockWindow::runFirstCheck() {
    checkTime();
    firstCheckTimer_.stop();
}

void ClockWindow::onMinute() {
    ++minuteCounter_;
    if (minuteCounter_ == 30) {
        minuteCounter_ = 0;
        checkTime();
    }
}

void ClockWindow::onDownloadFinished(const QString&, const QByteArray& body, const QString& key) {
    if (key == "1") {
        const auto utc = ReadUtcTimeOfDay(Bytes(body));
        if (!utc) {
            showCheckNotice(false);
            return;
        }
        checkClockAgainst(*utc);
    } else if (key == "2") {
        const VersionNotice notice = ReadVersionAnnouncement(Bytes(body), ProgramVersionValue());
        if (notice.entry == UpdateEntry::kShow) {
            menu_.newVersion->setVisible(true);
            SetCaption(menu_.newVersion, QString::fromStdString(notice.caption));
        } else if (notice.entry == UpdateEntry::kHide) {
            menu_.newVersion->setVisible(false);
        }
    }
}

void ClockWindow::checkClockAgainst(const TimeOfDay& pageUtc) {
    // The time from asking to the answer; an answer that came without a
    // request of this window counts as immediate.
    const std::chrono::microseconds roundTrip{
        timePageRequest_.isValid() ? timePageRequest_.nsecsElapsed() / 1000 : 0};
    timePageRequest_.invalidate();
    const ClockReading reading = ReadClock(pageUtc, services_.time->nowUtcInstant(), roundTrip);
    switch (JudgeClock(reading, roundTrip)) {
        case ClockVerdict::kRight:
            // A right clock is left alone: most PCs keep their own time already.
            showCheckNotice(true);
            return;
        case ClockVerdict::kTooImprecise:
            onClockChangeEnded(false, kTooImpreciseReason);
            return;
        case ClockVerdict::kSet:
            break;
    }
    if (services_.clockSetter == nullptr) {
        showCheckNotice(false);
        return;
    }
    // The change may wait for a password prompt; the window may be gone by then.
    services_.clockSetter->changeClockTo(
        reading.trueNow, [window = QPointer<ClockWindow>(this)](bool set, const std::string& reason) {
            if (window) window->onClockChangeEnded(set, reason);
        });
}

void ClockWindow::onClockChangeEnded(bool set, const std::string& reason) {
    // Every half hour brings the same refusal; the log gets it once.
    if (!set && reason != loggedClockRefusal_) {
        qWarning("Horvane: the clock was not set: %s", reason.c_str());
        loggedClockRefusal_ = reason;
    }
    showCheckNotice(set);
}

void ClockWindow::onDownloadFailed(const QString&) { showCheckNotice(false); }

void ClockWindow::showCheckNotice(bool ok) {
    if (!ok) displayTick_.stop();
    SetPointSize(*timeLine_, timeFontSize_ / 2.0);
    SetBackgroundColour(*timeLine_, ok ? 0x007D00 : 0x0000C8);
    SetTextColour(*timeLine_, 0xFFFFFF);
    timeLine_->setText(ok ? okNoticeLine1_ + '\n' + okNoticeLine2_
                          : failNoticeLine1_ + '\n' + failNoticeLine2_);
    setWindowTitle(ok ? "UTC  sync ok" : "UTC  sync failed");
    if (ok) displayTick_.stop();
    updateTransparencyMask();
    // Started again, a second result during a notice shows for the full time.
    noticeTimer_.start();
}

void ClockWindow::endNotice() {
    noticeTimer_.stop();
    timeLine_->clear();
    SetPointSize(*timeLine_, timeFontSize_);
    SetBackgroundColour(*timeLine_, 0x000000);
    SetTextColour(*timeLine_, settings_.textColour);
    // The time shows again at once rather than at the next second; the tick
    // then re-arms itself on the second.
    onDisplayTick();
}

void ClockWindow::openDownloadPage() { QDesktopServices::openUrl(endpoints_.makerPage); }

}  // namespace horvane
