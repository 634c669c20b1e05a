// Where the zones' principal cities lie, from zone1970.tab.
#include "zones/geo/zone_positions.h"

#include <gtest/gtest.h>

#include <QFile>

namespace horvane {
namespace {

// A sign and degrees with minutes, or with minutes and seconds, for latitude, then the same for
// longitude. For New York, +404251 is 40 + 42/60 + 51/3600 ≈ 40.7142, and -0740023 is -(74 + 0/60
// + 23/3600) ≈ -74.0064. Latitude 90 and longitude 180 are accepted, while 90°01', 180°01' and 60
// minutes are rejected. Wrong digit counts, a missing sign, a letter, a missing longitude, empty
// text and a trailing space are rejected too.
TEST(ZonePositions, ReadsIso6709AsTheTableWritesIt) {
    struct Case {
        const char* text;
        bool valid;
        double latitude;
        double longitude;
    };
    const Case cases[] = {
        {"+4852+00220", true, 48 + 52 / 60.0, 2 + 20 / 60.0},                 // Paris
        {"-2332-04637", true, -(23 + 32 / 60.0), -(46 + 37 / 60.0)},          // São Paulo
        {"+404251-0740023", true, 40 + 42 / 60.0 + 51 / 3600.0, -(74 + 23 / 3600.0)},  // New York
        {"-7750+16636", true, -(77 + 50 / 60.0), 166 + 36 / 60.0},            // McMurdo
        {"+9000+18000", true, 90, 180},
        {"+9001+00000", false, 0, 0},
        {"+0000+18001", false, 0, 0},
        {"+4860+00220", false, 0, 0},     // 60 minutes
        {"+4852+0022", false, 0, 0},      // a digit short
        {"+485+00220", false, 0, 0},
        {"4852+00220", false, 0, 0},      // no sign
        {"+48a2+00220", false, 0, 0},
        {"+4852", false, 0, 0},
        {"", false, 0, 0},
        {"+4852+00220 ", false, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        const auto position = PositionFromIso6709(c.text);
        ASSERT_EQ(position.has_value(), c.valid);
        // The invalid cases hold zero coordinates only to fill the struct; continue skips
        // comparing them.
        if (!position) continue;
        EXPECT_DOUBLE_EQ(position->latitude, c.latitude);
        EXPECT_DOUBLE_EQ(position->longitude, c.longitude);
    }
}

TEST(ZonePositions, ATablesZonesWithTheirPositions) {
    // Only three zones must remain. The comment lines and the blank line give none, Mars/Base is
    // dropped because "somewhere" is no position, and the YY row has no zone column. The last row
    // has no trailing newline and is still read.
    const QByteArray table =
        "# tzdb timezone descriptions, for users who do not care about old timestamps\n"
        "#\n"
        "FR,MC\t+4852+00220\tEurope/Paris\n"
        "BR\t-2332-04637\tAmerica/Sao_Paulo\tBrazil (southeast: GO, DF, MG, ES, RJ, SP, PR, SC, RS)\n"
        "\n"
        "XX\tsomewhere\tMars/Base\n"
        "YY\t+0000+00000\n"
        "US\t+404251-0740023\tAmerica/New_York\tEastern (most areas)";
    const auto positions = ZonePositionsFromTable(table);
    EXPECT_EQ(positions.size(), 3);
    EXPECT_DOUBLE_EQ(positions.value("Europe/Paris").latitude, 48 + 52 / 60.0);
    EXPECT_DOUBLE_EQ(positions.value("America/Sao_Paulo").longitude, -(46 + 37 / 60.0));
    EXPECT_DOUBLE_EQ(positions.value("America/New_York").longitude, -(74 + 23 / 3600.0));
    EXPECT_FALSE(positions.contains("Mars/Base"));
}

TEST(ZonePositions, FromTheSystemsTable) {
    // The test depends on the system's zone1970.tab, and skips rather than failing when that file
    // is absent.
    if (!QFile::exists("/usr/share/zoneinfo/zone1970.tab")) {
        GTEST_SKIP() << "this system has no zone1970.tab";
    }
    const auto tokyo = ZonePosition("Asia/Tokyo");
    ASSERT_TRUE(tokyo);
    // The table's +353916 is 35 + 39/60 + 16/3600 ≈ 35.6544, and +1394441 is 139 + 44/60 + 41/3600
    // ≈ 139.7447, both within 0.01 of the values checked.
    EXPECT_NEAR(tokyo->latitude, 35.65, 0.01);   // +353916+1394441
    EXPECT_NEAR(tokyo->longitude, 139.75, 0.01);
    ASSERT_TRUE(ZonePosition("Europe/Kyiv"));
    // An old name is no row of the table.
    EXPECT_FALSE(ZonePosition("Asia/Calcutta"));
    // Etc/GMT+5 is no row of the table either, so ZonePosition gives an empty result for it.
    EXPECT_FALSE(ZonePosition("Etc/GMT+5"));
}

}  // namespace
}  // namespace horvane
