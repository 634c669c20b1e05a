#pragma once
// The world's cities as libgeonames holds them (Debian's libgeonames: the
// GeoNames data of some 24,000 cities with their time zones, positions and
// populations), and the library's names of cities, states and countries in
// any language. Where the program is built without the library there are no
// cities: the list is empty and every catalogue too.

#include <QByteArray>
#include <QLocale>
#include <QString>
#include <QUtf8StringView>
#include <functional>
#include <utility>
#include <vector>

#include "zones/geo/geo_position.h"
#include "zones/geo/message_catalogue.h"

namespace horvane {

// One city as the data gives it, its texts in English. The texts are the
// data's own, valid while the call that is given them runs: a walk over all
// cities copies only what it keeps.
struct WorldCity {
    quint32 id = 0;               // the GeoNames id: the same city in every version of the data
    QUtf8StringView name;         // "Munich", "São Paulo"
    QUtf8StringView state;        // "Bavaria"
    QByteArrayView stateKey;      // "DE.02": the state in the name catalogues
    QByteArrayView countryCode;   // ISO 3166: "DE"; also the country in the name catalogues
    QByteArrayView zoneId;        // as the data names it ("Europe/Kiev")
    GeoPosition position;
    quint32 population = 0;
};

// Whether this build has the cities.
bool HasWorldCities();

// Calls `visit` for every city of the data, in the data's order: some 60 ms
// of CPU.
void ForEachWorldCity(const std::function<void(const WorldCity&)>& visit);

// The library's names in one language, each looked up by its key: a city's
// id in decimal, a state's key, a country's code. As gettext does, a name is
// asked of the locale's own catalogue ("de_AT", which holds the names that
// differ there) and then of its language's ("de").
class WorldNames {
  public:
    WorldNames() = default;  // no names
    explicit WorldNames(std::vector<MessageCatalogue> catalogues)
        : catalogues_(std::move(catalogues)) {}

    bool isEmpty() const { return catalogues_.empty(); }
    // The name, empty where no catalogue has one.
    QString translate(QByteArrayView key) const;

  private:
    std::vector<MessageCatalogue> catalogues_;  // none empty
};

// The library's names in `language`, opened anew, for a caller that looks up
// many names for a while.
WorldNames OpenWorldNames(const QLocale& language);

// The same, opened once per language and kept, for a name now and then.
// Safe to call from any thread.
const WorldNames& WorldNamesIn(const QLocale& language);

}  // namespace horvane
