#include "zones/place_id.h"

#include <QList>

#include "zones/zone_ids.h"

namespace horvane {

namespace {

constexpr int kMaxNumber = 999;

// 1..999 written without a sign, blank or leading zero; 0 for anything else.
int PositiveNumber(QStringView text) {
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
            if (partStart) return std::nullopt;  // an empty part
            partStart = true;
            continue;
        }
        if (!IsZoneIdCharacter(c) || (partStart && c == '.')) return std::nullopt;
        partStart = false;
    }
    if (partStart) return std::nullopt;  // a trailing slash
    PlaceId place;
    place.zoneId_ = id.toByteArray();
    return place;
}

std::optional<PlaceId> PlaceId::fromText(QStringView text) {
    text = text.trimmed();
    if (text.size() > kMaxPlaceIdLength) return std::nullopt;
    if (text.startsWith(u"row:")) {
        const QList<QStringView> numbers = text.mid(4).split(u':');
        if (numbers.size() != 2) return std::nullopt;
        return catalogueRow(PositiveNumber(numbers[0]), PositiveNumber(numbers[1]));
    }
    for (const QChar c : text) {
        if (c.unicode() > 0x7F) return std::nullopt;
    }
    return zone(text.toLatin1());
}

QString PlaceId::text() const {
    if (isCatalogueRow()) return QStringLiteral("row:%1:%2").arg(region_).arg(row_);
    return QString::fromLatin1(zoneId_);
}

const Zone* CatalogueZone(const PlaceId& place) {
    if (!place.isCatalogueRow()) return nullptr;
    const auto regions = ZoneRegions();
    if (place.region() > static_cast<int>(regions.size())) return nullptr;
    const auto zones = regions[static_cast<std::size_t>(place.region() - 1)].zones;
    if (place.row() > static_cast<int>(zones.size())) return nullptr;
    return &zones[static_cast<std::size_t>(place.row() - 1)];
}

bool IsKnownPlace(const PlaceId& place) {
    if (place.isCatalogueRow()) return CatalogueZone(place) != nullptr;
    return IsKnownZoneId(place.zoneId());
}

PlaceId SamePlace(const PlaceId& place) {
    if (place.isCatalogueRow()) return place;
    const QByteArray canonical = CanonicalZoneId(place.zoneId());
    if (canonical.isEmpty() || canonical == place.zoneId()) return place;
    return PlaceId::zone(canonical).value_or(place);
}

}  // namespace horvane
