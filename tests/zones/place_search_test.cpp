// Finding places by what people type. The expected places are written out
// here from the published zone data and the GeoNames cities, never asked of
// the database. Where the build has the world's cities, places of equal
// matches come by population (a zone by its city's), and the cities of a name
// come too; without them (Windows) in alphabetical order.
#include "zones/place_search.h"

#include <gtest/gtest.h>

#include <QStringList>
#include <chrono>

#include "tests/lang/qstring_printer.h"
#include "tests/support/icu_names.h"
#include "tests/support/zone_database.h"
#include "zones/geo/world_cities.h"

namespace horvane {
namespace {

using namespace std::chrono;

using test_support::kIcuNames;

const UtcInstant kJanuary = sys_days{2026y / January / 15} + 12h;
const UtcInstant kJuly = sys_days{2026y / July / 15} + 12h;

// What of the database a query finds its place by, beyond the zones' ids.
enum class Needs { Ids, Abbreviations, LongNames };

// Why the database cannot find by `needs` in `language`; empty when it can.
std::string Lacks(Needs needs, QLocale::Language language = QLocale::English) {
    switch (needs) {
        case Needs::Ids:
            return {};
        case Needs::Abbreviations:
            return test_support::NoAbbreviations();
        case Needs::LongNames:
            return test_support::NoLongNames(language, language == QLocale::German
                                                           ? "Mitteleuropäische Normalzeit"
                                                           : "Central European Standard Time");
    }
    return {};
}

QStringList Ids(const std::vector<PlaceMatch>& matches) {
    QStringList ids;
    for (const PlaceMatch& match : matches) ids << match.id.text();
    return ids;
}

class PlaceSearchTest : public ::testing::Test {
  protected:
    static void SetUpTestSuite() {
        english_ = new PlaceSearch(QLocale(QLocale::English, QLocale::UnitedStates), kJanuary);
    }
    static void TearDownTestSuite() {
        delete english_;
        english_ = nullptr;
    }
    static inline PlaceSearch* english_ = nullptr;
};

TEST_F(PlaceSearchTest, QueriesFindTheirPlaces) {
    struct Case {
        const char* query;
        UtcInstant at;
        const char* first;     // the best match; null: nothing matches
        const char* also;      // another place among the matches, or null
        const char* notAmong;  // a place that must not match, or null
        Needs needs = Needs::Ids;
        const char* firstWithCities = nullptr;  // where it differs with the world's cities
    };
    const Case cases[] = {
        {"germany", kJanuary, "Europe/Berlin", "Europe/Busingen", "Europe/Paris"},
        {"Deutschland", kJanuary, "Europe/Berlin", nullptr, nullptr},
        {"india", kJanuary, "Asia/Kolkata", "row:8:1", nullptr},
        {"+5:45", kJanuary, "Asia/Kathmandu", nullptr, "Asia/Kolkata"},
        // Kolkata has more people than Colombo, Buenos Aires than São Paulo.
        {"UTC+5:30", kJanuary, "Asia/Colombo", "Asia/Kolkata", "Asia/Kathmandu", Needs::Ids,
         "Asia/Kolkata"},
        {"+0530", kJuly, "Asia/Colombo", "Asia/Kolkata", nullptr, Needs::Ids, "Asia/Kolkata"},
        {"UTC-3", kJanuary, "America/Araguaina", "America/Sao_Paulo", "America/New_York",
         Needs::Ids, "America/Argentina/Buenos_Aires"},
        {"utc\u22123", kJanuary, "America/Araguaina", "America/Santiago", nullptr, Needs::Ids,
         "America/Argentina/Buenos_Aires"},
        {"GMT+1", kJanuary, "Africa/Algiers", "Europe/Paris", "Europe/London", Needs::Ids,
         "Africa/Lagos"},
        // In July Paris is at +2: after the places at +1 now, as its standard offset.
        {"GMT+1", kJuly, "Africa/Algiers", "Europe/Paris", "Europe/Athens", Needs::Ids,
         "Africa/Lagos"},
        {"+13", kJanuary, "Pacific/Apia", "Pacific/Auckland", nullptr, Needs::Ids,
         "Pacific/Auckland"},
        {"PST", kJanuary, "America/Los_Angeles", "row:16:6", "America/New_York", Needs::Abbreviations},
        // The abbreviation of the other half of the year finds it too.
        {"pdt", kJanuary, "America/Los_Angeles", nullptr, nullptr, Needs::Abbreviations},
        {"CET", kJanuary, "Africa/Algiers", "Europe/Paris", "Europe/London", Needs::Abbreviations,
         "Europe/Berlin"},
        {"Central European Summer", kJanuary, "Africa/Algiers", "Europe/Paris", "Europe/London",
         Needs::LongNames, "Europe/Berlin"},
        {"sao paulo", kJanuary, "America/Sao_Paulo", nullptr, nullptr},
        {"São Paulo", kJanuary, "America/Sao_Paulo", nullptr, nullptr},
        {"SAO_PAULO", kJanuary, "America/Sao_Paulo", nullptr, nullptr},
        {"Zürich", kJanuary, "Europe/Zurich", nullptr, nullptr},
        {"zurich", kJanuary, "Europe/Zurich", nullptr, nullptr},
        // The country's places, in alphabetical order; with the cities its
        // largest city's zone first, before a town of that name.
        {"méxico", kJanuary, "America/Bahia_Banderas", "America/Mexico_City", nullptr, Needs::Ids,
         "America/Mexico_City"},
        {"mexico city", kJanuary, "America/Mexico_City", nullptr, nullptr},
        {"port au prince", kJanuary, "America/Port-au-Prince", nullptr, nullptr},
        {"buenos", kJanuary, "America/Argentina/Buenos_Aires", nullptr, nullptr},
        // A word of the name; the city of that very name matches better.
        {"york", kJanuary, "America/New_York", nullptr, nullptr, Needs::Ids,
         "city:2633352:Europe/London:53.9576:-1.0827:York"},
        // Catalogue rows by their abbreviation, description and region.
        {"Afghanistan", kJanuary, "Asia/Kabul", "row:1:1", nullptr},
        {"USZ5", kJanuary, "row:19:4", nullptr, nullptr},
        {"Kazakhstan", kJanuary, "Asia/Almaty", "row:12:1", nullptr},
        {"Indochina", kJanuary, "row:9:1", nullptr, nullptr},
        {"xyzzy", kJanuary, nullptr, nullptr, nullptr},
        {"+25", kJanuary, nullptr, nullptr, nullptr},
        {"+5:75", kJanuary, nullptr, nullptr, nullptr},
        {"", kJanuary, nullptr, nullptr, nullptr},
        {" _-, ", kJanuary, nullptr, nullptr, nullptr},
    };
    test_support::NotCheckedHere notChecked;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.query);
        if (notChecked(Lacks(c.needs))) continue;
        const QStringList ids = Ids(english_->find(QString::fromUtf8(c.query), c.at));
        if (c.first == nullptr) {
            EXPECT_TRUE(ids.isEmpty()) << ids.join(' ').toStdString();
            continue;
        }
        ASSERT_FALSE(ids.isEmpty());
        const char* first = HasWorldCities() && c.firstWithCities ? c.firstWithCities : c.first;
        EXPECT_EQ(ids.front(), first) << ids.join(' ').toStdString();
        if (c.also != nullptr) {
            EXPECT_TRUE(ids.contains(c.also)) << ids.join(' ').toStdString();
        }
        if (c.notAmong != nullptr) {
            EXPECT_FALSE(ids.contains(c.notAmong));
        }
    }
    SKIP_WHAT_WAS_NOT_CHECKED(notChecked);
}

TEST_F(PlaceSearchTest, AMatchTellsCityCountryAndTheOffsetAtTheInstant) {
    struct Case {
        const char* query;
        UtcInstant at;
        const char* city;
        const char* country;
        int offsetSeconds;
    };
    const Case cases[] = {
        {"kolkata", kJanuary, "Kolkata", "India", 19800},
        // ICU writes the city with its accent, Qt reads it from the id.
        {"sao paulo", kJuly, kIcuNames ? "São Paulo" : "Sao Paulo", "Brazil", -10800},
        {"new york", kJanuary, "New York", "United States", -18000},
        {"new york", kJuly, "New York", "United States", -14400},
        {"santiago", kJanuary, "Santiago", "Chile", -10800},
        {"santiago", kJuly, "Santiago", "Chile", -14400},
        {"USZ5", kJanuary, "USZ5", "Russia", 21600},
        {"Indochina", kJanuary, "Indochina Peninsula", "Indochina Peninsula", 25200},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.query);
        const auto matches = english_->find(QString::fromUtf8(c.query), c.at);
        ASSERT_FALSE(matches.empty());
        EXPECT_EQ(matches[0].city, QString::fromUtf8(c.city));
        EXPECT_EQ(matches[0].country, c.country);
        EXPECT_TRUE(matches[0].state.isEmpty());
        EXPECT_EQ(matches[0].offsetSeconds, c.offsetSeconds);
    }
}

TEST_F(PlaceSearchTest, NoMoreThanTheLimit) {
    EXPECT_EQ(english_->find(u"a", kJanuary, 5).size(), 5u);
    EXPECT_GT(english_->find(u"a", kJanuary).size(), 20u);
    EXPECT_LE(english_->find(u"a", kJanuary).size(), 50u);
}

TEST(PlaceSearch, NamesInTheInterfaceLanguage) {
    const PlaceSearch german(QLocale(QLocale::German, QLocale::Germany), kJanuary);
    struct Case {
        const char* query;
        const char* first;
        const char* country;  // with ICU every country is German
        const char* countryWithoutIcu;  // Qt names it in German only where it has a German locale for it
        Needs needs = Needs::Ids;
    };
    const Case cases[] = {
        {"Mitteleuropäische Normalzeit", HasWorldCities() ? "Europe/Berlin" : "Africa/Algiers",
         HasWorldCities() ? "Deutschland" : "Algerien",
         HasWorldCities() ? "Deutschland" : "Algeria", Needs::LongNames},
        {"Österreich", "Europe/Vienna", "Österreich", "Österreich"},
        {"berlin", "Europe/Berlin", "Deutschland", "Deutschland"},
        {"sao paulo", "America/Sao_Paulo", "Brasilien", "Brazil"},
        {"united kingdom", "Europe/London", "Vereinigtes Königreich", "United Kingdom"},
        // English names are found in every language.
        {"germany", "Europe/Berlin", "Deutschland", "Deutschland"},
        // Catalogue rows under their translated region (none installed here: English).
        {"North America", "row:16:7", "North America", "North America"},
    };
    test_support::NotCheckedHere notChecked;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.query);
        if (notChecked(Lacks(c.needs, QLocale::German))) continue;
        const auto matches = german.find(QString::fromUtf8(c.query), kJanuary);
        ASSERT_FALSE(matches.empty());
        EXPECT_EQ(matches[0].id.text(), c.first);
        EXPECT_EQ(matches[0].country, QString::fromUtf8(kIcuNames ? c.country : c.countryWithoutIcu));
    }
    SKIP_WHAT_WAS_NOT_CHECKED(notChecked);
}

// The world's cities, in the data Debian's libgeonames 0.3 holds.
TEST(PlaceSearch, FindsTheWorldsCitiesInTheInterfaceLanguage) {
    if (!HasWorldCities()) GTEST_SKIP() << "built without the world's cities";
    const PlaceSearch english(QLocale(QLocale::English, QLocale::UnitedStates), kJanuary);
    const PlaceSearch german(QLocale(QLocale::German, QLocale::Germany), kJanuary);
    struct Case {
        const PlaceSearch& search;
        const char* query;
        const char* id;  // of the first match
        const char* city;
        const char* state;
        const char* country;
    };
    const Case cases[] = {
        {english, "Munich", "city:2867714:Europe/Berlin:48.1374:11.5755:Munich", "Munich",
         "Bavaria", "Germany"},
        // The name the city has in its own country's language.
        {english, "München", "city:2867714:Europe/Berlin:48.1374:11.5755:Munich", "Munich",
         "Bavaria", "Germany"},
        {german, "München", "city:2867714:Europe/Berlin:48.1374:11.5755:München", "München",
         "Bayern", "Deutschland"},
        {german, "munich", "city:2867714:Europe/Berlin:48.1374:11.5755:München", "München",
         "Bayern", "Deutschland"},
        {english, "Mumbai", "city:1275339:Asia/Kolkata:19.0728:72.8826:Mumbai", "Mumbai",
         "Maharashtra", "India"},
        // Accents kept, and not needed to find it.
        {english, "Sao Luis", "city:3388368:America/Fortaleza:-2.5297:-44.3028:São Luís",
         "São Luís", "Maranhão", "Brazil"},
        // A zone's city is found as its zone, in the interface language.
        {german, "Tokio", "Asia/Tokyo", "Tokio", "", "Japan"},
        {german, "Brüssel", "Europe/Brussels", "Brüssel", "", "Belgien"},
        {german, "Kiew", "Europe/Kyiv", "Kiew", "", "Ukraine"},
        {english, "Kyiv", "Europe/Kyiv", "Kyiv", "", "Ukraine"},
        {english, "London", "Europe/London", "London", "", "United Kingdom"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.query);
        const auto matches = c.search.find(QString::fromUtf8(c.query), kJanuary);
        ASSERT_FALSE(matches.empty());
        EXPECT_EQ(matches[0].id.text(), QString::fromUtf8(c.id));
        EXPECT_EQ(matches[0].city, QString::fromUtf8(c.city));
        EXPECT_EQ(matches[0].state, QString::fromUtf8(c.state));
        EXPECT_EQ(matches[0].country, QString::fromUtf8(c.country));
    }
}

TEST(PlaceSearch, CitiesOfOneNameComeLargestFirstAfterTheZone) {
    if (!HasWorldCities()) GTEST_SKIP() << "built without the world's cities";
    const PlaceSearch english(QLocale(QLocale::English, QLocale::UnitedStates), kJanuary);
    const auto matches = english.find(u"london", kJanuary);
    ASSERT_GE(matches.size(), 2u);
    EXPECT_EQ(matches[0].id.text(), "Europe/London");
    // The zone is the city: London, England is not offered a second time.
    EXPECT_EQ(matches[1].id.text(), "city:6058560:America/Toronto:42.9834:-81.2330:London");
    EXPECT_EQ(matches[1].state, "Ontario");
    EXPECT_EQ(matches[1].country, "Canada");
    EXPECT_EQ(matches[1].offsetSeconds, -5 * 3600);
    for (const PlaceMatch& match : matches) {
        EXPECT_NE(match.id.cityId(), 2643743u) << "London, England beside its zone";
    }
}

TEST(PlaceSearch, AnOffsetFindsZonesNotCities) {
    if (!HasWorldCities()) GTEST_SKIP() << "built without the world's cities";
    const PlaceSearch english(QLocale(QLocale::English, QLocale::UnitedStates), kJanuary);
    const auto matches = english.find(u"+5:30", kJanuary, 1000);
    ASSERT_FALSE(matches.empty());
    for (const PlaceMatch& match : matches) {
        EXPECT_FALSE(match.id.isCity()) << match.id.text().toStdString();
    }
}

TEST(SearchKey, DropsAccentsCaseAndPunctuation) {
    struct Case {
        const char* text;
        const char* key;
    };
    const Case cases[] = {
        {"São Paulo", "sao paulo"},
        {"Port-au-Prince", "port au prince"},
        {"  Buenos_Aires ", "buenos aires"},
        {"ZÜRICH", "zurich"},
        {"Straße", "strasse"},
        {"København", "kobenhavn"},
        {"heure d’été", "heure d ete"},
        {"UTC+05:30", "utc+05 30"},
        {"", ""},
        {"_-_", ""},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(SearchKey(QString::fromUtf8(c.text)), QString::fromUtf8(c.key)) << c.text;
    }
}

}  // namespace
}  // namespace horvane
