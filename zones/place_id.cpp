/*
 * Parses and writes the three text forms of a place id: a catalogue row "row:R:N", a zone id, and
 * a "city:" record holding a city number, zone, position and name. It also resolves ids against
 * the zone catalogue. fromText picks the form by prefix and hands off to catalogueRow, zone or
 * CityFromText. Each factory checks its parts and returns nothing on any fault, and city reuses
 * zone's checks for its zone id. text writes each form in the shape fromText expects, and
 * SamePlace maps a zone id to its canonical one so that two names of one zone compare equal.
 */
#include "zones/place_id.h"

#include <QList>
#include <array>
#include <cmath>

#include "zones/zone_ids.h"

namespace horvane {

namespace {

constexpr int kMaxNumber = 999;

// 1..999 written without a sign, blank or leading zero; 0 for anything else.
int PositiveNumber(QStringView text) {
    // Refusing leading zeros gives each number one spelling. "0" or "07" yields 0, which
    // catalogueRow then refuses as out of range.
    if (text.isEmpty() || text.size() > 3 || text.front() == u'0') return 0;
    int value = 0;
    for (const QChar c : text) {
        if (c < u'0' || c > u'9') return 0;
        value = value * 10 + (c.unicode() - u'0');
    }
    return value;
}

bool IsAsciiLetter(char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
}

bool IsZoneIdCharacter(char c) {
    return IsAsciiLetter(c) || (c >= '0' && c <= '9') || c == '_' || c == '-' || c == '+' ||
           c == '.';
}

constexpr QStringView kCityPrefix = u"city:";

// 1..4294967295 written without a sign, blank or leading zero; 0 for
// anything else.
quint32 CityNumber(QStringView text) {
    // Ten digits stay below 10^10, which fits a quint64 without overflow, so the range test after
    // the loop is exact: "4294967296" yields 0.
    if (text.isEmpty() || text.size() > 10 || text.front() == u'0') return 0;
    quint64 value = 0;
    for (const QChar c : text) {
        if (c < u'0' || c > u'9') return 0;
        value = value * 10 + (c.unicode() - u'0');
    }
    return value > 0xFFFFFFFFu ? 0 : static_cast<quint32>(value);
}

// A decimal number as text() writes it ("-23.5475"): a sign, digits and one
// point at most; nothing for exponents, blanks, "inf" or "nan".
std::optional<double> Coordinate(QStringView text) {
    // A lone "-" or "." has no digit and is refused. "1." and ".5" pass this check.
    if (text.isEmpty() || text.size() > 12) return std::nullopt;
    bool point = false;
    bool digit = false;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        if (c >= u'0' && c <= u'9') {
            digit = true;
        } else if (c == u'.' && !point) {
            point = true;
        } else if (!(c == u'-' && i == 0)) {
            return std::nullopt;
        }
    }
    if (!digit) return std::nullopt;
    return text.toDouble();
}

bool IsOnTheGlobe(GeoPosition position) {
    // isfinite matters for positions handed to city() directly rather than through Coordinate.
    return std::isfinite(position.latitude) && std::isfinite(position.longitude) &&
           std::abs(position.latitude) <= 90 && std::abs(position.longitude) <= 180;
}

QString EncodedName(const QString& name) {
    QString encoded = name;
    encoded.replace(u'%', QStringLiteral("%25"));
    encoded.replace(u',', QStringLiteral("%2C"));
    return encoded;
}

// The name as EncodedName wrote it; nothing for a "%" that starts neither
// "%25" nor "%2C", so that every stored text has one reading.
std::optional<QString> DecodedName(QStringView encoded) {
    QString name;
    name.reserve(encoded.size());
    for (qsizetype i = 0; i < encoded.size(); ++i) {
        if (encoded[i] != u'%') {
            name += encoded[i];
            continue;
        }
        // Near the end the slice is shorter than three characters, so a trailing "%2" matches
        // neither escape and the whole name is refused. "%2c" is read as a comma too.
        const QStringView escape = encoded.sliced(i, std::min<qsizetype>(3, encoded.size() - i));
        if (escape == u"%25") {
            name += u'%';
        } else if (escape.compare(u"%2C", Qt::CaseInsensitive) == 0) {
            name += u',';
        } else {
            return std::nullopt;
        }
        // This skips the escape's two remaining characters; the loop's increment moves past the
        // last of them.
        i += 2;
    }
    return name;
}

std::optional<PlaceId> CityFromText(QStringView text) {
    // <id>:<zone>:<latitude>:<longitude>:<name>, the name holding any colons.
    std::array<QStringView, 4> parts;
    // Exactly four colon-ended fields are taken; everything after the fourth colon, colons
    // included, is the encoded name.
    for (QStringView& part : parts) {
        const qsizetype colon = text.indexOf(u':');
        if (colon < 0) return std::nullopt;
        part = text.first(colon);
        text = text.sliced(colon + 1);
    }
    // The zone field must be ASCII so that toLatin1 keeps each character. zone() then does the
    // full check.
    for (const QChar c : parts[1]) {
        if (c.unicode() > 0x7F) return std::nullopt;
    }
    const std::optional<double> latitude = Coordinate(parts[2]);
    const std::optional<double> longitude = Coordinate(parts[3]);
    const std::optional<QString> name = DecodedName(text);
    if (!latitude || !longitude || !name) return std::nullopt;
    // A bad city number arrives here as 0, which city() refuses.
    return PlaceId::city(CityNumber(parts[0]), parts[1].toLatin1(), {*latitude, *longitude},
                         *name);
}

}  // namespace

std::optional<PlaceId> PlaceId::catalogueRow(int region, int row) {
    if (region < 1 || region > kMaxNumber || row < 1 || row > kMaxNumber) return std::nullopt;
    PlaceId place;
    place.region_ = region;
    place.row_ = row;
    return place;
}

std::optional<PlaceId> PlaceId::zone(QByteArrayView id) {
    if (id.isEmpty() || id.size() > kMaxPlaceIdLength || !IsAsciiLetter(id.front())) {
        return std::nullopt;
    }
    bool partStart = true;
    for (const char c : id) {
        if (c == '/') {
            // This also refuses a leading "/", since the first character must be a letter anyway.
            if (partStart) return std::nullopt;  // an empty part
            partStart = true;
            continue;
        }
        // A part may not start with ".", so "." and ".." parts such as "Europe/../x" are refused.
        if (!IsZoneIdCharacter(c) || (partStart && c == '.')) return std::nullopt;
        partStart = false;
    }
    if (partStart) return std::nullopt;  // a trailing slash
    PlaceId place;
    place.zoneId_ = id.toByteArray();
    return place;
}

std::optional<PlaceId> PlaceId::city(quint32 id, QByteArrayView zoneId, GeoPosition position,
                                     QStringView name) {
    // The name is trimmed before its length and emptiness are checked, so blanks around it do not
    // count.
    name = name.trimmed();
    if (id == 0 || !IsOnTheGlobe(position) || name.isEmpty() ||
        name.size() > kMaxCityNameLength) {
        return std::nullopt;
    }
    for (const QChar c : name) {
        // Control characters are refused, so a stored name cannot carry a line break or tab.
        if (c.category() == QChar::Other_Control) return std::nullopt;
    }
    std::optional<PlaceId> place = zone(zoneId);
    if (!place) return std::nullopt;
    place->cityId_ = id;
    place->position_ = position;
    place->cityName_ = name.toString();
    return place;
}

std::optional<PlaceId> PlaceId::fromText(QStringView text) {
    text = text.trimmed();
    if (text.startsWith(kCityPrefix)) {
        // The length is bounded before any parsing, so overlong text is refused cheaply.
        if (text.size() > kMaxCityTextLength) return std::nullopt;
        return CityFromText(text.sliced(kCityPrefix.size()));
    }
    if (text.size() > kMaxPlaceIdLength) return std::nullopt;
    if (text.startsWith(u"row:")) {
        // split keeps empty parts: "row:3:" gives an empty second number, read as 0 and refused,
        // and "row:3:2:1" has three parts.
        const QList<QStringView> numbers = text.mid(4).split(u':');
        if (numbers.size() != 2) return std::nullopt;
        return catalogueRow(PositiveNumber(numbers[0]), PositiveNumber(numbers[1]));
    }
    // Non-ASCII text is refused before toLatin1, which would otherwise turn such characters into
    // other bytes.
    for (const QChar c : text) {
        if (c.unicode() > 0x7F) return std::nullopt;
    }
    return zone(text.toLatin1());
}

QString PlaceId::text() const {
    if (isCatalogueRow()) return QStringLiteral("row:%1:%2").arg(region_).arg(row_);
    if (isCity()) {
        // Four decimals: some ten metres, far finer than the sun needs.
        return kCityPrefix.toString() + QString::number(cityId_) + u':' + QString::fromLatin1(zoneId_) + u':' +
               QString::number(position_.latitude, 'f', 4) + u':' +
               QString::number(position_.longitude, 'f', 4) + u':' + EncodedName(cityName_);
    }
    return QString::fromLatin1(zoneId_);
}

const Zone* CatalogueZone(const PlaceId& place) {
    if (!place.isCatalogueRow()) return nullptr;
    // catalogueRow guarantees region and row are at least 1, so only the upper bounds are checked
    // before indexing from zero.
    const auto regions = ZoneRegions();
    if (place.region() > static_cast<int>(regions.size())) return nullptr;
    const auto zones = regions[static_cast<std::size_t>(place.region() - 1)].zones;
    if (place.row() > static_cast<int>(zones.size())) return nullptr;
    return &zones[static_cast<std::size_t>(place.row() - 1)];
}

bool IsKnownPlace(const PlaceId& place) {
    if (place.isCatalogueRow()) return CatalogueZone(place) != nullptr;
    // A city is known when its zone id is.
    return IsKnownZoneId(place.zoneId());
}

PlaceId SamePlace(const PlaceId& place) {
    // Rows and cities are returned unchanged, and so is a zone whose canonical id is empty or the
    // same.
    if (place.isCatalogueRow() || place.isCity()) return place;
    const QByteArray canonical = CanonicalZoneId(place.zoneId());
    if (canonical.isEmpty() || canonical == place.zoneId()) return place;
    // If the canonical id fails zone()'s checks, the place as given is kept.
    return PlaceId::zone(canonical).value_or(place);
}

}  // namespace horvane
