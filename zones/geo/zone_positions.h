#pragma once
// Where each zone's principal city lies, from the time-zone database's table
// zone1970.tab: its coordinates are ISO 6709 degrees and minutes, sometimes
// seconds ("+4852+00220" is Paris, "+404251-0740023" New York).

#include <QByteArray>
#include <QByteArrayView>
#include <QHash>
#include <optional>

#include "zones/geo/geo_position.h"

namespace horvane {

// The position ISO 6709 text gives as the table writes it: a sign and two
// digits of degrees latitude, a sign and three of longitude, each followed
// by two digits of minutes and maybe two of seconds. Nothing for other text
// or a value off the globe.
std::optional<GeoPosition> PositionFromIso6709(QByteArrayView text);

// The zones of a table's text with their positions: a line is the country
// codes, the coordinates and the zone id separated by tabs, maybe a comment
// after them; "#" starts a comment line. Lines of another shape are passed
// over.
QHash<QByteArray, GeoPosition> ZonePositionsFromTable(QByteArrayView table);

// The position of `zoneId`'s principal city from the system's table, read
// once. Nothing for a zone the table does not list, such as an old name (ask
// for the zone it folds into), or where the system has no table (Windows).
std::optional<GeoPosition> ZonePosition(const QByteArray& zoneId);

}  // namespace horvane
