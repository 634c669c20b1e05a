// The internet time check, its notice and the update notice.
#include <QDesktopServices>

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
    // Reads never come from a cache here, so there is no cached copy to drop first.
    ucDnLoad->DownloadFile(endpoints_.timePage.toString(), UserControl1::kReadNewest, "1");
    ucDnLoad->DownloadFile(endpoints_.makerPage.toString(), UserControl1::kReadNewest, "2");
}

void Form1::mnuUpdate_Click() {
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
        const TimeOfDay local = ToLocalTimeOfDay(*utc, UTCBias);
        // A refused change (no right to set the time) is a failed check.
        if (!services_.clockSetter || !services_.clockSetter->ChangeLocalTimeOfDay(local, nullptr)) {
            ShowSyncNotice(false);
            return;
        }
        ShowSyncNotice(true);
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
    // The time shows again at once rather than at the next second; the tick
    // then re-arms itself on the second.
    Timer1_Timer();
}

void Form1::mnuDnLoad_Click() { QDesktopServices::openUrl(endpoints_.makerPage); }

}  // namespace horvane
