// No world cities: the build without libgeonames (Windows).
#include "zones/geo/world_cities.h"

namespace horvane {

bool HasWorldCities() {
    return false;
}

void ForEachWorldCity(const std::function<void(const WorldCity&)>&) {}

WorldNames OpenWorldNames(const QLocale&) {
    return {};
}

const WorldNames& WorldNamesIn(const QLocale&) {
    static const WorldNames none;
    return none;
}

}  // namespace horvane
