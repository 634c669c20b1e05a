#include "zones/place_search.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QHash>
#include <QRegularExpression>
#include <algorithm>
#include <optional>

#include "zones/system_zones.h"
#include "zones/zone_ids.h"

namespace horvane {

namespace {

constexpr int kYearSeconds = 366 * 86400;

QDateTime ToQt(UtcInstant instant) {
    using namespace std::chrono;
    return QDateTime::fromMSecsSinceEpoch(
        duration_cast<milliseconds>(instant.time_since_epoch()).count(), Qt::UTC);
}

// Letters that carry no accent to drop but that people type without their mark.
QString PlainLetter(QChar c) {
    switch (c.unicode()) {
        case u'ß':
            return QStringLiteral("ss");
        case u'æ':
            return QStringLiteral("ae");
        case u'œ':
            return QStringLiteral("oe");
        case u'ø':
            return QStringLiteral("o");
        case u'ł':
            return QStringLiteral("l");
        case u'đ':
            return QStringLiteral("d");
        case u'ı':
            return QStringLiteral("i");
        default:
            return QString(c);
    }
}

void AddKey(QStringList& keys, const QString& text) {
    const QString key = SearchKey(text);
    if (!key.isEmpty() && !keys.contains(key)) keys.append(key);
}

// How well `query` matches `key`: 0 equal, 1 at its start, 2 at the start of
// a later word; nothing when it does not.
std::optional<int> MatchRank(const QString& key, const QString& query) {
    if (key == query) return 0;
    if (key.startsWith(query)) return 1;
    for (qsizetype at = key.indexOf(query); at > 0; at = key.indexOf(query, at + 1)) {
        if (key[at - 1] == u' ') return 2;
    }
    return std::nullopt;
}

std::optional<int> BestRank(const QStringList& keys, const QString& query) {
    std::optional<int> best;
    for (const QString& key : keys) {
        const auto rank = MatchRank(key, query);
        if (rank && (!best || *rank < *best)) best = rank;
    }
    return best;
}

// "+5:30", "UTC-3", "GMT+1", "-0300", "+5": the offset in seconds.
std::optional<int> OffsetQuery(QStringView query) {
    static const QRegularExpression offset(
        QStringLiteral("^(?:(?:utc|gmt)\\s*)?([+\\-\\x{2212}])\\s*(\\d{1,2})(?:[:.]?(\\d{2}))?$"),
        QRegularExpression::CaseInsensitiveOption);
    const auto match = offset.match(query.trimmed());
    if (!match.hasMatch()) return std::nullopt;
    const int hours = match.capturedView(2).toInt();
    const int minutes = match.capturedView(3).isEmpty() ? 0 : match.capturedView(3).toInt();
    if (hours > 14 || minutes >= 60) return std::nullopt;
    const int seconds = hours * 3600 + minutes * 60;
    return match.capturedView(1) == u"+" ? seconds : -seconds;
}

// The territory's name in `language`, where Qt has a locale of that language
// for the territory.
QString TerritoryNameIn(QLocale::Language language, QLocale::Territory territory) {
    const QLocale locale(language, territory);
    if (locale.language() != language || locale.territory() != territory) return {};
    return locale.nativeTerritoryName();
}

struct TerritoryNames {
    QString shown;
    QStringList keys;
};

TerritoryNames NamesOf(QLocale::Territory territory, QLocale::Language language) {
    TerritoryNames names;
    if (territory == QLocale::AnyTerritory) return names;
    const QString english = QLocale::territoryToString(territory);
    const QString interface = TerritoryNameIn(language, territory);
    names.shown = interface.isEmpty() ? english : interface;
    AddKey(names.keys, english);
    AddKey(names.keys, interface);
    // The name the country gives itself ("Deutschland", "México"), which
    // people type whatever the interface speaks.
    AddKey(names.keys, QLocale(QLocale::AnyLanguage, territory).nativeTerritoryName());
    return names;
}

// Abbreviations of letters and digits that start with a letter ("PST",
// "USZ5"); numeric ones ("-03", "+0530") are offsets.
void AddAbbreviation(QStringList& abbreviations, const QString& abbreviation) {
    if (abbreviation.isEmpty() || !abbreviation.front().isLetter()) return;
    for (const QChar c : abbreviation) {
        if (!c.isLetterOrNumber()) return;
    }
    const QString folded = abbreviation.toCaseFolded();
    if (!abbreviations.contains(folded)) abbreviations.append(folded);
}

QString CityOf(const QByteArray& id) {
    QString city = QString::fromLatin1(id.mid(id.lastIndexOf('/') + 1));
    city.replace(u'_', u' ');
    return city;
}

QString Translated(std::string_view english) {
    const std::string text(english);
    return QCoreApplication::translate("Zones", text.c_str());
}

}  // namespace

QString SearchKey(QStringView text) {
    const QString decomposed = text.toString().normalized(QString::NormalizationForm_D);
    QString key;
    key.reserve(decomposed.size());
    bool blank = true;  // no blank at the start, none twice
    for (const QChar c : decomposed) {
        if (c.isMark()) continue;
        if (c.isLetterOrNumber() || c == u'+') {
            key += PlainLetter(c.toCaseFolded());
            blank = false;
        } else if (!blank) {
            key += u' ';
            blank = true;
        }
    }
    if (key.endsWith(u' ')) key.chop(1);
    return key;
}

PlaceSearch::PlaceSearch(const QLocale& interfaceLanguage, UtcInstant around) {
    const QLocale english(QLocale::English, QLocale::UnitedStates);
    const QDateTime from = ToQt(around);
    const QDateTime to = from.addSecs(kYearSeconds);
    QHash<int, TerritoryNames> territories;
    auto namesOf = [&](QLocale::Territory territory) -> const TerritoryNames& {
        auto known = territories.find(territory);
        if (known == territories.end()) {
            known = territories.insert(territory, NamesOf(territory, interfaceLanguage.language()));
        }
        return *known;
    };
    auto addZoneNames = [&](Entry& entry) {
        AddAbbreviation(entry.abbreviations, entry.zone.abbreviation(from));
        for (const QTimeZone::OffsetData& change : entry.zone.transitions(from, to)) {
            AddAbbreviation(entry.abbreviations, change.abbreviation);
        }
        for (const QLocale& locale : {interfaceLanguage, english}) {
            AddKey(entry.longNameKeys,
                   entry.zone.displayName(QTimeZone::StandardTime, QTimeZone::LongName, locale));
            if (entry.zone.hasDaylightTime()) {
                AddKey(entry.longNameKeys, entry.zone.displayName(QTimeZone::DaylightTime,
                                                                  QTimeZone::LongName, locale));
            }
        }
    };

    for (const QByteArray& id : PlaceZoneIds()) {
        Entry entry{*PlaceId::zone(id), DatabaseTimeZone(id), 0, CityOf(id), {}, {}, {}, {}, {}};
        if (!entry.zone.isValid()) continue;
        const TerritoryNames& names = namesOf(entry.zone.territory());
        entry.country = names.shown;
        entry.countryKeys = names.keys;
        entry.cityKey = SearchKey(entry.city);
        addZoneNames(entry);
        entries_.push_back(std::move(entry));
    }

    const auto regions = ZoneRegions();
    for (std::size_t r = 0; r < regions.size(); ++r) {
        for (std::size_t z = 0; z < regions[r].zones.size(); ++z) {
            const Zone& row = regions[r].zones[z];
            const QString abbreviation = QString::fromLatin1(row.abbreviation).trimmed();
            Entry entry{*PlaceId::catalogueRow(static_cast<int>(r + 1), static_cast<int>(z + 1)),
                        DatabaseZone(row, ZoneRules::System).value_or(QTimeZone()),
                        row.offsetMinutes * 60,
                        abbreviation.isEmpty() ? Translated(row.description) : abbreviation,
                        Translated(regions[r].caption),
                        {},
                        {},
                        {},
                        {}};
            // A row has no city: its abbreviation and description are
            // matched as such, its region as the country.
            AddKey(entry.countryKeys, entry.country);
            AddKey(entry.countryKeys, QString::fromLatin1(regions[r].caption));
            AddAbbreviation(entry.abbreviations, abbreviation);
            AddKey(entry.longNameKeys, Translated(row.description));
            AddKey(entry.longNameKeys, QString::fromLatin1(row.description));
            entries_.push_back(std::move(entry));
        }
    }
}

int PlaceSearch::offsetAt(const Entry& entry, UtcInstant at) const {
    if (!entry.zone.isValid()) return entry.fixedOffsetSeconds;
    return entry.zone.offsetFromUtc(ToQt(at));
}

int PlaceSearch::standardOffsetAt(const Entry& entry, UtcInstant at) const {
    if (!entry.zone.isValid()) return entry.fixedOffsetSeconds;
    return entry.zone.standardTimeOffset(ToQt(at));
}

std::vector<PlaceMatch> PlaceSearch::find(QStringView query, UtcInstant at,
                                          std::size_t limit) const {
    struct Found {
        int score;
        const Entry* entry;
    };
    std::vector<Found> found;
    if (const auto offset = OffsetQuery(query)) {
        for (const Entry& entry : entries_) {
            if (offsetAt(entry, at) == *offset) {
                found.push_back({0, &entry});
            } else if (standardOffsetAt(entry, at) == *offset) {
                found.push_back({1, &entry});
            }
        }
    } else {
        const QString key = SearchKey(query);
        if (key.isEmpty()) return {};
        const QString folded = query.trimmed().toString().toCaseFolded();
        for (const Entry& entry : entries_) {
            // Rank by how the text matched, then by which name it matched.
            std::optional<int> score;
            auto consider = [&](std::optional<int> rank, int field) {
                if (rank && (!score || *rank * 4 + field < *score)) score = *rank * 4 + field;
            };
            consider(MatchRank(entry.cityKey, key), 0);
            consider(BestRank(entry.countryKeys, key), 1);
            if (entry.abbreviations.contains(folded)) consider(0, 2);
            consider(BestRank(entry.longNameKeys, key), 3);
            if (score) found.push_back({*score, &entry});
        }
    }
    // Equal matches: the database's places before the catalogue's rows (the
    // index holds them in that order), each in alphabetical order.
    std::ranges::stable_sort(found, [](const Found& a, const Found& b) {
        if (a.score != b.score) return a.score < b.score;
        if (a.entry->id.isCatalogueRow() != b.entry->id.isCatalogueRow()) {
            return !a.entry->id.isCatalogueRow();
        }
        return QString::compare(a.entry->city, b.entry->city, Qt::CaseInsensitive) < 0;
    });
    if (found.size() > limit) found.resize(limit);
    std::vector<PlaceMatch> matches;
    matches.reserve(found.size());
    for (const Found& f : found) {
        matches.push_back({f.entry->id, f.entry->city, f.entry->country, offsetAt(*f.entry, at)});
    }
    return matches;
}

}  // namespace horvane
