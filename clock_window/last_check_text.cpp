#include "clock_window/last_check_text.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QTimeZone>

namespace horvane {

namespace {

using namespace std::chrono;

// None where the system has no time service: there is nothing to tell.
QString SyncClause(const TimeSyncStatus& sync) {
    switch (sync.service) {
        case TimeService::Absent:
            return {};
        case TimeService::Unreadable:
            return QCoreApplication::translate(
                "LastCheck", "the system's time synchronisation could not be read");
        case TimeService::Answered:
            break;
    }
    if (!sync.ntp) {
        return QCoreApplication::translate("LastCheck", "automatic time synchronisation is off");
    }
    if (!sync.ntpSynchronized) {
        return QCoreApplication::translate(
            "LastCheck", "automatic time synchronisation is on but not synchronised");
    }
    return QCoreApplication::translate("LastCheck", "the system keeps the time");
}

// When the check ran, by the clock as it runs now: a clock the check set
// has counted from the page's time since.
QString CheckTimeText(const LastTimeCheck& check, bool inUtc) {
    UtcInstant at = check.answeredAt;
    if (check.result.outcome == TimeCheckOutcome::ClockSet && check.difference) {
        at -= *check.difference;
    }
    const QDateTime when = QDateTime::fromMSecsSinceEpoch(
        duration_cast<milliseconds>(at.time_since_epoch()).count(), QTimeZone::utc());
    if (inUtc) return when.toString(QStringLiteral("HH:mm")) + QStringLiteral(" UTC");
    return when.toLocalTime().toString(QStringLiteral("HH:mm"));
}

QString CheckClause(const LastTimeCheck& check, const QLocale& locale, bool inUtc) {
    const QString when = CheckTimeText(check, inUtc);
    if (check.page.isEmpty()) {
        //: The time page's address in the settings is not usable.
        return QCoreApplication::translate("LastCheck", "Last check %1: no time page to ask")
            .arg(when);
    }
    const QString host =
        check.page.host().isEmpty() ? check.page.toDisplayString() : check.page.host();
    if (!check.difference) {
        //: %1 the time of the check, %2 the web site that gave no time.
        return QCoreApplication::translate("LastCheck", "Last check %1: no time from %2")
            .arg(when, host);
    }
    //: %1 the time of the check, %2 how far the PC's clock was off, %3 the web site asked.
    return QCoreApplication::translate("LastCheck", "Last check %1: %2 against %3")
        .arg(when, ClockDifferenceText(*check.difference, locale), host);
}

}  // namespace

QString ClockDifferenceText(microseconds difference, const QLocale& locale) {
    const microseconds size = abs(difference);
    const long long tenths = (size.count() + 50'000) / 100'000;
    // A difference that rounds to nothing has no sign.
    const QString sign = tenths == 0        ? QString()
                         : difference < 0us ? QStringLiteral("\u2212")
                                            : QStringLiteral("+");
    if (tenths < 600) {
        return QCoreApplication::translate("LastCheck", "%1 s", "seconds the clock was off")
            .arg(sign + locale.toString(static_cast<double>(tenths) / 10.0, 'f', 1));
    }
    const long long seconds = (size.count() + 500'000) / 1'000'000;
    if (seconds < 3600) {
        return QCoreApplication::translate("LastCheck", "%1 min %2 s",
                                           "minutes and seconds the clock was off")
            .arg(sign + locale.toString(seconds / 60), locale.toString(seconds % 60));
    }
    const long long minutes = seconds / 60;
    return QCoreApplication::translate("LastCheck", "%1 h %2 min",
                                       "hours and minutes the clock was off")
        .arg(sign + locale.toString(minutes / 60), locale.toString(minutes % 60));
}

QString LastCheckText(const LastTimeCheck& check, const QLocale& locale, bool inUtc) {
    const QString found = CheckClause(check, locale, inUtc);
    const QString sync = SyncClause(check.sync);
    if (sync.isEmpty()) return found;
    //: Joins what the last time check found and how the system keeps the time.
    return QCoreApplication::translate("LastCheck", "%1; %2").arg(found, sync);
}

}  // namespace horvane
