#include "zones/offset_change_text.h"

#include <QCoreApplication>
#include <QDateTime>
#include <cstdlib>

namespace horvane {

namespace {

QDateTime WallClock(const OffsetChange& change, int offsetSeconds) {
    return QDateTime::fromSecsSinceEpoch(change.at.time_since_epoch().count(), Qt::UTC)
        .toOffsetFromUtc(offsetSeconds);
}

const char* Sentence(OffsetChangeKind kind) {
    switch (kind) {
        case OffsetChangeKind::SummerTimeStarts:
            return QT_TRANSLATE_NOOP("Changes", "Summer time starts %1, %2 → %3 (%4)");
        case OffsetChangeKind::SummerTimeEnds:
            return QT_TRANSLATE_NOOP("Changes", "Summer time ends %1, %2 → %3 (%4)");
        case OffsetChangeKind::StandardTimeChanges:
            return QT_TRANSLATE_NOOP("Changes", "Standard time changes %1, %2 → %3 (%4)");
    }
    return "";
}

}  // namespace

QString OffsetAmountText(int seconds) {
    const QString sign = seconds < 0 ? QStringLiteral("\u2212") : QStringLiteral("+");
    const int minutes = std::abs(seconds) / 60;
    const int hours = minutes / 60;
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

QString OffsetChangeText(const OffsetChange& change, const QLocale& locale) {
    const QDateTime before = WallClock(change, change.offsetBeforeSeconds);
    const QDateTime after = WallClock(change, change.offsetAfterSeconds);
    const QString dateFormat = QCoreApplication::translate(
        "Changes", "ddd d MMM yyyy", "date of a change ahead, as a Qt date format");
    const QString timeFormat = QStringLiteral("HH:mm");
    return QCoreApplication::translate("Changes", Sentence(change.kind))
        .arg(locale.toString(before.date(), dateFormat), locale.toString(before.time(), timeFormat),
             locale.toString(after.time(), timeFormat), OffsetAmountText(change.amountSeconds()));
}

}  // namespace horvane
