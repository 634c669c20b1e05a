#pragma once
// Finding a place as the user types: every zone of the system's time-zone
// database and every row of the zone catalogue, by city (the zone id's last
// part), country, abbreviation ("PST", "CET"), long name ("Central European
// Summer Time", also in the interface language), or an offset typed as
// "+5:30", "UTC-3" or "GMT+1". Case, accents, blanks, underscores and
// hyphens do not matter.

#include <QLocale>
#include <QString>
#include <QTimeZone>
#include <vector>

#include "platform/utc_instant.h"
#include "zones/place_id.h"

namespace horvane {

struct PlaceMatch {
    PlaceId id;
    QString city;           // "Sao Paulo"; for a catalogue row its abbreviation or description
    QString country;        // in the interface language where Qt has the name, else English;
                            // the region for a catalogue row; empty where none
    int offsetSeconds = 0;  // from UTC, at the instant asked
};

class PlaceSearch {
  public:
    // Builds the index once: the names in `interfaceLanguage` and English,
    // and the abbreviations in use in the year from `around`.
    PlaceSearch(const QLocale& interfaceLanguage, UtcInstant around);

    // The places matching `query`, best first: a name equal to the query,
    // then one starting with it, then one with a word starting with it; city
    // before country, abbreviation and long name. An offset query finds the
    // places at that offset at `at`, then those whose standard offset it is.
    // At most `limit` places; none for a blank query.
    std::vector<PlaceMatch> find(QStringView query, UtcInstant at, std::size_t limit = 50) const;

  private:
    struct Entry {
        PlaceId id;
        QTimeZone zone;  // invalid for a catalogue row of a bare offset
        int fixedOffsetSeconds = 0;
        QString city;
        QString country;
        QString cityKey;
        QStringList countryKeys;
        QStringList abbreviations;  // case-folded
        QStringList longNameKeys;
    };

    int offsetAt(const Entry& entry, UtcInstant at) const;
    int standardOffsetAt(const Entry& entry, UtcInstant at) const;

    std::vector<Entry> entries_;
};

// The text as the search compares it: accents dropped, case folded, every
// run of characters other than letters, digits and "+" one blank.
QString SearchKey(QStringView text);

}  // namespace horvane
