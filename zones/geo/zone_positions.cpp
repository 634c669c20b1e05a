/*
 * Reads the system time-zone table into a map from zone id to the position of its principal city,
 * and answers lookups from that map. ZonePosition builds the map once, on its first call, through
 * ReadSystemTable, which reads the first table file that is small enough and opens, and hands its
 * bytes to ZonePositionsFromTable. That splits lines and tab columns with Parts and reads the
 * coordinate column with PositionFromIso6709, which splits it at the longitude's sign and reads
 * each half with Angle. A line that fails any step is dropped, so a damaged table gives fewer
 * zones.
 */
#include "zones/geo/zone_positions.h"

#include <QFile>
#include <vector>

namespace horvane {

namespace {

// The table of the database Qt reads on Linux; zone.tab, its older form with
// the same columns, where a system lacks it.
constexpr const char* kTables[] = {"/usr/share/zoneinfo/zone1970.tab",
                                   "/usr/share/zoneinfo/zone.tab"};

// A table far larger than the database's (about 20 kB) is not one.
constexpr qint64 kMostTableBytes = 1 << 20;

// Degrees, minutes and maybe seconds written as `degreeDigits` digits, then
// two, then maybe two more; negative after a "-". Nothing past `most`.
std::optional<double> Angle(QByteArrayView text, qsizetype degreeDigits, double most) {
    // The length allows a sign, the degree digits and two minute digits, plus two optional second
    // digits: "+4852" is 2+3 characters and "-0740023" is 3+5.
    if (text.size() != degreeDigits + 3 && text.size() != degreeDigits + 5) return std::nullopt;
    if (text[0] != '+' && text[0] != '-') return std::nullopt;
    for (const char c : text.sliced(1)) {
        if (c < '0' || c > '9') return std::nullopt;
    }
    const auto number = [&](qsizetype at, qsizetype digits) {
        int value = 0;
        for (qsizetype i = at; i < at + digits; ++i) value = value * 10 + (text[i] - '0');
        return value;
    };
    // For "-0740023" with three degree digits: 74 degrees, 0 minutes and 23 seconds make about
    // 74.0064, returned as -74.0064.
    const int degrees = number(1, degreeDigits);
    const int minutes = number(1 + degreeDigits, 2);
    const int seconds = text.size() == degreeDigits + 5 ? number(3 + degreeDigits, 2) : 0;
    // Minutes and seconds are bounded here, but degrees only through the sum, so "+9000" passes
    // and "+9001" is refused.
    if (minutes >= 60 || seconds >= 60) return std::nullopt;
    const double angle = degrees + minutes / 60.0 + seconds / 3600.0;
    if (angle > most) return std::nullopt;
    return text[0] == '-' ? -angle : angle;
}

// Empty parts are kept, so "a\t\tb" gives three parts. Text with no separator gives one part, and
// a trailing separator gives an empty last part.
std::vector<QByteArrayView> Parts(QByteArrayView text, char separator) {
    std::vector<QByteArrayView> parts;
    qsizetype start = 0;
    for (qsizetype end = text.indexOf(separator); end >= 0;
         start = end + 1, end = text.indexOf(separator, start)) {
        parts.push_back(text.sliced(start, end - start));
    }
    parts.push_back(text.sliced(start));
    return parts;
}

QHash<QByteArray, GeoPosition> ReadSystemTable() {
    for (const char* path : kTables) {
        QFile file(QString::fromLatin1(path));
        // The size is checked before anything is read, so an oversized file is never loaded whole.
        // A path that will not open falls through to the next one, and with neither the map is
        // empty.
        if (file.size() > kMostTableBytes || !file.open(QIODevice::ReadOnly)) continue;
        return ZonePositionsFromTable(file.readAll());
    }
    return {};
}

}  // namespace

std::optional<GeoPosition> PositionFromIso6709(QByteArrayView text) {
    if (text.isEmpty()) return std::nullopt;
    // The longitude's sign ends the latitude.
    qsizetype split = 1;
    while (split < text.size() && text[split] != '+' && text[split] != '-') ++split;
    // The search starts past the latitude's own sign. For "+4852+00220" the split is 5, giving
    // "+4852" (about 48.87) and "+00220" (about 2.33). With no second sign the longitude slice is
    // empty, and Angle refuses it.
    const auto latitude = Angle(text.first(split), 2, 90);
    const auto longitude = Angle(text.sliced(split), 3, 180);
    if (!latitude || !longitude) return std::nullopt;
    return GeoPosition{*latitude, *longitude};
}

QHash<QByteArray, GeoPosition> ZonePositionsFromTable(QByteArrayView table) {
    QHash<QByteArray, GeoPosition> positions;
    for (const QByteArrayView line : Parts(table, '\n')) {
        // Blank lines are not caught here; they fall out at the column count below.
        if (line.startsWith('#')) continue;
        const std::vector<QByteArrayView> columns = Parts(line, '\t');
        if (columns.size() < 3) continue;
        // Trimming removes whitespace left at the column's edges, such as a carriage return before
        // the "\n" the line was split at.
        const QByteArrayView zone = columns[2].trimmed();
        const std::optional<GeoPosition> position = PositionFromIso6709(columns[1]);
        if (zone.isEmpty() || !position) continue;
        // A zone listed twice keeps its last position, because insert replaces the earlier one.
        positions.insert(zone.toByteArray(), *position);
    }
    return positions;
}

std::optional<GeoPosition> ZonePosition(const QByteArray& zoneId) {
    // The static is initialised once, thread-safely by the language's rules, so a later change to
    // the file is not seen.
    static const QHash<QByteArray, GeoPosition> positions = ReadSystemTable();
    const auto found = positions.constFind(zoneId);
    if (found == positions.constEnd()) return std::nullopt;
    return *found;
}

}  // namespace horvane
