#pragma once
// Every text of the clock's interface, in the language of the installed
// translator (see InterfaceLanguage): the popup menu, the time-check notice,
// the tooltips and the message boxes (the zone catalogue's texts are the
// catalogue's own, see ZoneText). Each call translates anew, so a view that
// fetches its texts again on QEvent::LanguageChange follows a switch of
// language.
//
// The English texts are the source texts; the translations live in
// lang/translations/horvane_<code>.ts under the contexts "ClockMenu",
// "Notice", "Tooltip" and "Messages".

#include <QString>
#include <QStringList>

#include "lang/language.h"

namespace horvane {

// Menu items with a caption of their own; the arrays of items have lists below.
enum class MenuItem {
    UpdateAvailable,  // the hidden update item, until a version is announced
    DisplayedTime,    // submenu: display modes, then the regions
    CheckTime,
    Minimize,
    StartMinimized,
    TextColourMenu,
    FrameMenu,
    LanguageMenu,
    About,
    Close,
    SizeMenu,  // submenu of the clock's sizes
};

QString MenuText(MenuItem item);

// "UTC time", "Local 12 hour", "Local 24 hour": by display mode 0..2.
QStringList DisplayModeNames();

// The tooltips of the three display modes (" UTC time ", ...), blanks included.
QStringList DisplayModeTips();

// The fourteen text colours, by colour index: "Blue", "Light Blue", ...
QStringList TextColourNames();

// The seven frame styles, by style number: "Light wood" ... "Original", "Transparent".
QStringList FrameNames();

// The clock's sizes, smallest first: "Small", "Normal", "Large", "Huge".
QStringList SizeNames();

// The name of `language` in the interface language ("German" reads "Deutsch"
// in German).
QString LanguageName(Language language);

// The update item once a newer version is announced: "Download Horvane 1.1"
// for "Horvane 1.1".
QString DownloadItemText(const QString& productAndVersion);

// The two lines shown in place of the time after a time check; the first names
// the action, the second the result (in French one phrase over both lines).
struct TimeCheckNotice {
    QString firstLine;
    QString secondLine;
};
TimeCheckNotice TimeCheckNoticeText(bool ok);

// The window title while the notice shows: "UTC  sync ok", "UTC  sync failed".
QString TimeCheckTitle(bool ok);

// Message boxes.
QString AnotherInstanceMessage();  // a second start that cannot reach the running clock
QString NoInternetMessage();       // "Synchronize time" without a connection
// The settings cannot be saved; `problem` (the store's own words) follows
// after an empty line.
QString SaveProblemMessage(const QString& problem);

}  // namespace horvane
