/*
 * Names a place by its kind. A city's name comes from the world names' translation of its decimal
 * id, a zone's from the display names' city, and a row's from its abbreviation or translated
 * description.
 */
#include "zones/place_name.h"

#include "zones/display_names.h"
#include "zones/geo/world_cities.h"

namespace horvane {

QString PlaceName(const PlaceId& place, const QLocale& language) {
    if (place.isCity()) {
        const QByteArray key = QByteArray::number(place.cityId());
        for (const QLocale& names : {language, QLocale(QLocale::English)}) {
            const QString name = WorldNamesIn(names).translate(key);
            if (!name.isEmpty()) return name;
        }
        return place.cityName();
    }
    if (!place.isCatalogueRow()) return DisplayNames(language).zoneCity(place.zoneId());
    const Zone* row = CatalogueZone(place);
    // A row id the catalogue lacks is shown as its own text, such as "row:9:9".
    if (!row) return place.text();
    const QString abbreviation = QString::fromLatin1(row->abbreviation).trimmed();
    return abbreviation.isEmpty() ? ZoneText(row->description) : abbreviation;
}

}  // namespace horvane
