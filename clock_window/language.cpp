// The interface language of the clock window.
#include "clock_window/clock_window.h"
#include "platform/utf8_text.h"
#include "lang/caption_table.h"
#include "lang/interface_texts.h"

namespace horvane {

void ClockWindow::applyLanguage() {
    const auto notices = NoticeTextsFor(settings_.language);
    const auto captions = MenuCaptionsFor(settings_.language);
    if (!notices || !captions) return;
    okNoticeLine1_ = FromUtf8(notices->okNoticeLine1);
    okNoticeLine2_ = FromUtf8(notices->okNoticeLine2);
    failNoticeLine1_ = FromUtf8(notices->failNoticeLine1);
    failNoticeLine2_ = FromUtf8(notices->failNoticeLine2);
    for (const MenuCaption& caption : *captions) {
        if (QAction* item = menu_.itemFor(caption.slot)) SetCaption(item, FromUtf8(caption.text));
    }
    SetCaption(menu_.sizeMenu->menuAction(), MenuText(MenuItem::SizeMenu));
    const QStringList sizeNames = SizeNames();
    for (std::size_t i = 0; i < menu_.sizes.size(); ++i) {
        SetCaption(menu_.sizes[i], sizeNames.at(static_cast<qsizetype>(i)));
    }
}

void ClockWindow::setLanguage(int language) {
    settings_.language = language;
    applyLanguage();
    saveSettings();
}

}  // namespace horvane
