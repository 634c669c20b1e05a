// The zone a zone line shows: its offset at each instant, its line, its
// abbreviation and tooltip, for catalogue rows under both rules.
#include "zones/shown_zone.h"

#include <gtest/gtest.h>

#include <QDateTime>
#include <chrono>
#include <optional>
#include <string>
#include <string_view>

#include "tests/support/zone_database.h"
#include "tests/zones/forced_rules.h"
#include "zones/world_zones.h"
#include "zones/zone_ids.h"

namespace horvane {
namespace {

using namespace std::chrono;
using zones_test::ForcedRules;

const Zone& Row(int region, int row) {
    return ZoneRegions()[static_cast<std::size_t>(region)].zones[static_cast<std::size_t>(row)];
}

sys_seconds At(int y, unsigned mo, unsigned d, int h, int mi, int s) {
    return sys_days{year{y} / month{mo} / day{d}} + hours{h} + minutes{mi} + seconds{s};
}

// Under the built-in rules a row keeps the offset it was chosen with.
ShownZone Classic(int region, int row, ForcedRules rules) {
    return ShownZone::ForRow(Row(region, row), ZoneRules::Classic, rules.Answer());
}

TEST(ShownZone, ClassicOffsetWithTheSummerHourOfTheSelectionRule) {
    using enum DstRule;
    struct Case {
        int region;
        int index;
        std::initializer_list<DstRule> inForce;
        int offset;
    };
    const Case cases[] = {
        {1, 0, {EU, NAM, EG}, 60},  // Tunisia: summer hour in the menu only
        {1, 1, {EU, NAM, EG}, 60},
        {1, 2, {EU, NAM, EG}, 120},
        {15, 0, {US}, -150},  // Newfoundland
        {15, 0, {}, -210},
        {15, 7, {US}, -540},  // Hawaii follows the US rule too
        {12, 1, {US}, -360},
        {5, 0, {EU}, 60},  // Greenwich Mean Time
        {5, 0, {US, AU}, 0},
        {18, 9, {EU}, 780},
        {6, 0, {EU}, -120},
        {3, 0, {AU}, 750},  // Norfolk
        {3, 4, {AU}, 480},  // Christmas Island
        {14, 0, {NZ}, 780},
        {19, 3, {BR}, -120},
        {19, 4, {BR, CL}, -180},
        {19, 5, {CL}, -180},
        {19, 5, {BR}, -240},
        {19, 2, {EU, US, AU, NZ, CL, BR, EG, NAM}, -300},  // Peru on any date
        {8, 0, {}, 420},
    };
    for (const Case& c : cases) {
        const ShownZone zone = Classic(c.region, c.index, ForcedRules{c.inForce});
        // The same at any instant: the summer hour was fixed at the choice.
        for (const sys_seconds when : {At(2026, 1, 15, 12, 0, 0), At(2026, 7, 15, 12, 0, 0)}) {
            EXPECT_EQ(zone.offsetMinutesAt(when), c.offset) << c.region << "/" << c.index;
        }
    }
}

TEST(ShownZone, NoRuleAskedForRowsWithout) {
    ForcedRules rules{DstRule::EU};
    for (int i = 0; i < 9; ++i) ShownZone::ForRow(Row(1, i), ZoneRules::Classic, rules.Answer());
    EXPECT_TRUE(rules.asked.empty());
}

TEST(ShownZone, LineIsUtcPlusTheOffsetWrappedToADay) {
    struct Case {
        int region;
        int index;
        sys_seconds utc;
        const char* line;
    };
    // Under the built-in rules, no rule in force.
    const Case cases[] = {
        {1, 5, At(2009, 10, 14, 23, 30, 0), " 00:30:00 "},   // +60
        {19, 2, At(2009, 10, 14, 1, 0, 0), " 20:00:00 "},    // -300
        {0, 0, At(2009, 10, 14, 10, 15, 30), " 14:45:30 "},  // +270
        {3, 2, At(2009, 10, 14, 20, 0, 0), " 05:30:00 "},    // +570
        {15, 7, At(2009, 10, 14, 0, 0, 0), " 14:00:00 "},    // -600
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Classic(c.region, c.index, {}).lineText(c.utc).toStdString(), c.line);
    }
}

TEST(ShownZone, DatabaseZoneIsAskedAtEachInstant) {
    const ShownZone paris = ShownZone::ForRow(Row(5, 2), ZoneRules::System, ForcedRules{}.Answer());
    EXPECT_EQ(paris.lineText(At(2026, 3, 29, 0, 59, 58)).toStdString(), " 01:59:58 ");
    EXPECT_EQ(paris.lineText(At(2026, 3, 29, 1, 0, 1)).toStdString(), " 03:00:01 ");
    EXPECT_EQ(paris.offsetMinutesAt(At(2026, 10, 25, 1, 0, 0)), 60);
    // A band of one offset has no place: it keeps its offset under either rules.
    const ShownZone band = ShownZone::ForRow(Row(19, 2), ZoneRules::System, ForcedRules{}.Answer());
    EXPECT_EQ(band.offsetMinutesAt(At(2026, 1, 15, 12, 0, 0)), -300);
}

// The catalogue row of a database place.
const Zone& RowOf(std::string_view place) {
    for (const ZoneRegion& region : ZoneRegions()) {
        for (const Zone& row : region.zones) {
            if (row.place == place) return row;
        }
    }
    ADD_FAILURE() << "no row for " << place;
    return ZoneRegions()[0].zones[0];
}

TEST(ShownZone, NextOffsetChangeFromTheDatabase) {
    const auto system = [](std::string_view place) {
        return ShownZone::ForRow(RowOf(place), ZoneRules::System, ForcedRules{}.Answer());
    };
    using enum OffsetChangeKind;
    struct Case {
        const char* what;
        ShownZone zone;
        sys_seconds after;
        std::optional<OffsetChange> next;
    };
    const Case cases[] = {
        {"Paris", system("Europe/Paris"), At(2026, 10, 1, 0, 0, 0),
         OffsetChange{At(2026, 10, 25, 1, 0, 0), 7200, 3600, SummerTimeEnds}},
        {"Paris, the change's own second", system("Europe/Paris"), At(2026, 10, 25, 1, 0, 0),
         OffsetChange{At(2027, 3, 28, 1, 0, 0), 3600, 7200, SummerTimeStarts}},
        {"Tokyo never changes", system("Asia/Tokyo"), At(2026, 10, 1, 0, 0, 0), std::nullopt},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.zone.nextOffsetChange(c.after), c.next) << c.what;
    }
}

// The whole class: a row at the offset it was chosen with (every row under
// the built-in rules, a band of one offset under either) keeps it for good,
// so it has no change ahead, whatever its rule says later.
TEST(ShownZone, ARowAtAFixedOffsetHasNoChangeAhead) {
    const sys_seconds instants[] = {At(2026, 1, 1, 0, 0, 0), At(2026, 3, 28, 23, 59, 59),
                                    At(2026, 3, 29, 0, 0, 0), At(2026, 10, 24, 12, 0, 0),
                                    At(2026, 12, 31, 23, 0, 0)};
    for (const bool summer : {false, true}) {
        ForcedRules rules = summer ? ForcedRules{DstRule::EU, DstRule::US, DstRule::AU,
                                                 DstRule::NZ, DstRule::CL, DstRule::BR}
                                   : ForcedRules{};
        for (const ZoneRegion& region : ZoneRegions()) {
            for (const Zone& row : region.zones) {
                const ShownZone classic =
                    ShownZone::ForRow(row, ZoneRules::Classic, rules.Answer());
                for (const sys_seconds utc : instants) {
                    EXPECT_EQ(classic.nextOffsetChange(UtcInstant{utc}), std::nullopt)
                        << row.description << " " << utc.time_since_epoch().count();
                    EXPECT_EQ(classic.offsetMinutesAt(utc), classic.offsetMinutesAt(instants[0]))
                        << row.description;
                }
                if (row.place == kFixedOffset) {
                    const ShownZone band =
                        ShownZone::ForRow(row, ZoneRules::System, rules.Answer());
                    EXPECT_EQ(band.nextOffsetChange(UtcInstant{instants[0]}), std::nullopt)
                        << row.description;
                }
            }
        }
    }
}

TEST(ShownZone, TooltipCarriesAbbreviationAndDescription) {
    const sys_seconds now = At(2026, 7, 1, 12, 0, 0);
    const ShownZone newfoundland = Classic(15, 0, {});
    EXPECT_EQ(newfoundland.tooltip(now).toStdString(), " NST    Newfoundland Standard Time ");
    EXPECT_EQ(newfoundland.tooltip(now).size(), 35);
    const ShownZone oman = Classic(16, 0, {});
    EXPECT_EQ(oman.tooltip(now).toStdString(), "     Oman ");
    EXPECT_EQ(oman.tooltip(now).size(), 10);
    EXPECT_EQ(Classic(0, 0, {}).tooltip(now).toStdString(), " AFT    Afghanistan Time ");
}

// A zone of the database by itself is named for the instant: Troll keeps
// Greenwich Mean Time in winter only, and two hours more in summer.
TEST(ShownZone, AZoneOfTheDatabaseIsNamedForTheInstant) {
    const std::string missing =
        test_support::MissingChange("Antarctica/Troll", At(2026, 3, 29, 1, 0, 0));
    if (!missing.empty()) GTEST_SKIP() << missing;
    const QTimeZone troll = DatabaseTimeZone("Antarctica/Troll");
    const ShownZone shown = ShownZone::ForDatabaseZone(troll, "Troll");
    for (const sys_seconds utc : {At(2026, 1, 15, 12, 0, 0), At(2026, 7, 15, 12, 0, 0)}) {
        const QDateTime at = QDateTime::fromSecsSinceEpoch(utc.time_since_epoch().count(), Qt::UTC);
        EXPECT_EQ(shown.tooltip(utc),
                  " Troll  " + troll.displayName(at, QTimeZone::LongName) + " ");
    }
    EXPECT_NE(shown.tooltip(At(2026, 1, 15, 12, 0, 0)), shown.tooltip(At(2026, 7, 15, 12, 0, 0)));
    EXPECT_FALSE(shown.tooltip(At(2026, 7, 15, 12, 0, 0)).contains("Greenwich Mean Time"));
}

TEST(ShownZone, AbbreviationIsTheRowsBetweenBlanks) {
    struct Case {
        const char* abbreviation;
        const char* label;  // "" for none
    };
    const Case cases[] = {
        {"EST  ", " EST "},   {"USZ10", " USZ10 "}, {"MX-CST  ", " MX-CST "},
        {"AEST", " AEST "},   {"X", " X "},         {"A B", " A "},
        {"  ", ""},           {"   ", ""},          {"", ""},
    };
    for (const Case& c : cases) {
        const Zone row{"", c.abbreviation, 0, "A zone", DstRule::None, DstRule::None, kFixedOffset};
        EXPECT_EQ(ShownZone::ForRow(row, ZoneRules::System, {}).abbreviation().toStdString(), c.label)
            << "\"" << c.abbreviation << "\"";
    }
}

TEST(WorldZones, ZonesAndRegionsTheMenuHas) {
    const WorldZones zones(ZoneRules::Classic, "M/d/yyyy");
    const local_days july{year{2009} / 7 / 15};
    // Newfoundland on a day of US summer time.
    ASSERT_TRUE(zones.zone(15, 0, july).has_value());
    EXPECT_EQ(zones.zone(15, 0, july)->offsetMinutesAt(At(2009, 12, 1, 0, 0, 0)), -150);
    const std::pair<int, int> missing[] = {{-1, 0}, {20, 0}, {3, 5}, {3, -1}, {0, 1}};
    for (const auto& [region, row] : missing) {
        EXPECT_FALSE(zones.zone(region, row, july).has_value()) << region << "/" << row;
    }
    for (const int region : {-1, 20, 32767}) EXPECT_FALSE(zones.region(region).has_value()) << region;
    EXPECT_TRUE(zones.region(19).has_value());
    EXPECT_TRUE(zones.summerTimeOn(july)(DstRule::EU));
    EXPECT_FALSE(zones.summerTimeOn(july)(DstRule::AU));
}

}  // namespace
}  // namespace horvane
