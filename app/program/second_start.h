#pragma once
// A second start of the clock brings the running one back instead of opening
// another: out of minimised, raised and activated on the current desktop.
// The second start then ends quietly. Only when the running clock does not
// answer does the second start say in a message box that it runs.

#include <QString>
#include <functional>

#include "lang/language.h"

class QWidget;

namespace horvane {

// The running clock's side: listens at the channel in `folder` for as long as
// `clockWindow` lives, and brings the window back at each request. A channel
// that cannot be opened is told once on standard error: second starts then
// only say that the clock runs. Without a folder (empty) nothing listens.
void BringBackOnSecondStart(QWidget& clockWindow, const QString& folder);

// Restores `window` from minimised, raises it above the others and gives it
// the keyboard focus.
void BringBack(QWidget& window);

// The second start's side: asks the clock listening in `folder` to come back.
// When it answers, one line on standard error says so; when it does not,
// `showMessage` shows the "another instance" text in `language`. Returns the
// program's exit status.
using ShowMessage = std::function<void(const QString& text, const QString& title)>;
int AnswerSecondStart(const QString& folder, Language language, const ShowMessage& showMessage);

// The interface language of the running clock as far as the settings tell:
// the stored one, or the one a first start takes. The file is only read: it
// belongs to the running clock.
Language StoredInterfaceLanguage();

}  // namespace horvane
