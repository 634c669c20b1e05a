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
    if (!sync.ntp)
        return QCoreApplication::translate("LastCheck", "automatic time synchronisation is off");
    if (!sync.ntpSynchronized)
        return QCoreApplication::translate(
            "LastCheck", "automatic time synchronisation is on but not synchronised");
    return QCoreApplication::translate("LastCheck", "the system keeps the time");
}

QString UpdateClause(UpdateProblem problem) {
    switch (problem) {
        case UpdateProblem::None:
            return {};
        case UpdateProblem::PageUnreadable:
            return QCoreApplication::translate("LastCheck",
                                               "update check: the page could not be read");
    }
    return {};
}

// When the check ran, by the clock as it runs now: a clock the check set
// has counted from the time found since.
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

// The time page's check, told as it always was.
QString TimePageClause(const LastTimeCheck& check, const QString& when, const QLocale& locale) {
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

// Where the time came from: "4 NTP servers", "3 HTTPS sites".
QString OriginText(const TimeReading& reading) {
    const int n = reading.agreeing;
    if (reading.source == TimeSourceKind::Ntp) {
        return n == 1 ? QCoreApplication::translate("LastCheck", "1 NTP server")
                      : QCoreApplication::translate("LastCheck", "%1 NTP servers").arg(n);
    }
    if (reading.authenticated) {
        return n == 1 ? QCoreApplication::translate("LastCheck", "1 HTTPS site")
                      : QCoreApplication::translate("LastCheck", "%1 HTTPS sites").arg(n);
    }
    return n == 1 ? QCoreApplication::translate("LastCheck", "1 web site over plain HTTP")
                  : QCoreApplication::translate("LastCheck", "%1 web sites over plain HTTP").arg(n);
}

// Whether the time was authenticated; none where the origin says it.
QString AuthenticationText(const TimeFinding& finding) {
    switch (finding.confirmation) {
        case Confirmation::Confirmed:
            return finding.confirmationAuthenticated
                       ? QCoreApplication::translate("LastCheck", "confirmed over HTTPS")
                       : QCoreApplication::translate(
                             "LastCheck", "confirmed over plain HTTP, not authenticated");
        case Confirmation::Unconfirmed:
            return QCoreApplication::translate("LastCheck", "not confirmed over HTTPS");
        case Confirmation::Contradicted:
            return finding.confirmationAuthenticated
                       ? QCoreApplication::translate("LastCheck", "contradicted over HTTPS")
                       : QCoreApplication::translate("LastCheck", "contradicted over plain HTTP");
        case Confirmation::NotNeeded:
            break;
    }
    return finding.reading->authenticated
               ? QString()
               : QCoreApplication::translate("LastCheck", "not authenticated");
}

QString FoundClause(const LastTimeCheck& check, const QString& when, const QLocale& locale) {
    const TimeFinding& finding = check.finding;
    if (!finding.reading || !check.difference) {
        switch (finding.why) {
            case NoTime::NtpServersDisagree:
                return QCoreApplication::translate("LastCheck",
                                                   "Last check %1: the NTP servers disagree")
                    .arg(when);
            case NoTime::DateSitesDisagree:
                return QCoreApplication::translate("LastCheck",
                                                   "Last check %1: the web sites asked disagree")
                    .arg(when);
            case NoTime::NoAnswer:
                break;
        }
        return QCoreApplication::translate(
                   "LastCheck", "Last check %1: no time from the NTP servers or the web sites")
            .arg(when);
    }
    const microseconds precision = finding.reading->precision;
    //: %1 the time of the check, %2 how far the PC's clock was off, %3 how precisely
    //: that is known, %4 where the time came from ("4 NTP servers").
    const QString found =
        QCoreApplication::translate("LastCheck", "Last check %1: %2 %3 from %4")
            .arg(when, ClockDifferenceText(*check.difference, locale, 3),
                 QCoreApplication::translate("LastCheck", "\u00b1%1 s",
                                             "how precisely the time is known")
                     // A bound: rounded up to the millisecond shown.
                     .arg(locale.toString(
                         static_cast<double>(ceil<milliseconds>(precision).count()) / 1e3, 'f', 3)),
                 OriginText(*finding.reading));
    const QString authentication = AuthenticationText(finding);
    if (authentication.isEmpty()) return found;
    //: Joins the time found and whether it was authenticated.
    return QCoreApplication::translate("LastCheck", "%1, %2").arg(found, authentication);
}

}  // namespace

QString ClockDifferenceText(microseconds difference, const QLocale& locale, int decimals) {
    const microseconds size = abs(difference);
    long long step = 1'000'000;  // microseconds in the last place shown
    for (int i = 0; i < decimals; ++i) step /= 10;
    const long long steps = (size.count() + step / 2) / step;
    // A difference that rounds to nothing has no sign.
    const QString sign = steps == 0         ? QString()
                         : difference < 0us ? QStringLiteral("\u2212")
                                            : QStringLiteral("+");
    if (steps * step < 60'000'000) {
        return QCoreApplication::translate("LastCheck", "%1 s", "seconds the clock was off")
            .arg(sign + locale.toString(static_cast<double>(steps * step) / 1e6, 'f', decimals));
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
    const QString when = CheckTimeText(check, inUtc);
    QString text = check.finding.asked == TimeSourceKind::TimePage
                       ? TimePageClause(check, when, locale)
                       : FoundClause(check, when, locale);
    for (const QString& clause : {SyncClause(check.sync), UpdateClause(check.update)}) {
        //: Joins what the last time check found and how the system keeps the time.
        if (!clause.isEmpty())
            text = QCoreApplication::translate("LastCheck", "%1; %2").arg(text, clause);
    }
    return text;
}

}  // namespace horvane
