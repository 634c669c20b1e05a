// Zone offsets from the system's time-zone database. The expected offsets are
// the published ones for 2026, written out here, never asked of the database.
#include "zones/system_zones.h"

#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <vector>

#include "tests/support/zone_database.h"
#include "tests/zones/forced_rules.h"
#include "zones/region_times.h"

namespace horvane {
namespace {

using zones_test::ForcedRules;

// The catalogue row with this description.
const Zone& Row(std::string_view description) {
    for (const ZoneRegion& region : ZoneRegions()) {
        for (const Zone& zone : region.zones) {
            if (zone.description == description) return zone;
        }
    }
    ADD_FAILURE() << "no row " << description;
    return ZoneRegions()[0].zones[0];
}

std::chrono::sys_seconds Utc(int y, unsigned mo, unsigned d, int h, int mi, int s) {
    using namespace std::chrono;
    return sys_days{year{y} / month{mo} / day{d}} + hours{h} + minutes{mi} + seconds{s};
}

TEST(SystemZones, OffsetsOf2026) {
    struct Case {
        const char* row;
        std::chrono::sys_seconds utc;
        int minutes;
        // A recent change the offset comes from, which an older database
        // (older Windows, Wine) does not have yet; null for old rules.
        const char* change = nullptr;
    };
    const Case cases[] = {
        // No summer time any more; the built-in rules gave them one.
        {"Moscow Standard Time", Utc(2026, 1, 15, 12, 0, 0), 180},
        {"Moscow Standard Time", Utc(2026, 7, 15, 12, 0, 0), 180},
        {"Mexico CST Time", Utc(2026, 1, 15, 12, 0, 0), -360},
        {"Mexico CST Time", Utc(2026, 7, 15, 12, 0, 0), -360},
        {"Brazil (east)", Utc(2026, 1, 15, 12, 0, 0), -180},
        {"Brazil (east)", Utc(2026, 7, 15, 12, 0, 0), -180},
        {"Hawaii-Aleutian Standard Time", Utc(2026, 7, 15, 12, 0, 0), -600},
        {"Australian Western Standard Time", Utc(2026, 1, 15, 12, 0, 0), 480},
        // Offsets that moved: Kazakhstan to +5 in 2024, Greenland to -2 in 2023
        // with summer time at -1, Norfolk to +11 with summer time at +12.
        {"Kazakhstan", Utc(2026, 7, 15, 12, 0, 0), 300, "Kazakhstan's move to +5 in 2024"},
        {"Greenland", Utc(2026, 1, 15, 12, 0, 0), -120, "Greenland's move to -2 in 2023"},
        {"Greenland", Utc(2026, 7, 15, 12, 0, 0), -60, "Greenland's summer time from 2024"},
        {"Norfolk (Island) Time", Utc(2026, 1, 15, 12, 0, 0), 720},
        {"Norfolk (Island) Time", Utc(2026, 7, 15, 12, 0, 0), 660},
        // Egypt's summer time is back: 24 April to 29 October 2026.
        {"Egypt", Utc(2026, 1, 15, 12, 0, 0), 120},
        {"Egypt", Utc(2026, 7, 15, 12, 0, 0), 180, "Egypt's summer time from 2023"},
        // Chile: summer time ends 5 April 03:00 UTC, begins 6 September 04:00 UTC.
        {"Chile", Utc(2026, 4, 5, 2, 59, 59), -180},
        {"Chile", Utc(2026, 4, 5, 3, 0, 0), -240},
        {"Chile", Utc(2026, 9, 6, 3, 59, 59), -240},
        {"Chile", Utc(2026, 9, 6, 4, 0, 0), -180},
        // The European switches at 01:00 UTC, to the second, both ways.
        {"Central European Time", Utc(2026, 3, 29, 0, 59, 59), 60},
        {"Central European Time", Utc(2026, 3, 29, 1, 0, 0), 120},
        {"Central European Time", Utc(2026, 10, 25, 0, 59, 59), 120},
        {"Central European Time", Utc(2026, 10, 25, 1, 0, 0), 60},
        {"Greenwich Mean Time", Utc(2026, 7, 15, 12, 0, 0), 60},
        {"Eastern Standard Time", Utc(2026, 3, 8, 6, 59, 59), -300},
        {"Eastern Standard Time", Utc(2026, 3, 8, 7, 0, 0), -240},
        // Sydney: back to standard time 5 April 03:00 local, summer time
        // from 4 October 02:00 local; both at 16:00 UTC the day before.
        {"Australian Eastern Standard Time", Utc(2026, 4, 4, 15, 59, 59), 660},
        {"Australian Eastern Standard Time", Utc(2026, 4, 4, 16, 0, 0), 600},
        {"Australian Eastern Standard Time", Utc(2026, 10, 3, 15, 59, 59), 600},
        {"Australian Eastern Standard Time", Utc(2026, 10, 3, 16, 0, 0), 660},
        {"Christmas Island Time", Utc(2026, 1, 15, 12, 0, 0), 420},
        {"Iran Time", Utc(2026, 7, 15, 12, 0, 0), 210},
    };
    test_support::NotCheckedHere notChecked;
    for (const Case& c : cases) {
        const auto zone = DatabaseZone(Row(c.row), ZoneRules::System);
        ASSERT_TRUE(zone.has_value()) << c.row;
        const int minutes = OffsetMinutesAt(*zone, c.utc);
        if (c.change && minutes != c.minutes &&
            notChecked(std::string("this system's time-zone database predates ") + c.change)) {
            continue;
        }
        EXPECT_EQ(minutes, c.minutes) << c.row << " at " << c.utc.time_since_epoch().count() << " s";
    }
    SKIP_WHAT_WAS_NOT_CHECKED(notChecked);
}

// A misspelt place would silently fall back to the built-in rule.
TEST(SystemZones, EveryNamedPlaceIsInTheDatabase) {
    for (const ZoneRegion& region : ZoneRegions()) {
        for (const Zone& zone : region.zones) {
            if (zone.place == kFixedOffset) continue;
            EXPECT_TRUE(DatabaseZone(zone, ZoneRules::System).has_value())
                << zone.description << " " << zone.place;
        }
    }
}

TEST(SystemZones, FixedRowsAndTheClassicRulesUseNoDatabase) {
    for (const ZoneRegion& region : ZoneRegions()) {
        for (const Zone& zone : region.zones) {
            EXPECT_FALSE(DatabaseZone(zone, ZoneRules::Classic).has_value()) << zone.description;
            if (zone.place == kFixedOffset) {
                EXPECT_EQ(zone.selectionRule, DstRule::None) << zone.description;
                EXPECT_FALSE(DatabaseZone(zone, ZoneRules::System).has_value()) << zone.description;
            }
        }
    }
}

// A place the database does not know (no tzdata, or an id it dropped) keeps
// the row's built-in offset and rule; its neighbours still follow the database.
TEST(SystemZones, UnknownPlaceFallsBackToTheBuiltInRule) {
    constexpr int kEurope = 5;
    std::vector<Zone> europe(ZoneRegions()[kEurope].zones.begin(),
                             ZoneRegions()[kEurope].zones.end());
    ASSERT_EQ(europe[4].description, "Moscow Standard Time");
    europe[4].place = "Nowhere/Unknown";
    const auto zones = DatabaseZones(europe, ZoneRules::System);
    ASSERT_EQ(zones.size(), 5u);
    EXPECT_FALSE(zones[4].has_value());

    const std::chrono::sys_seconds july = Utc(2026, 7, 15, 12, 0, 0);
    ForcedRules rules{DstRule::EU};
    const auto captions = RegionTimes(europe, ZoneRules::System).captionsAt(july, rules.Answer());
    ASSERT_EQ(captions.size(), 5u);
    EXPECT_EQ(captions[2].toStdString(), "CET\t14:00  Central European Time");
    EXPECT_EQ(captions[4].toStdString(), "MSK\t16:00  Moscow Standard Time");
    EXPECT_EQ(rules.asked, std::vector<DstRule>{DstRule::EU});
}

TEST(SystemZones, RulesSetting) {
    struct Case {
        const char* text;
        ZoneRules rules;
    };
    const Case cases[] = {
        {"system", ZoneRules::System},     {"classic", ZoneRules::Classic},
        {" Classic ", ZoneRules::Classic}, {"CLASSIC", ZoneRules::Classic},
        {"", ZoneRules::System},           {"classical", ZoneRules::System},
        {"1", ZoneRules::System},
    };
    for (const Case& c : cases) EXPECT_EQ(ZoneRulesFromText(c.text), c.rules) << c.text;
}

}  // namespace
}  // namespace horvane
