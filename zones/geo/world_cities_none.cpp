// No world cities: the build without libgeonames (Windows).
#include "zones/geo/world_cities.h"

namespace horvane {

bool HasWorldCities() {
    return false;
}

void ForEachWorldCity(const std::function<void(const WorldCity&)>&) {}

MessageCatalogue OpenWorldNames(const QLocale&) {
    return {};
}

const MessageCatalogue& WorldNamesIn(const QLocale&) {
    static const MessageCatalogue none;
    return none;
}

}  // namespace horvane
