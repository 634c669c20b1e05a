// The time check's notice in place of the time, the last check at a glance
// and the update entry.
#include "clock_window/clock_window.h"
#include "clock_window/label_style.h"
#include "clock_window/last_check_text.h"
#include "lang/interface_texts.h"
#include "lang/language.h"

namespace horvane {

void ClockWindow::showTimeCheckResult(const TimeCheckResult& result) {
    showCheckNotice(result.succeeded());
}

void ClockWindow::showLastCheck(const LastTimeCheck& check) {
    const Language language = LanguageFromNumber(settings_.language).value_or(Language::English);
    const std::string_view code = LanguageCode(language);
    const QLocale locale(QLatin1String(code.data(), static_cast<qsizetype>(code.size())));
    menu_.checkTime->setToolTip(
        LastCheckText(check, locale, settings_.displayMode == DisplayMode::Utc));
}

void ClockWindow::showUpdate(const QString& productAndVersion) {
    menu_.newVersion->setVisible(true);
    SetCaption(menu_.newVersion, DownloadItemText(productAndVersion));
}

void ClockWindow::hideUpdate() {
    menu_.newVersion->setVisible(false);
}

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

}  // namespace horvane
