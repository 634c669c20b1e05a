// What a place is called in a language.
#include "zones/place_name.h"

#include <gtest/gtest.h>

#include "tests/lang/qstring_printer.h"
#include "tests/support/icu_names.h"
#include "zones/geo/world_cities.h"

namespace horvane {
namespace {

using test_support::kIcuNames;

TEST(PlaceName, ACityByItsIdInTheLanguageElseAsStored) {
    const QLocale german(QLocale::German, QLocale::Germany);
    const QLocale french(QLocale::French, QLocale::France);
    const PlaceId cologne =
        *PlaceId::fromText(u"city:2886242:Europe/Berlin:50.9333:6.9500:Cologne");
    // Stored in French; the data has it in any language.
    EXPECT_EQ(PlaceName(cologne, german), HasWorldCities() ? "Köln" : "Cologne");
    EXPECT_EQ(PlaceName(cologne, french), "Cologne");
    // A city the data does not have.
    const PlaceId gone = *PlaceId::fromText(u"city:4000000000:Europe/Berlin:0:0:Neustadt%2C Süd");
    EXPECT_EQ(PlaceName(gone, german), "Neustadt, Süd");
}

TEST(PlaceName, AZonesCityOrARowsAbbreviation) {
    const QLocale german(QLocale::German, QLocale::Germany);
    EXPECT_EQ(PlaceName(*PlaceId::zone("Europe/Brussels"), german),
              kIcuNames ? "Brüssel" : "Brussels");
    EXPECT_EQ(PlaceName(*PlaceId::catalogueRow(6, 3), german), "CET");
    EXPECT_EQ(PlaceName(*PlaceId::catalogueRow(999, 1), german), "row:999:1");
}

}  // namespace
}  // namespace horvane
