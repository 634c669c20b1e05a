#pragma once
// What the "Synchronize time" item's tooltip says of the last time check, in
// the interface language (context "LastCheck") with numbers in `locale`, the
// interface language's locale: "Last check 14:02 UTC: +0.3 s against
// tycho.usno.navy.mil; the system keeps the time". The time is UTC when
// `inUtc`, else the PC's local time; nothing is said of a time service the
// system does not have.

#include <QLocale>
#include <QString>
#include <chrono>

#include "net/last_time_check.h"

namespace horvane {

QString LastCheckText(const LastTimeCheck& check, const QLocale& locale, bool inUtc);

// The PC's clock ahead of (+) or behind (−, U+2212) the true time: "+0.3 s"
// to the tenth below a minute, "−2 min 5 s" to the second below an hour,
// "+11 h 15 min" above.
QString ClockDifferenceText(std::chrono::microseconds difference, const QLocale& locale);

}  // namespace horvane
