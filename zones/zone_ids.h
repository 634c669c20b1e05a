#pragma once
// The zones of the system's time-zone database that a user can pick as
// places, and the folding of an old or alternative name ("Asia/Calcutta",
// "US/Pacific") into the zone the database lists for it ("Asia/Kolkata").

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <QTimeZone>
#include <vector>

namespace horvane {

// The database's zone `id`: a zone it lists, or one it keeps under another
// name as well ("US/Pacific", "Japan"), also where the database knows it
// only by the name it had before a rename: Qt without ICU on Windows names
// zones as the Windows zone mapping does ("Asia/Calcutta", never
// "Asia/Kolkata"). Invalid for any other id, a word ("Tokyo") or a POSIX TZ
// string ("ABC-99") included, which Qt alone would open as a zone of its
// own. Every zone the program shows by its id is opened through this.
QTimeZone DatabaseTimeZone(const QByteArray& id);

// The zones the database lists (QTimeZone::availableTimeZoneIds), sorted,
// without Qt's zones of a bare offset ("UTC", "UTC+05:30"), which are no
// places, and each renamed zone under its current name ("Asia/Kolkata" where
// the database lists "Asia/Calcutta"). The list names each zone once; its old
// names are not in it.
const std::vector<QByteArray>& PlaceZoneIds();

// Whether DatabaseTimeZone opens `id`.
bool IsKnownZoneId(const QByteArray& id);

// The listed zone that `id` stands for: `id` itself when listed; for a name
// the database loads but does not list, the one listed zone whose offsets
// agree with it at every moment it records. Qt names no alias's target, so
// equal data is what tells it. Empty when the database does not know `id`,
// or no single listed zone agrees with it.
QByteArray CanonicalZoneId(const QByteArray& id);

// The city a zone id names, from the id alone: its last part with blanks for
// underscores ("America/Sao_Paulo": "Sao Paulo").
QString ZoneIdCity(QByteArrayView zoneId);

}  // namespace horvane
