// How a place reads where space is short.
#include "places/place_names.h"

#include <gtest/gtest.h>

#include "lang/interface_language.h"
#include "tests/lang/qstring_printer.h"
#include "tests/support/icu_names.h"
#include "zones/geo/world_cities.h"

namespace horvane {
namespace {

using test_support::kIcuNames;

// A zone reads as the last part of its id with underscores as blanks, even one the database lacks.
// A catalogue row reads as its abbreviation. An id that parses but names nothing reads as its own
// text.
TEST(PlaceShortName, CityOfAZoneAbbreviationOfARow) {
    const struct {
        const char* id;
        const char* name;
        // The name expected when the build lacks ICU names; null means the name holds for both
        // builds.
        const char* withoutIcu = nullptr;  // where it differs
    } cases[] = {
        {"Asia/Kolkata", "Kolkata"},
        {"America/Sao_Paulo", "São Paulo", "Sao Paulo"},
        {"Europe/Busingen", "Büsingen", "Busingen"},
        {"America/Argentina/Buenos_Aires", "Buenos Aires"},
        {"Mars/Olympus_Mons", "Olympus Mons"},  // unknown to the database
        {"UTC", "UTC"},
        {"row:1:1", "AFT"},
        {"row:999:1", "row:999:1"},  // not in the catalogue
    };
    for (const auto& c : cases) {
        // The fallback is taken only when ICU names are absent and the case gives one.
        const char* name = !kIcuNames && c.withoutIcu ? c.withoutIcu : c.name;
        // value() requires every id to parse, "row:999:1" included; it parses yet names no
        // catalogue row.
        EXPECT_EQ(PlaceShortName(PlaceId::fromText(QString::fromLatin1(c.id)).value()),
                  QString::fromUtf8(name))
            << c.id;
    }
}

TEST(PlaceShortName, InTheLanguageOfTheInterface) {
    // The last field is the name stored with the city; it is what is shown when the data has no
    // entry for the city.
    const PlaceId munich = *PlaceId::fromText(u"city:2867714:Europe/Berlin:48.1374:11.5755:Munich");
    const PlaceId brussels = *PlaceId::zone("Europe/Brussels");
    // A city the data does not have keeps the name it was stored with.
    const PlaceId gone = *PlaceId::fromText(u"city:4000000000:Europe/Berlin:52.5:13.4:Ränder%2C Süd");
    // The data's name where the build has it, else the stored one.
    const char* englishMunich = "Munich";
    const char* germanMunich = HasWorldCities() ? "München" : "Munich";
    // The %2C stored in the id comes back as a comma in the name shown.
    EXPECT_EQ(PlaceShortName(gone), "Ränder, Süd");
    EXPECT_EQ(PlaceShortName(brussels), "Brussels");
    EXPECT_EQ(PlaceShortName(munich), englishMunich);

    // From here on the expectations hold under the German interface; the ASSERT stops the test if
    // switching fails.
    InterfaceLanguage german;
    ASSERT_TRUE(german.use(Language::German));
    EXPECT_EQ(PlaceShortName(gone), "Ränder, Süd");
    // Zone names are translated only through ICU; without it the English name stays.
    EXPECT_EQ(PlaceShortName(brussels), kIcuNames ? "Brüssel" : "Brussels");
    EXPECT_EQ(PlaceShortName(munich), germanMunich);
}

// Walks every row of the catalogue, so a row added later without an abbreviation is checked too.
TEST(PlaceShortName, ARowWithoutAbbreviationReadsItsDescription) {
    // The catalogue's rows of a bare offset band have no abbreviation.
    bool seen = false;
    const auto regions = ZoneRegions();
    for (std::size_t r = 0; r < regions.size(); ++r) {
        for (std::size_t z = 0; z < regions[r].zones.size(); ++z) {
            const Zone& row = regions[r].zones[z];
            // An abbreviation that is empty or only blanks counts as none.
            if (!QString::fromLatin1(row.abbreviation).trimmed().isEmpty()) continue;
            seen = true;
            const PlaceId id =
                PlaceId::catalogueRow(static_cast<int>(r + 1), static_cast<int>(z + 1)).value();
            EXPECT_EQ(PlaceShortName(id), QString::fromLatin1(row.description));
        }
    }
    // Without this, the test would pass without checking anything if every row had an
    // abbreviation.
    EXPECT_TRUE(seen);
}

// Seconds become hours, with ":mm" only when minutes remain. Negative offsets use U+2212 rather
// than a hyphen, and zero is bare "UTC". For example, 19800 s is 5 h 30 min, giving "UTC+5:30",
// and -12600 s gives "UTC−3:30".
TEST(UtcOffsetText, HoursMinutesAndATrueMinus) {
    const struct {
        int seconds;
        const char* text;
    } cases[] = {
        {0, "UTC"},          {3600, "UTC+1"},         {19800, "UTC+5:30"},
        {20700, "UTC+5:45"}, {-10800, "UTC\u22123"},  {-12600, "UTC\u22123:30"},
        {50400, "UTC+14"},   {-43200, "UTC\u221212"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(UtcOffsetText(c.seconds), QString::fromUtf8(c.text)) << c.seconds;
}

}  // namespace
}  // namespace horvane
