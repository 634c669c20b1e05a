// The interface language of the clock window.
#include "clock_window/clock_window.h"
#include "lang/interface_texts.h"

namespace horvane {

// The setting and the translator are switched before applyLanguage reads the texts again, and the
// choice is saved last.
void ClockWindow::setLanguage(Language language) {
    settings_.language = language;
    interfaceLanguage_.use(language);
    applyLanguage();
    saveSettings();
}

QLocale ClockWindow::interfaceLocale() const {
    // With no language set, the English code is used.
    const std::string_view code = LanguageCode(settings_.language.value_or(Language::English));
    return QLocale(QLatin1String(code.data(), static_cast<qsizetype>(code.size())));
}

void ClockWindow::applyLanguage() {
    TranslateClockMenu(menu_);
    if (!announcedVersion_.isEmpty()) {
        SetCaption(menu_.newVersion, DownloadItemText(announcedVersion_));
    }
    // With no zone shown, the tooltip comes from the display-mode tips, indexed by the display
    // mode's value; otherwise the shown zone supplies it.
    if (!shownZone_) {
        zoneLineChange_->setOwnTooltip(
            DisplayModeTips().at(static_cast<int>(settings_.displayMode)));
    } else {
        zoneLineChange_->setOwnTooltip(shownZone_->tooltip(shown_));
    }
}

}  // namespace horvane
