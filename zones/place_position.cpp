/*
 * Finds where a place lies: a city carries its position, and a row stands for the zone it shows. A
 * zone missing from the positions table is tried once more under its canonical id.
 */
#include "zones/place_position.h"

#include "zones/geo/zone_positions.h"
#include "zones/zone_ids.h"

namespace horvane {

std::optional<GeoPosition> PlacePosition(const PlaceId& place) {
    if (place.isCity()) return place.cityPosition();
    QByteArray zoneId = place.zoneId();
    if (place.isCatalogueRow()) {
        const Zone* row = CatalogueZone(place);
        if (!row || row->place == kFixedOffset) return std::nullopt;
        zoneId = QByteArray(row->place.data(), static_cast<qsizetype>(row->place.size()));
    }
    if (const auto position = ZonePosition(zoneId)) return position;
    const QByteArray canonical = CanonicalZoneId(zoneId);
    // Retrying an id that is already canonical would repeat the lookup that just failed.
    if (canonical.isEmpty() || canonical == zoneId) return std::nullopt;
    return ZonePosition(canonical);
}

}  // namespace horvane
