// The world's cities from libgeonames.
#include <geonames.h>

#include <QMutex>
#include <map>

#include "zones/geo/world_cities.h"

#ifndef HORVANE_GEONAMES_LOCALE_DIR
#error "HORVANE_GEONAMES_LOCALE_DIR must name the folder of the library's catalogues"
#endif

namespace horvane {

namespace {

// The library's city is a GVariant (its header says so) of the GeoNames id,
// name, state code, state, country code, country, zone, population,
// latitude and longitude. Only this value holds the id, which is what keeps
// a city the same across versions of the data; a library whose value has
// another form gives no cities rather than wrong ones.
constexpr const char* kCityType = "(sssssssudd)";

// A catalogue folder's name: letters, "_" and "@" ("pt_BR", "sr@latin").
bool IsLanguageFolder(QStringView language) {
    if (language.isEmpty() || language.size() > 16) return false;
    for (const QChar c : language) {
        if (!(c >= u'a' && c <= u'z') && !(c >= u'A' && c <= u'Z') && c != u'_' && c != u'@') {
            return false;
        }
    }
    return true;
}

}  // namespace

bool HasWorldCities() {
    return true;
}

void ForEachWorldCity(const std::function<void(const WorldCity&)>& visit) {
    const gint count = geonames_get_n_cities();
    WorldCity city;
    QByteArray stateKey;  // its room kept from one city to the next
    for (gint i = 0; i < count; ++i) {
        GeonamesCity* data = geonames_get_city(i);
        if (!data) continue;
        if (!g_variant_is_of_type(data, G_VARIANT_TYPE(kCityType))) {
            geonames_city_free(data);
            return;
        }
        const gchar* id = nullptr;
        const gchar* name = nullptr;
        const gchar* stateCode = nullptr;
        const gchar* state = nullptr;
        const gchar* countryCode = nullptr;
        const gchar* country = nullptr;
        const gchar* zone = nullptr;
        guint32 population = 0;
        gdouble latitude = 0;
        gdouble longitude = 0;
        g_variant_get(data, "(&s&s&s&s&s&s&sudd)", &id, &name, &stateCode, &state, &countryCode,
                      &country, &zone, &population, &latitude, &longitude);
        bool isNumber = false;
        city.id = QByteArrayView(id).toUInt(&isNumber);
        if (isNumber && city.id > 0) {
            stateKey.truncate(0);
            stateKey.append(countryCode).append('.').append(stateCode);
            city.name = QUtf8StringView(name);
            city.state = QUtf8StringView(state);
            city.stateKey = stateKey;
            city.countryCode = QByteArrayView(countryCode);
            city.zoneId = QByteArrayView(zone);
            city.position = {latitude, longitude};
            city.population = population;
            visit(city);
        }
        geonames_city_free(data);
    }
}

WorldNames OpenWorldNames(const QLocale& language) {
    std::vector<MessageCatalogue> catalogues;
    for (const QString& folder :
         {language.name(), QLocale::languageToCode(language.language())}) {
        if (!IsLanguageFolder(folder)) continue;
        MessageCatalogue names = MessageCatalogue::open(
            QStringLiteral(HORVANE_GEONAMES_LOCALE_DIR "/") + folder +
            QStringLiteral("/LC_MESSAGES/geonames.mo"));
        if (!names.isEmpty()) catalogues.push_back(std::move(names));
    }
    return WorldNames(std::move(catalogues));
}

const WorldNames& WorldNamesIn(const QLocale& language) {
    static QMutex mutex;
    // A map: its entries stay where they are while others are added.
    static std::map<QString, WorldNames> opened;
    const QMutexLocker lock(&mutex);
    auto known = opened.find(language.name());
    if (known == opened.end()) {
        known = opened.emplace(language.name(), OpenWorldNames(language)).first;
    }
    return known->second;
}

}  // namespace horvane
