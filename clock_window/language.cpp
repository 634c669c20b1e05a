// The interface language of the clock window.
#include "clock_window/clock_window.h"
#include "platform/utf8_text.h"
#include "lang/caption_table.h"

namespace horvane {

void Form1::SetLanguage() {
    const auto notices = NoticeTextsFor(LangIndex);
    const auto captions = MenuCaptionsFor(LangIndex);
    if (!notices || !captions) return;
    SyncOkLine1 = FromUtf8(notices->SyncOkLine1);
    SyncOkLine2 = FromUtf8(notices->SyncOkLine2);
    SyncFailLine1 = FromUtf8(notices->SyncFailLine1);
    SyncFailLine2 = FromUtf8(notices->SyncFailLine2);
    for (const MenuCaption& caption : *captions) {
        if (MenuItem* item = menu.Find(FromUtf8(caption.item.name), caption.item.index.value_or(0))) {
            item->SetCaption(FromUtf8(caption.text));
        }
    }
}

void Form1::mnuLang_Click(int Index) {
    LangIndex = Index;
    SetLanguage();
    SaveSettings();
}

}  // namespace horvane
