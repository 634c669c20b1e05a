/*
 * Builds the sentence the clock shows for an offset change. Sentence picks a translatable template
 * by kind and, for other changes, by direction. WallClock renders the change's instant at the old
 * and the new offset, and AmountText writes how far the clocks move. Summer-time sentences carry a
 * signed amount in parentheses; other sentences name the direction in words and so take the amount
 * unsigned.
 */
#include "zones/offset_change_text.h"

#include <QCoreApplication>
#include <QDateTime>
#include <cstdlib>

namespace horvane {

namespace {

QDateTime WallClock(const OffsetChange& change, int offsetSeconds) {
    // The same instant is shown at each offset: 01:00 UTC with offsets 7200 and 3600 reads 03:00
    // and 02:00.
    return QDateTime::fromSecsSinceEpoch(change.at.time_since_epoch().count(), Qt::UTC)
        .toOffsetFromUtc(offsetSeconds);
}

// %1 the date, %2 and %3 the times before and at the change, %4 how far
// the clocks move: with its sign after a name, without it after a direction.
const char* Sentence(const OffsetChange& change) {
    switch (change.kind) {
        case OffsetChangeKind::SummerTimeStarts:
            return QT_TRANSLATE_NOOP("Changes", "Summer time starts %1, %2 → %3 (%4)");
        case OffsetChangeKind::SummerTimeEnds:
            return QT_TRANSLATE_NOOP("Changes", "Summer time ends %1, %2 → %3 (%4)");
        case OffsetChangeKind::OtherChange:
            break;
    }
    // An amount of zero takes the "back" wording.
    return change.amountSeconds() > 0
               ? QT_TRANSLATE_NOOP("Changes", "Clocks go forward %4 on %1, %2 → %3")
               : QT_TRANSLATE_NOOP("Changes", "Clocks go back %4 on %1, %2 → %3");
}

// "1 h", "30 min", "1 h 30 min" with `sign` before the number.
QString AmountText(int seconds, const QString& sign) {
    // The absolute value leaves the sign to `sign`, and seconds under a minute are dropped. For
    // example, 5400 gives 90 minutes and 1 hour, then a remainder of 30, so "1 h 30 min".
    const int minutes = std::abs(seconds) / 60;
    const int hours = minutes / 60;
    // This branch also takes amounts under a minute, which read "0 h".
    if (minutes % 60 == 0) {
        return QCoreApplication::translate("Changes", "%1 h", "hours the clocks move")
            .arg(sign + QString::number(hours));
    }
    if (hours == 0) {
        return QCoreApplication::translate("Changes", "%1 min", "minutes the clocks move")
            .arg(sign + QString::number(minutes));
    }
    return QCoreApplication::translate("Changes", "%1 h %2 min",
                                       "hours and minutes the clocks move")
        .arg(sign + QString::number(hours))
        .arg(minutes % 60);
}

}  // namespace

QString OffsetAmountText(int seconds) {
    // Zero counts as positive and gets "+".
    return AmountText(seconds, seconds < 0 ? QStringLiteral("\u2212") : QStringLiteral("+"));
}

QString OffsetChangeText(const OffsetChange& change, const QLocale& locale) {
    const QDateTime before = WallClock(change, change.offsetBeforeSeconds);
    const QDateTime after = WallClock(change, change.offsetAfterSeconds);
    // The date format is itself translated, so a language can reorder it, while the day and month
    // names come from `locale`.
    const QString dateFormat = QCoreApplication::translate(
        "Changes", "ddd d MMM yyyy", "date of a change ahead, as a Qt date format");
    const QString timeFormat = QStringLiteral("HH:mm");
    const QString amount = change.kind == OffsetChangeKind::OtherChange
                               ? AmountText(change.amountSeconds(), QString())
                               : OffsetAmountText(change.amountSeconds());
    // Sentence returns the untranslated source text marked with QT_TRANSLATE_NOOP, and it is
    // looked up here in the same context. The date comes from `before`, so a change at midnight
    // shows the day that is ending.
    return QCoreApplication::translate("Changes", Sentence(change))
        .arg(locale.toString(before.date(), dateFormat), locale.toString(before.time(), timeFormat),
             locale.toString(after.time(), timeFormat), amount);
}

}  // namespace horvane
