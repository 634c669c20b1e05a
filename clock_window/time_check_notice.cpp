// The time check's notice in place of the time, the last check at a glance
// and the update entry.
#include "clock_window/clock_window.h"
#include "clock_window/label_style.h"
#include "clock_window/last_check_text.h"
#include "lang/interface_texts.h"
#include "lang/language.h"

namespace horvane {

namespace {

const QColor kNoticeGreen(0, 125, 0);
const QColor kNoticeRed(200, 0, 0);

}  // namespace

void ClockWindow::showTimeCheckResult(const TimeCheckResult& result) {
    showCheckNotice(result.succeeded());
}

void ClockWindow::showLastCheck(const LastTimeCheck& check) {
    menu_.checkTime->setToolTip(
        LastCheckText(check, interfaceLocale(), settings_.displayMode == DisplayMode::Utc));
}

void ClockWindow::showUpdate(const QString& productAndVersion) {
    announcedVersion_ = productAndVersion;
    menu_.newVersion->setVisible(true);
    SetCaption(menu_.newVersion, DownloadItemText(announcedVersion_));
}

void ClockWindow::hideUpdate() {
    announcedVersion_.clear();
    menu_.newVersion->setVisible(false);
}

void ClockWindow::showCheckNotice(bool ok) {
    displayTick_.stop();
    SetPointSize(*timeLine_, timeFontSize_ / 2.0);
    SetBackgroundColour(*timeLine_, ok ? kNoticeGreen : kNoticeRed);
    SetTextColour(*timeLine_, Qt::white);
    const TimeCheckNotice notice = TimeCheckNoticeText(ok);
    timeLine_->setText(notice.firstLine + QLatin1Char('\n') + notice.secondLine);
    setWindowTitle(TimeCheckTitle(ok));
    updateTransparencyMask();
    // Started again, a second result during a notice shows for the full time.
    noticeTimer_.start();
}

void ClockWindow::endNotice() {
    noticeTimer_.stop();
    timeLine_->clear();
    SetPointSize(*timeLine_, timeFontSize_);
    SetBackgroundColour(*timeLine_, Qt::black);
    SetTextColour(*timeLine_, settings_.textColour);
    // The time shows again at once rather than at the next second; the tick
    // then re-arms itself on the second.
    onDisplayTick();
}

}  // namespace horvane
