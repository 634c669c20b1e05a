/*
 * Builds an in-memory index of places once and answers type-ahead queries from it. The constructor
 * fills entries_ with the database's zones, then the catalogue's rows, then fills cities_ from the
 * world cities' data; adding cities needs the zone entries already present, so a city can fold
 * into the zone named after it. Every name is stored as a SearchKey, and a query is compared by
 * its own key. find scores each hit, sorts, cuts to the limit and only then builds PlaceMatch
 * values, with offsets taken at the instant asked.
 */
#include "zones/place_search.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QHash>
#include <QRegularExpression>
#include <algorithm>
#include <charconv>
#include <iterator>
#include <map>
#include <optional>

#include "zones/display_names.h"
#include "zones/geo/world_cities.h"
#include "zones/system_zones.h"
#include "zones/zone_ids.h"

namespace horvane {

namespace {

// A span of 366 days, so the transitions scanned cover a whole following year, leap day included.
constexpr int kYearSeconds = 366 * 86400;

// duration_cast drops any part of the instant below a millisecond.
QDateTime ToQt(UtcInstant instant) {
    using namespace std::chrono;
    return QDateTime::fromMSecsSinceEpoch(
        duration_cast<milliseconds>(instant.time_since_epoch()).count(), Qt::UTC);
}

// Letters that carry no accent to drop but that people type without their
// mark, appended as typed; any other as it is.
void AppendPlain(QString& key, QChar c) {
    // Called with an already case-folded character, so only lower-case forms need a case: "Straße"
    // gives "strasse".
    switch (c.unicode()) {
        case u'ß':
            key += QLatin1String("ss");
            return;
        case u'æ':
            key += QLatin1String("ae");
            return;
        case u'œ':
            key += QLatin1String("oe");
            return;
        case u'ø':
            key += u'o';
            return;
        case u'ł':
            key += u'l';
            return;
        case u'đ':
            key += u'd';
            return;
        case u'ı':
            key += u'i';
            return;
        default:
            key += c;
    }
}

// Keeps the list free of empty and duplicate keys: a name spelled alike in two languages is stored
// once, and text made only of punctuation adds nothing.
void AddKey(QStringList& keys, const QString& text) {
    const QString key = SearchKey(text);
    if (!key.isEmpty() && !keys.contains(key)) keys.append(key);
}

// How well `query` matches `key`: 0 equal, 1 at its start, 2 at the start of
// a later word; nothing when it does not.
std::optional<int> MatchRank(QStringView key, const QString& query) {
    if (key == query) return 0;
    if (key.startsWith(query)) return 1;
    // startsWith has already covered a hit at 0, so only later hits are tried. A hit counts only
    // right after a blank: "ris" in "paris" is skipped and the next occurrence is searched.
    for (qsizetype at = key.indexOf(query); at > 0; at = key.indexOf(query, at + 1)) {
        if (key[at - 1] == u' ') return 2;
    }
    return std::nullopt;
}

// The lowest rank over all keys; an empty list gives nothing.
std::optional<int> BestRank(const QStringList& keys, const QString& query) {
    std::optional<int> best;
    for (const QString& key : keys) {
        const auto rank = MatchRank(key, query);
        if (rank && (!best || *rank < *best)) best = rank;
    }
    return best;
}

// The same over keys written one a line.
std::optional<int> BestRankInLines(QStringView keys, const QString& query) {
    std::optional<int> best;
    // Cities keep their keys in one string, split here without copying.
    for (const QStringView key : keys.tokenize(u'\n')) {
        const auto rank = MatchRank(key, query);
        if (rank && (!best || *rank < *best)) best = rank;
    }
    return best;
}

// "+5:30", "UTC-3", "GMT+1", "-0300", "+5": the offset in seconds.
std::optional<int> OffsetQuery(QStringView query) {
    // Static so the pattern is compiled once; the sign may be "+", "-" or U+2212. Two digits after
    // the hours, with or without ":" or ".", are minutes, so "-0300" gives -10800 and "+5:30"
    // gives 19800.
    static const QRegularExpression offset(
        QStringLiteral("^(?:(?:utc|gmt)\\s*)?([+\\-\\x{2212}])\\s*(\\d{1,2})(?:[:.]?(\\d{2}))?$"),
        QRegularExpression::CaseInsensitiveOption);
    const auto match = offset.match(query.trimmed());
    if (!match.hasMatch()) return std::nullopt;
    const int hours = match.capturedView(2).toInt();
    const int minutes = match.capturedView(3).isEmpty() ? 0 : match.capturedView(3).toInt();
    if (hours > 14 || minutes >= 60) return std::nullopt;
    const int seconds = hours * 3600 + minutes * 60;
    // Only an ASCII plus is positive; "-" and U+2212 both negate.
    return match.capturedView(1) == u"+" ? seconds : -seconds;
}

// A country's shown name and its keys, worked out once per territory and shared by every zone in
// it.
struct TerritoryNames {
    QString shown;
    QStringList keys;
};

TerritoryNames NamesOf(QLocale::Territory territory, const DisplayNames& interface,
                       const DisplayNames& english) {
    TerritoryNames names;
    // A zone with no territory gets no country name and no country keys.
    if (territory == QLocale::AnyTerritory) return names;
    names.shown = interface.country(territory);
    AddKey(names.keys, english.country(territory));
    AddKey(names.keys, names.shown);
    // The name the country gives itself ("Deutschland", "México"), which
    // people type whatever the interface speaks.
    AddKey(names.keys, QLocale(QLocale::AnyLanguage, territory).nativeTerritoryName());
    return names;
}

// Abbreviations of letters and digits that start with a letter ("PST",
// "USZ5"); numeric ones ("-03", "+0530") are offsets.
void AddAbbreviation(QStringList& abbreviations, const QString& abbreviation) {
    // "CEST" is kept as "cest"; "-03" and "GMT+1" are dropped, the first not starting with a
    // letter and the second holding "+".
    if (abbreviation.isEmpty() || !abbreviation.front().isLetter()) return;
    for (const QChar c : abbreviation) {
        if (!c.isLetterOrNumber()) return;
    }
    // Folded so find can compare it with the whole folded query.
    const QString folded = abbreviation.toCaseFolded();
    if (!abbreviations.contains(folded)) abbreviations.append(folded);
}

// Looks the catalogue's text up in the "Zones" context; the std::string copy supplies the
// terminating null that c_str needs and a string_view need not have.
QString Translated(std::string_view english) {
    const std::string text(english);
    return QCoreApplication::translate("Zones", text.c_str());
}

}  // namespace

QString SearchKey(QStringView text) {
    // Most names are plain ASCII, which has no accents to take apart.
    const bool ascii = std::all_of(text.begin(), text.end(), [](QChar c) { return c.unicode() < 0x80; });
    // Form D splits an accented letter into its base and a combining mark, and the loop drops the
    // mark: "é" becomes "e".
    const QString decomposed = ascii ? QString() : text.toString().normalized(QString::NormalizationForm_D);
    const QStringView characters = ascii ? text : QStringView(decomposed);
    QString key;
    key.reserve(characters.size());
    bool blank = true;  // no blank at the start, none twice
    for (const QChar c : characters) {
        if (c.isMark()) continue;
        // "+" is kept so "gmt+1" keeps its sign. Any other run, including blanks, underscores and
        // hyphens, becomes one blank: " Rio_de-Janeiro " gives "rio de janeiro".
        if (c.isLetterOrNumber() || c == u'+') {
            AppendPlain(key, c.toCaseFolded());
            blank = false;
        } else if (!blank) {
            key += u' ';
            blank = true;
        }
    }
    // A trailing run of separators left one blank, removed here.
    if (key.endsWith(u' ')) key.chop(1);
    return key;
}

// addZones must run before addCities, which looks the zone entries up by id to fold a city into
// its namesake.
PlaceSearch::PlaceSearch(const QLocale& interfaceLanguage, UtcInstant around) {
    addZones(interfaceLanguage, around);
    addRows();
    addCities(interfaceLanguage);
}

PlaceSearch::~PlaceSearch() = default;

void PlaceSearch::addZones(const QLocale& interfaceLanguage, UtcInstant around) {
    const QLocale english(QLocale::English, QLocale::UnitedStates);
    const DisplayNames interfaceNames(interfaceLanguage);
    const DisplayNames englishNames(english);
    const QDateTime from = ToQt(around);
    const QDateTime to = from.addSecs(kYearSeconds);
    QHash<int, TerritoryNames> territories;
    // Works each territory's names out only on first use. The returned reference is read before
    // the next lookup, since a later insert may move the hash's values.
    auto namesOf = [&](QLocale::Territory territory) -> const TerritoryNames& {
        auto known = territories.find(territory);
        if (known == territories.end()) {
            known = territories.insert(territory, NamesOf(territory, interfaceNames, englishNames));
        }
        return *known;
    };
    for (const QByteArray& id : PlaceZoneIds()) {
        // Every id from PlaceZoneIds must pass PlaceId::zone, whose result is used directly.
        // Population starts at 0; addCities may raise it.
        Entry entry{*PlaceId::zone(id), DatabaseTimeZone(id), 0, interfaceNames.zoneCity(id), {}, {}, {}, {}, {}, 0};
        if (!entry.zone.isValid()) continue;
        const TerritoryNames& names = namesOf(entry.zone.territory());
        entry.country = names.shown;
        entry.countryKeys = names.keys;
        // The city as the interface language and as the id write it; in
        // English it is the id's.
        AddKey(entry.cityKeys, entry.city);
        AddKey(entry.cityKeys, ZoneIdCity(id));
        // The abbreviation at `around` and every abbreviation taking effect in the following year
        // are collected, so a zone is found by its summer name too ("CET", "CEST").
        AddAbbreviation(entry.abbreviations, entry.zone.abbreviation(from));
        for (const QTimeZone::OffsetData& change : entry.zone.transitions(from, to)) {
            AddAbbreviation(entry.abbreviations, change.abbreviation);
        }
        // Long names in both languages, the daylight one only for a zone that has daylight time.
        for (const QLocale& locale : {interfaceLanguage, english}) {
            AddKey(entry.longNameKeys,
                   entry.zone.displayName(QTimeZone::StandardTime, QTimeZone::LongName, locale));
            if (entry.zone.hasDaylightTime()) {
                AddKey(entry.longNameKeys, entry.zone.displayName(QTimeZone::DaylightTime,
                                                                  QTimeZone::LongName, locale));
            }
        }
        entries_.push_back(std::move(entry));
    }
}

void PlaceSearch::addRows() {
    const auto regions = ZoneRegions();
    for (std::size_t r = 0; r < regions.size(); ++r) {
        for (std::size_t z = 0; z < regions[r].zones.size(); ++z) {
            const Zone& row = regions[r].zones[z];
            const QString abbreviation = QString::fromLatin1(row.abbreviation).trimmed();
            // Indices become numbers counted from 1, as row ids take them. A row with no database
            // zone gets an invalid QTimeZone and is timed by offsetMinutes × 60: 330 minutes gives
            // 19800 seconds.
            Entry entry{*PlaceId::catalogueRow(static_cast<int>(r + 1), static_cast<int>(z + 1)),
                        DatabaseZone(row, ZoneRules::System).value_or(QTimeZone()),
                        row.offsetMinutes * 60,
                        abbreviation.isEmpty() ? Translated(row.description) : abbreviation,
                        Translated(regions[r].caption),
                        {},
                        {},
                        {},
                        {},
                        0};
            // A row has no city: its abbreviation and description are
            // matched as such, its region as the country.
            AddKey(entry.countryKeys, entry.country);
            // Both the translated and the untranslated caption and description are keys, so the
            // catalogue's source text matches in any interface language.
            AddKey(entry.countryKeys, QString::fromLatin1(regions[r].caption));
            AddAbbreviation(entry.abbreviations, abbreviation);
            AddKey(entry.longNameKeys, Translated(row.description));
            AddKey(entry.longNameKeys, QString::fromLatin1(row.description));
            entries_.push_back(std::move(entry));
        }
    }
}

void PlaceSearch::addCities(const QLocale& interfaceLanguage) {
    // Without the world cities' data, only zones and rows are searched.
    if (!HasWorldCities()) return;
    const DisplayNames countryNames(interfaceLanguage);
    const WorldNames interfaceNames = OpenWorldNames(interfaceLanguage);
    // The zones by id, to find the one a city is named after.
    QHash<QByteArray, std::size_t> zoneEntries;
    for (std::size_t i = 0; i < entries_.size(); ++i) {
        // Rows are left out: only database zones take in a city.
        if (!entries_[i].id.isCatalogueRow()) zoneEntries.insert(entries_[i].id.zoneId(), i);
    }
    // What cities share, found once: their zones (by the data's name; -1 for
    // one the database does not know), their countries with the catalogue of
    // each country's own language, and their states.
    QHash<QByteArray, int> zones;
    struct Country {
        QString name;
        const WorldNames* ownNames = nullptr;  // null where the interface speaks it
    };
    QHash<QByteArray, Country> countries;
    std::map<QString, WorldNames> languages;  // by locale
    QHash<QByteArray, QString> states;

    ForEachWorldCity([&](const WorldCity& data) {
        // Looked up without a copy; copied when first kept.
        const auto key = [](QByteArrayView view) {
            // fromRawData wraps the bytes without a copy for probing the hashes; each insert
            // stores an owned copy made by toByteArray.
            return QByteArray::fromRawData(view.data(), view.size());
        };
        auto zone = zones.constFind(key(data.zoneId));
        if (zone == zones.constEnd()) {
            const QByteArray dataZone = data.zoneId.toByteArray();
            // Each distinct zone name of the data is resolved once: an old name becomes its
            // canonical id. A zone the database cannot open or PlaceId::zone refuses is marked -1,
            // so every city in it is skipped.
            QByteArray canonical = CanonicalZoneId(dataZone);
            if (canonical.isEmpty()) canonical = dataZone;
            const QTimeZone timeZone = DatabaseTimeZone(canonical);
            int index = -1;
            if (timeZone.isValid() && PlaceId::zone(canonical)) {
                index = static_cast<int>(cityZones_.size());
                // Each usable zone is held once here; a City keeps only its index.
                cityZones_.emplace_back(canonical, timeZone);
            }
            zone = zones.insert(dataZone, index);
        }
        if (*zone < 0) return;

        auto country = countries.constFind(key(data.countryCode));
        if (country == countries.constEnd()) {
            const QLocale::Territory territory =
                QLocale::codeToTerritory(QString::fromLatin1(data.countryCode));
            const QLocale own(QLocale::AnyLanguage, territory);
            // A country's own-language catalogue is opened only when that language is neither the
            // interface's nor English, whose names are already keys. One catalogue per locale name
            // serves every country speaking it, and ownNames may point into the std::map because
            // its elements keep their address as others are added.
            Country found{countryNames.country(territory), nullptr};
            if (territory != QLocale::AnyTerritory && own.language() != interfaceLanguage.language() &&
                own.language() != QLocale::English) {
                auto opened = languages.find(own.name());
                if (opened == languages.end()) {
                    opened = languages.emplace(own.name(), OpenWorldNames(own)).first;
                }
                found.ownNames = &opened->second;
            }
            country = countries.insert(data.countryCode.toByteArray(), found);
        }

        // The city's id in decimal, the key its names are translated under.
        char digits[16];
        const auto written = std::to_chars(std::begin(digits), std::end(digits), data.id);
        const QByteArrayView id(digits, written.ptr - digits);
        const QString english = data.name.toString();
        QString name = interfaceNames.translate(id);
        // The shown name is the interface language's where its catalogue has one, else the data's
        // name; both become keys, as does the country-language name.
        if (name.isEmpty()) name = english;
        QStringList keys;
        AddKey(keys, name);
        if (english != name) AddKey(keys, english);
        if (country->ownNames) AddKey(keys, country->ownNames->translate(id));

        // The city a zone is named after is that zone.
        const QByteArray& zoneId = cityZones_[static_cast<std::size_t>(*zone)].first;
        const auto named = zoneEntries.constFind(zoneId);
        if (named != zoneEntries.constEnd()) {
            Entry& entry = entries_[*named];
            const bool same = std::any_of(keys.begin(), keys.end(), [&](const QString& k) {
                return entry.cityKeys.contains(k);
            });
            if (same) {
                entry.population = std::max(entry.population, data.population);
                return;
            }
        }

        // States are cached by their data key; the name is the translation under that key, else
        // the data's.
        auto state = states.constFind(key(data.stateKey));
        if (state == states.constEnd()) {
            QString stateName = interfaceNames.translate(data.stateKey);
            if (stateName.isEmpty()) stateName = data.state.toString();
            state = states.insert(data.stateKey.toByteArray(), stateName);
        }
        // The keys are joined one a line so each City holds a single string.
        cities_.push_back({data.id, data.population, data.position, *zone, name, *state,
                           country->name, keys.join(u'\n')});
    });
}

int PlaceSearch::offsetAt(const Entry& entry, UtcInstant at) const {
    // A row without a database zone answers its fixed offset at every instant.
    if (!entry.zone.isValid()) return entry.fixedOffsetSeconds;
    return entry.zone.offsetFromUtc(ToQt(at));
}

int PlaceSearch::standardOffsetAt(const Entry& entry, UtcInstant at) const {
    if (!entry.zone.isValid()) return entry.fixedOffsetSeconds;
    // The offset without daylight time, so an offset query also finds a zone by the offset it
    // keeps outside summer.
    return entry.zone.standardTimeOffset(ToQt(at));
}

std::optional<PlaceMatch> PlaceSearch::matchOf(const City& city, UtcInstant at) const {
    const auto& [zoneId, zone] = cityZones_[static_cast<std::size_t>(city.zone)];
    // The PlaceId is made only for the few cities returned; a city PlaceId::city refuses, such as
    // one whose name exceeds kMaxCityNameLength, is dropped.
    const std::optional<PlaceId> id = PlaceId::city(city.id, zoneId, city.position, city.name);
    if (!id) return std::nullopt;
    return PlaceMatch{*id, city.name, city.state, city.country, zone.offsetFromUtc(ToQt(at))};
}

std::vector<PlaceMatch> PlaceSearch::find(QStringView query, UtcInstant at,
                                          std::size_t limit) const {
    // Each hit points at an Entry or a City, the other being null; the lowest score sorts first.
    struct Found {
        int score;
        quint32 population;
        const Entry* entry;  // or
        const City* city;
        const QString& name() const { return entry ? entry->city : city->name; }
    };
    std::vector<Found> found;
    // An offset query compares offsets only. It scores 0 for the offset at `at` and 1 for the
    // standard offset, and searches no names and no cities.
    if (const auto offset = OffsetQuery(query)) {
        for (const Entry& entry : entries_) {
            if (offsetAt(entry, at) == *offset) {
                found.push_back({0, entry.population, &entry, nullptr});
            } else if (standardOffsetAt(entry, at) == *offset) {
                found.push_back({1, entry.population, &entry, nullptr});
            }
        }
    } else {
        const QString key = SearchKey(query);
        // A query made only of blanks or punctuation has an empty key and finds nothing.
        if (key.isEmpty()) return {};
        // Abbreviations are compared with the whole trimmed, folded query rather than its key, so
        // only the full abbreviation matches: "cest", not "ces".
        const QString folded = query.trimmed().toString().toCaseFolded();
        for (const Entry& entry : entries_) {
            // Rank by how the text matched, then by which name it matched.
            std::optional<int> score;
            auto consider = [&](std::optional<int> rank, int field) {
                // The score is rank × 4 + field, keeping the best; the fields are 0 for the city,
                // 1 for a country, 2 for an abbreviation and 3 for a long name. A long name equal
                // to the query scores 3 and beats a country name only starting with it, which
                // scores 5.
                if (rank && (!score || *rank * 4 + field < *score)) score = *rank * 4 + field;
            };
            consider(BestRank(entry.cityKeys, key), 0);
            consider(BestRank(entry.countryKeys, key), 1);
            if (entry.abbreviations.contains(folded)) consider(0, 2);
            consider(BestRank(entry.longNameKeys, key), 3);
            if (score) found.push_back({*score, entry.population, &entry, nullptr});
        }
        for (const City& city : cities_) {
            // A city ranks with the countries: the zones named after their
            // cities come first, then by population, so that "Mexico" finds
            // the country's zones before the town in the Philippines.
            if (const auto rank = BestRankInLines(city.keys, key)) {
                // Field 1 puts a city among the countries: an equal city name scores 1, ties with
                // an equal country name and then goes by population, but loses to a zone whose
                // city equals the query (0).
                found.push_back({*rank * 4 + 1, city.population, nullptr, &city});
            }
        }
    }
    // Equal matches: the larger city first; then the database's places before
    // the catalogue's rows, each in alphabetical order.
    std::ranges::stable_sort(found, [](const Found& a, const Found& b) {
        if (a.score != b.score) return a.score < b.score;
        if (a.population != b.population) return a.population > b.population;
        const bool aRow = a.entry && a.entry->id.isCatalogueRow();
        const bool bRow = b.entry && b.entry->id.isCatalogueRow();
        if (aRow != bRow) return !aRow;
        return QString::compare(a.name(), b.name(), Qt::CaseInsensitive) < 0;
    });
    // The cut comes before matchOf, so a city it drops leaves fewer than `limit` matches rather
    // than pulling in the next hit.
    if (found.size() > limit) found.resize(limit);
    std::vector<PlaceMatch> matches;
    matches.reserve(found.size());
    for (const Found& f : found) {
        if (f.city) {
            // A city whose name is too long to be stored is not offered.
            if (auto match = matchOf(*f.city, at)) matches.push_back(std::move(*match));
        } else {
            // A zone or a row has no state; its offset is taken at `at`.
            matches.push_back({f.entry->id, f.entry->city, {}, f.entry->country, offsetAt(*f.entry, at)});
        }
    }
    return matches;
}

}  // namespace horvane
