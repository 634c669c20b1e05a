#pragma once
// Finding a place as the user types: the world's cities (where the build has
// them), every zone of the system's time-zone database and every row of the
// zone catalogue. A city is found by its name in the interface language, in
// English or in its country's own language ("Munich", "München"); a zone by
// its city (in the interface language or as its id reads), country,
// abbreviation ("PST", "CET"), long name ("Central European Summer Time",
// also in the interface language), or an offset typed as "+5:30", "UTC-3" or
// "GMT+1", which finds zones and rows, not cities. Case, accents, blanks,
// underscores and hyphens do not matter. The city a zone is named after is
// found as that zone ("Paris" is Europe/Paris): each place is offered once.

#include <QLocale>
#include <QString>
#include <QStringList>
#include <QTimeZone>
#include <optional>
#include <utility>
#include <vector>

#include "platform/utc_instant.h"
#include "zones/place_id.h"

namespace horvane {

struct PlaceMatch {
    PlaceId id;
    QString city;     // "São Paulo"; for a catalogue row its abbreviation or description
    QString state;    // a city's state ("Ontario"), which tells apart cities of
                      // one name; empty for a zone or a row
    QString country;  // in the interface language; the region for a catalogue
                      // row; empty where none
    int offsetSeconds = 0;  // from UTC, at the instant asked
};

class PlaceSearch {
  public:
    // Builds the index once: the names in `interfaceLanguage` and English
    // (and the cities' names in their countries' languages), and the
    // abbreviations in use in the year from `around`. With the world's
    // cities this takes a few tens of milliseconds.
    PlaceSearch(const QLocale& interfaceLanguage, UtcInstant around);
    ~PlaceSearch();

    // The places matching `query`, best first: a name equal to the query,
    // then one starting with it, then one with a word starting with it; a
    // zone's city before a country or another city, then abbreviation and
    // long name; among equal matches the larger city first (a zone counts
    // the people of the city it is named after). An offset query finds the
    // places at that offset at `at`, then those whose standard offset it is.
    // At most `limit` places; none for a blank query.
    std::vector<PlaceMatch> find(QStringView query, UtcInstant at, std::size_t limit = 50) const;

  private:
    // A zone of the database or a row of the catalogue.
    struct Entry {
        PlaceId id;
        QTimeZone zone;  // invalid for a catalogue row of a bare offset
        int fixedOffsetSeconds = 0;
        QString city;
        QString country;
        QStringList cityKeys;
        QStringList countryKeys;
        QStringList abbreviations;  // case-folded
        QStringList longNameKeys;
        quint32 population = 0;  // of the city the zone is named after, where the data has it
    };
    // A city of the world cities' data: kept small, there are some 24,000.
    struct City {
        quint32 id = 0;
        quint32 population = 0;
        GeoPosition position;
        int zone = 0;   // in cityZones_
        QString name;   // in the interface language
        QString state;  // likewise
        QString country;
        QString keys;  // its names' keys, one a line
    };

    void addZones(const QLocale& interfaceLanguage, UtcInstant around);
    void addRows();
    void addCities(const QLocale& interfaceLanguage);
    int offsetAt(const Entry& entry, UtcInstant at) const;
    int standardOffsetAt(const Entry& entry, UtcInstant at) const;
    // Nothing for a city that no place id can hold.
    std::optional<PlaceMatch> matchOf(const City& city, UtcInstant at) const;

    std::vector<Entry> entries_;
    std::vector<City> cities_;
    std::vector<std::pair<QByteArray, QTimeZone>> cityZones_;
};

// The text as the search compares it: accents dropped, case folded, every
// run of characters other than letters, digits and "+" one blank.
QString SearchKey(QStringView text);

}  // namespace horvane
