// Where a place lies: a city's own position, a zone's principal city's.
#include "zones/place_position.h"

#include <gtest/gtest.h>

#include <QFile>

namespace horvane {
namespace {

TEST(PlacePosition, ACityWhereItWasStored) {
    const auto munich = PlaceId::fromText(u"city:2867714:Europe/Berlin:48.1374:11.5755:München");
    EXPECT_EQ(PlacePosition(*munich), (GeoPosition{48.1374, 11.5755}));
}

TEST(PlacePosition, AZoneOrRowWhereItsPrincipalCityLies) {
    if (!QFile::exists("/usr/share/zoneinfo/zone1970.tab")) {
        GTEST_SKIP() << "this system has no zone1970.tab";
    }
    const GeoPosition paris{48 + 52 / 60.0, 2 + 20 / 60.0};  // +4852+00220
    const GeoPosition kolkata{22 + 32 / 60.0, 88 + 22 / 60.0};  // +2232+08822
    EXPECT_EQ(PlacePosition(*PlaceId::zone("Europe/Paris")), paris);
    // An old name lies where its zone does.
    EXPECT_EQ(PlacePosition(*PlaceId::zone("Asia/Calcutta")), kolkata);
    // "Central European Time" shows Paris.
    EXPECT_EQ(PlacePosition(*PlaceId::catalogueRow(6, 3)), paris);
    EXPECT_FALSE(PlacePosition(*PlaceId::zone("Etc/GMT+5")));
    EXPECT_FALSE(PlacePosition(*PlaceId::zone("Mars/Olympus_Mons")));
    EXPECT_FALSE(PlacePosition(*PlaceId::catalogueRow(999, 1)));
    // A row of a bare offset lies nowhere.
    const auto regions = ZoneRegions();
    for (std::size_t r = 0; r < regions.size(); ++r) {
        for (std::size_t z = 0; z < regions[r].zones.size(); ++z) {
            if (regions[r].zones[z].place != kFixedOffset) continue;
            const PlaceId row =
                *PlaceId::catalogueRow(static_cast<int>(r + 1), static_cast<int>(z + 1));
            EXPECT_FALSE(PlacePosition(row)) << row.text().toStdString();
        }
    }
}

}  // namespace
}  // namespace horvane
