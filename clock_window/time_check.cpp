// The internet time check, its notice and the update notice.
#include <QDesktopServices>
#include <QPointer>
#include <QtGlobal>
#include <chrono>

#include "clock_window/clock_window.h"
#include "net/time_page.h"
#include "net/version_notice.h"

namespace horvane {

namespace {

std::string_view Bytes(const QByteArray& data) {
    return std::string_view(data.constData(), static_cast<std::size_t>(data.size()));
}

}  // namespace

void Form1::SyncTime() {
    // Reads never come from a cache here, so there is no cached copy to drop
    // first. A disabled address (a bad stored value) fails its part of the
    // check without asking anyone.
    if (endpoints_.timePage.isEmpty()) {
        ShowSyncNotice(false);
    } else {
        timePageRequest_.start();
        ucDnLoad->DownloadFile(endpoints_.timePage.toString(), UserControl1::kReadNewest, "1");
    }
    if (endpoints_.makerPage.isEmpty()) {
        ShowSyncNotice(false);
    } else {
        ucDnLoad->DownloadFile(endpoints_.makerPage.toString(), UserControl1::kReadNewest, "2");
    }
}

void Form1::mnuUpdate_Click() {
    if (endpoints_.probeSite.isEmpty()) {
        ShowSyncNotice(false);
        return;
    }
    // The probe runs in the background; the window keeps ticking meanwhile.
    probe_->Check(endpoints_.probeSite);
}

void Form1::ProbeFinished(bool connected) {
    if (connected) {
        SyncTime();
    } else if (services_.showInformation) {
        services_.showInformation("No internet connection found", "Horvane");
    }
}

void Form1::Timer4_Timer() {
    SyncTime();
    Timer4->SetEnabled(false);
}

void Form1::Timer3_Timer() {
    ++minuteCounter_;
    if (minuteCounter_ == 30) {
        minuteCounter_ = 0;
        SyncTime();
    }
}

void Form1::ucDnLoad_Complete(const QString&, const QByteArray& Data, const QString& Key) {
    if (Key == "1") {
        const auto utc = ReadUtcTimeOfDay(Bytes(Data));
        if (!utc) {
            ShowSyncNotice(false);
            return;
        }
        CheckClockAgainst(*utc);
    } else if (Key == "2") {
        const VersionNotice notice = ReadVersionAnnouncement(Bytes(Data), ProgramVersionValue());
        if (notice.entry == UpdateEntry::kShow) {
            menu.mnuDnLoad->SetVisible(true);
            menu.mnuDnLoad->SetCaption(QString::fromStdString(notice.caption));
        } else if (notice.entry == UpdateEntry::kHide) {
            menu.mnuDnLoad->SetVisible(false);
        }
    }
}

void Form1::CheckClockAgainst(const TimeOfDay& pageUtc) {
    // The time from asking to the answer; an answer that came without a
    // request of this window counts as immediate.
    const std::chrono::microseconds roundTrip{
        timePageRequest_.isValid() ? timePageRequest_.nsecsElapsed() / 1000 : 0};
    timePageRequest_.invalidate();
    const ClockReading reading = ReadClock(pageUtc, services_.time->NowUtcInstant(), roundTrip);
    // A right clock is left alone: most PCs keep their own time already.
    if (reading.clockIsRight) {
        ShowSyncNotice(true);
        return;
    }
    if (services_.clockSetter == nullptr) {
        ShowSyncNotice(false);
        return;
    }
    // The change may wait for a password prompt; the window may be gone by then.
    services_.clockSetter->ChangeClockTo(
        reading.trueNow, [window = QPointer<Form1>(this)](bool set, const std::string& reason) {
            if (window) window->ClockChangeEnded(set, reason);
        });
}

void Form1::ClockChangeEnded(bool set, const std::string& reason) {
    // Every half hour brings the same refusal; the log gets it once.
    if (!set && reason != loggedClockRefusal_) {
        qWarning("Horvane: the clock was not set: %s", reason.c_str());
        loggedClockRefusal_ = reason;
    }
    ShowSyncNotice(set);
}

void Form1::ucDnLoad_NoImage(const QString&) { ShowSyncNotice(false); }

void Form1::ShowSyncNotice(bool ok) {
    if (!ok) Timer1->SetEnabled(false);
    lblUTC->SetFontSize(TimeFontSize / 2.0);
    lblUTC->SetBackColor(ok ? 0x007D00 : 0x0000C8);
    lblUTC->SetForeColor(0xFFFFFF);
    lblUTC->SetCaption(ok ? SyncOkLine1 + "\r\n" + SyncOkLine2 : SyncFailLine1 + "\r\n" + SyncFailLine2);
    setWindowTitle(ok ? "UTC  sync ok" : "UTC  sync failed");
    if (ok) Timer1->SetEnabled(false);
    UpdateTransparencyMask();
    Timer2->SetEnabled(true);
}

void Form1::Timer2_Timer() {
    Timer2->SetEnabled(false);
    lblUTC->SetCaption("");
    lblUTC->SetFontSize(TimeFontSize);
    lblUTC->SetBackColor(0x000000);
    lblUTC->SetForeColor(TxtCol);
    Timer1->SetEnabled(true);
}

void Form1::mnuDnLoad_Click() { QDesktopServices::openUrl(endpoints_.makerPage); }

}  // namespace horvane
