// The world's cities and their names, as Debian's libgeonames 0.3 holds them.
#include "zones/geo/world_cities.h"

#include <gtest/gtest.h>

#include "tests/lang/qstring_printer.h"

namespace horvane {
namespace {

// Both tests use this fixture, whose SetUp skips the test when HasWorldCities() is false, so a
// build without the city data reports skips rather than failures.
class WorldCitiesTest : public ::testing::Test {
  protected:
    void SetUp() override {
        if (!HasWorldCities()) GTEST_SKIP() << "built without the world's cities";
    }
};

TEST_F(WorldCitiesTest, EachCityWithItsIdZonePositionAndPeople) {
    struct Kept {
        QString name;
        QString state;
        QByteArray stateKey;
        QByteArray countryCode;
        QByteArray zoneId;
        GeoPosition position;
        quint32 population;
    };
    int count = 0;
    std::optional<Kept> munich;
    // The callback copies only the wanted city into Kept with toString and toByteArray, so the
    // checks after the walk read owned values rather than the callback's argument.
    ForEachWorldCity([&](const WorldCity& city) {
        ++count;
        EXPECT_GT(city.id, 0u);
        EXPECT_FALSE(city.name.isEmpty());
        EXPECT_FALSE(city.zoneId.isEmpty());
        // Every city goes through the generic checks above, but only id 2867714 is kept, and the
        // assertions below expect that id to be Munich in Bavaria.
        if (city.id != 2867714) return;
        munich = Kept{city.name.toString(),        city.state.toString(),
                      city.stateKey.toByteArray(), city.countryCode.toByteArray(),
                      city.zoneId.toByteArray(),   city.position,
                      city.population};
    });
    // A lower bound rather than an exact count, so any table holding more than 20000 cities
    // passes.
    EXPECT_GT(count, 20000);
    ASSERT_TRUE(munich);
    EXPECT_EQ(munich->name, "Munich");
    EXPECT_EQ(munich->state, "Bavaria");
    EXPECT_EQ(munich->stateKey, "DE.02");
    EXPECT_EQ(munich->countryCode, "DE");
    EXPECT_EQ(munich->zoneId, "Europe/Berlin");
    EXPECT_NEAR(munich->position.latitude, 48.137, 0.001);
    EXPECT_NEAR(munich->position.longitude, 11.575, 0.001);
    EXPECT_GT(munich->population, 1000000u);
}

TEST_F(WorldCitiesTest, NamesInAnyLanguageWhateverTheEnvironmentSpeaks) {
    // The catalogues are read whatever LANGUAGE and the locale say.
    const struct {
        QLocale language;
        const char* city;  // 2867714
        const char* state;  // DE.02
        const char* country;  // DE
    } cases[] = {
        {QLocale(QLocale::German, QLocale::Germany), "München", "Bayern", "Deutschland"},
        // Austria's catalogue holds the names that differ there; the rest
        // come from German's.
        {QLocale(QLocale::German, QLocale::Austria), "München", "Bayern", "Deutschland"},
        {QLocale(QLocale::French, QLocale::France), "Munich", "Bavière", "Allemagne"},
        {QLocale(QLocale::English, QLocale::UnitedStates), "Munich", "Bavaria", "Germany"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.language.name().toStdString());
        // translate takes the keys as WorldCity holds them: the city id, the state key and the
        // country code. WorldNamesIn is asked for the city as well, and must give the same name as
        // OpenWorldNames.
        const WorldNames names = OpenWorldNames(c.language);
        EXPECT_EQ(names.translate("2867714"), QString::fromUtf8(c.city));
        EXPECT_EQ(names.translate("DE.02"), QString::fromUtf8(c.state));
        EXPECT_EQ(names.translate("DE"), QString::fromUtf8(c.country));
        EXPECT_EQ(WorldNamesIn(c.language).translate("2867714"), QString::fromUtf8(c.city));
    }
    // With the C locale no catalogue applies, and translate gives an empty string rather than a
    // name from another language.
    EXPECT_TRUE(OpenWorldNames(QLocale::c()).translate("2867714").isEmpty());
}

}  // namespace
}  // namespace horvane
