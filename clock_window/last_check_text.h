#pragma once
// What the "Synchronize time" item's tooltip says of the last time check, in
// the interface language (context "LastCheck") with numbers in `locale`, the
// interface language's locale: the time found and where from, how far the
// PC's clock was from it and how precisely that is known, whether the time
// was authenticated, how the system keeps the time and any trouble of the
// update check, for example "Last check 14:02 UTC: +0.012 s ±0.004 s from 4
// NTP servers, confirmed over HTTPS; the system keeps the time". A time page
// is told as it always was: "Last check 14:02 UTC: +0.3 s against
// tycho.usno.navy.mil". The time is UTC when `inUtc`, else the PC's local
// time; nothing is said of a time service the system does not have.

#include <QLocale>
#include <QString>
#include <chrono>

#include "net/last_time_check.h"

namespace horvane {

QString LastCheckText(const LastTimeCheck& check, const QLocale& locale, bool inUtc);

// The PC's clock ahead of (+) or behind (−, U+2212) the true time: "+0.3 s"
// to `decimals` places below a minute, "−2 min 5 s" to the second below an
// hour, "+11 h 15 min" above.
QString ClockDifferenceText(std::chrono::microseconds difference, const QLocale& locale,
                            int decimals = 1);

}  // namespace horvane
