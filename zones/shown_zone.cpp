#include "zones/shown_zone.h"

#include <QDateTime>

#include "platform/time_of_day.h"
#include "platform/utf8_text.h"

namespace horvane {

ShownZone ShownZone::ForRow(const Zone& row, ZoneRules rules, const DstAnswer& ruleHolds) {
    std::optional<QTimeZone> database = DatabaseZone(row, rules);
    int offset = row.offsetMinutes;
    if (!database && row.selectionRule != DstRule::None && ruleHolds(row.selectionRule)) {
        offset += 60;
    }
    return ShownZone(&row, std::move(database), offset);
}

ShownZone ShownZone::ForDatabaseZone(QTimeZone zone, QString name) {
    ShownZone shown(nullptr, std::move(zone), 0);
    shown.name_ = std::move(name);
    return shown;
}

ShownZone::ShownZone(const Zone* row, std::optional<QTimeZone> database, int fixedOffsetMinutes)
    : row_(row), database_(std::move(database)), fixedOffsetMinutes_(fixedOffsetMinutes) {}

int ShownZone::offsetMinutesAt(std::chrono::sys_seconds utc) const {
    // Asked for the very instant shown, so the line follows a summer-time
    // switch at its second while the zone stays chosen.
    return database_ ? OffsetMinutesAt(*database_, utc) : fixedOffsetMinutes_;
}

QString ShownZone::lineText(std::chrono::sys_seconds utc) const {
    const auto zoneTime = utc + std::chrono::minutes{offsetMinutesAt(utc)};
    return QLatin1Char(' ') + FromUtf8(TimeText(TimeOfDayOf(zoneTime), TimeStyle::Hours24)) +
           QLatin1Char(' ');
}

QString ShownZone::abbreviation() const {
    // Trailing blanks pad the abbreviation in the catalogue; blanks alone
    // mean the row has none.
    if (!row_) return {};
    const std::string_view written = row_->abbreviation;
    if (written.empty() || written.front() == ' ') return {};
    return QLatin1Char(' ') + FromUtf8(written.substr(0, written.find(' ', 1))) + QLatin1Char(' ');
}

QString ShownZone::tooltip(std::chrono::sys_seconds utc) const {
    if (!row_) {
        // The name of the time the zone keeps at that instant: its name for
        // the whole year would be its standard time's.
        const QDateTime at = QDateTime::fromSecsSinceEpoch(utc.time_since_epoch().count(), Qt::UTC);
        return QLatin1Char(' ') + name_ + QStringLiteral("  ") +
               database_->displayName(at, QTimeZone::LongName) + QLatin1Char(' ');
    }
    return QLatin1Char(' ') + FromUtf8(row_->abbreviation) + QStringLiteral("  ") +
           ZoneText(row_->description) + QLatin1Char(' ');
}

std::optional<OffsetChange> ShownZone::nextOffsetChange(UtcInstant after) const {
    // A line at a fixed offset never switches: telling of its rule's switch
    // days would announce changes it does not make.
    if (!database_) return std::nullopt;
    return NextOffsetChange(*database_, after);
}

}  // namespace horvane
