#pragma once
// A zone as the clock shows it on its zone line: a catalogue row, its times
// from the time-zone database, or from the row's own offset with the summer
// hour the built-in rules gave it when it was chosen. It answers everything
// the line shows at any instant; nothing of it is kept as text.

#include <QString>
#include <QTimeZone>
#include <chrono>
#include <optional>

#include "platform/utc_instant.h"
#include "zones/classic/dst_rule.h"
#include "zones/offset_change.h"
#include "zones/system_zones.h"
#include "zones/zone_catalogue.h"

namespace horvane {

class ShownZone {
  public:
    // Catalogue row `row` as chosen under `rules`: from the database where the
    // row's place is known there, else at its own offset plus the summer hour
    // of its selection rule if `ruleHolds` answers yes (the PC's date at
    // choosing), kept for good. The row must outlive the value (catalogue
    // rows always do).
    static ShownZone ForRow(const Zone& row, ZoneRules rules, const DstAnswer& ruleHolds);
    // A zone of the database by itself (a pinned place), called `name` in its
    // tooltip; it has no catalogue row.
    static ShownZone ForDatabaseZone(QTimeZone zone, QString name);

    // Minutes to add to UTC for the zone's time at `utc`.
    int offsetMinutesAt(std::chrono::sys_seconds utc) const;
    // The zone line at `utc`: " 19:34:05 ".
    QString lineText(std::chrono::sys_seconds utc) const;
    // The abbreviation shown small under the line, " EST "; empty when the
    // row has none.
    QString abbreviation() const;
    // The line's tooltip at `utc`: " EST    Eastern Standard Time ", the
    // row's abbreviation as the catalogue writes it, then its description in
    // the interface language; for a zone of the database by itself its name,
    // then the zone's long name at that instant (" Troll  Greenwich Mean
    // Time " in winter only).
    QString tooltip(std::chrono::sys_seconds utc) const;
    // The next change of the zone's offset strictly after `after`: the
    // database's next transition; none for a row at the offset it was chosen
    // with, which keeps it whatever its built-in rule says later.
    std::optional<OffsetChange> nextOffsetChange(UtcInstant after) const;
    // The catalogue row shown; none for a zone of the database by itself.
    const Zone* row() const { return row_; }

  private:
    ShownZone(const Zone* row, std::optional<QTimeZone> database, int fixedOffsetMinutes);

    const Zone* row_;  // none for a zone of the database by itself
    QString name_;     // that zone's name
    std::optional<QTimeZone> database_;  // asked at every instant when there is one
    int fixedOffsetMinutes_;             // else the offset, summer hour included
};

}  // namespace horvane
