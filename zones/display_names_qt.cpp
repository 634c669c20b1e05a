// Names without ICU: Qt's locales and the zones' ids.
#include "zones/display_names.h"

#include "zones/zone_ids.h"

namespace horvane {

struct DisplayNames::Icu {};

DisplayNames::DisplayNames(const QLocale& language) : language_(language) {}

DisplayNames::~DisplayNames() = default;

QString DisplayNames::country(QLocale::Territory territory) const {
    if (territory == QLocale::AnyTerritory) return {};
    // Qt names a territory in a language only through a locale of both.
    const QLocale locale(language_.language(), territory);
    if (locale.language() == language_.language() && locale.territory() == territory) {
        return locale.nativeTerritoryName();
    }
    return QLocale::territoryToString(territory);
}

QString DisplayNames::zoneCity(const QByteArray& zoneId) const {
    return ZoneIdCity(zoneId);
}

}  // namespace horvane
