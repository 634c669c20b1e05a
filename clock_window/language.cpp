// The interface language of the clock window.
#include "clock_window/clock_window.h"
#include "lang/caption_table.h"

namespace horvane {

namespace {

QString Q(std::string_view s) { return QString::fromUtf8(s.data(), static_cast<qsizetype>(s.size())); }

}  // namespace

void Form1::SetLanguage() {
    const auto notices = NoticeTextsFor(LangIndex);
    const auto captions = MenuCaptionsFor(LangIndex);
    if (!notices || !captions) return;
    SyncOkLine1 = Q(notices->SyncOkLine1);
    SyncOkLine2 = Q(notices->SyncOkLine2);
    SyncFailLine1 = Q(notices->SyncFailLine1);
    SyncFailLine2 = Q(notices->SyncFailLine2);
    for (const MenuCaption& caption : *captions) {
        if (MenuItem* item = menu.Find(Q(caption.item.name), caption.item.index.value_or(0))) {
            item->SetCaption(Q(caption.text));
        }
    }
}

void Form1::mnuLang_Click(int Index) {
    LangIndex = Index;
    SetLanguage();
}

}  // namespace horvane
