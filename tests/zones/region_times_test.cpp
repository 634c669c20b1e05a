// The live times in a region's zone items.
#include "zones/region_times.h"

#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <vector>

#include "tests/zones/forced_rules.h"

namespace horvane {
namespace {

using namespace std::chrono;
using zones_test::ForcedRules;

// Builds a UTC instant on 14 October 2009 from hours, minutes and seconds, so each case needs only
// a time of day; the database test alone picks its own date.
sys_seconds At(int h, int m, int s) {
    return sys_days{year{2009} / 10 / 14} + hours{h} + minutes{m} + seconds{s};
}

// The captions of a region under the built-in rules, with these in force.
std::vector<std::string> Captions(int region, sys_seconds utc, ForcedRules& rules) {
    // The region number indexes ZoneRegions() and its rows are read under the built-in rules; each
    // row that has a summer rule asks it through rules.Answer(), which ForcedRules records in
    // asked for the tests to check.
    const RegionTimes times(ZoneRegions()[static_cast<std::size_t>(region)].zones, ZoneRules::Classic);
    std::vector<std::string> captions;
    // Captions are turned into std::string so gtest can compare and print them.
    for (const QString& caption : times.captionsAt(utc, rules.Answer())) {
        captions.push_back(caption.toStdString());
    }
    return captions;
}
// Lets a case pass a temporary such as ForcedRules{c.inForce} or a braced list; its record of
// asked rules is dropped with the temporary.
std::vector<std::string> Captions(int region, sys_seconds utc, ForcedRules&& rules) {
    return Captions(region, utc, rules);
}

TEST(RegionTimes, CaptionsOfSingleZones) {
    struct Case {
        int region;
        sys_seconds utc;
        std::initializer_list<DstRule> inForce;
        const char* caption;
    };
    // Traced: Iran at 10:15:59 plus 210 minutes is 13:45, with the seconds cut off; New Zealand at
    // 23:00 plus 12 hours wraps to 11:00, or 12:00 with NZ in force; Greenland at 01:00 with EU in
    // force shows 23:00, the day before.
    const Case cases[] = {
        // The abbreviation, a tab before the time column, two blanks, the description.
        {0, At(0, 0, 0), {}, "AFT\t04:30  Afghanistan Time"},
        {9, At(10, 15, 59), {}, "IT\t13:45  Iran Time"},  // seconds dropped, not rounded
        {14, At(23, 0, 0), {}, "NZT\t11:00  New Zealand Time"},
        {14, At(23, 0, 0), {DstRule::NZ}, "NZT\t12:00  New Zealand Time"},
        {16, At(12, 0, 0), {}, "\t16:00  Oman"},
        {8, At(20, 0, 0), {}, "\t03:00  Indochina Peninsula"},     // wraps past midnight
        {6, At(1, 0, 0), {DstRule::EU}, "GST\t23:00  Greenland"},  // and back
    };
    for (const Case& c : cases) {
        const auto captions = Captions(c.region, c.utc, ForcedRules{c.inForce});
        // Asserting the count first stops the test before captions[0] is read from an empty
        // vector; the expected caption names the failing case.
        ASSERT_EQ(captions.size(), 1u) << c.caption;
        EXPECT_EQ(captions[0], c.caption);
    }
}

TEST(RegionTimes, EveryItemOfARegionInOrder) {
    ForcedRules rules;
    const auto captions = Captions(3, At(0, 0, 0), rules);
    ASSERT_EQ(captions.size(), 5u);
    EXPECT_EQ(captions[0], "NFT\t11:30  Norfolk (Island) Time");
    EXPECT_EQ(captions[2], "ACST\t09:30  Australian Central Standard Time");
    // All five rows ask their rule once each, and every one of them asks AU.
    EXPECT_EQ(rules.asked, std::vector<DstRule>(5, DstRule::AU));
}

TEST(RegionTimes, NorthAmericaAcrossMidnight) {
    // At 02:00 UTC Eastern is five hours back at 21:00, and 22:00 with US summer time;
    // Newfoundland is 3:30 back plus the summer hour, so 23:30.
    EXPECT_EQ(Captions(15, At(2, 0, 0), {})[2], "EST\t21:00  Eastern Standard Time");
    EXPECT_EQ(Captions(15, At(2, 0, 0), {DstRule::US})[2], "EST\t22:00  Eastern Standard Time");
    EXPECT_EQ(Captions(15, At(2, 0, 0), {DstRule::US})[0], "NST\t23:30  Newfoundland Standard Time");
}

// Africa's rows 0 to 2 get their summer hour in the menu; the others never.
TEST(RegionTimes, AfricaInEuropeanSummer) {
    // At 10:00 UTC Tunisia shows 10:00 plus 60 plus the summer hour, which is 12:00, and Egypt
    // shows 10:00 plus 120 plus 60, which is 13:00; the rows from CVT on show only their base
    // offset.
    const auto captions = Captions(1, At(10, 0, 0), {DstRule::EU, DstRule::NAM, DstRule::EG});
    const char* expected[] = {
        "CET\t12:00  Tunisia",
        "WAT\t12:00  Namibia",
        "EG-EET\t13:00  Egypt",
        "\t09:00  CVT",
        "\t10:00  WET, GMT",
        "\t11:00  CET, WAT, WEST",
        "\t12:00  CAT, EET, SAST, WAST",
        "\t13:00  EEST, EAT",
        "\t14:00  MUT, SCT",
    };
    ASSERT_EQ(captions.size(), std::size(expected));
    for (std::size_t i = 0; i < captions.size(); ++i) EXPECT_EQ(captions[i], expected[i]) << i;
}

TEST(RegionTimes, SouthAmericaWithBrazilianSummerOnly) {
    ForcedRules rules{DstRule::BR};
    const auto captions = Captions(19, At(12, 0, 0), rules);
    // With BR in force at 12:00 UTC, the fourth row shows 10:00, two hours back.
    const char* times[] = {"09:00", "08:00", "07:00", "10:00", "09:00", "08:00"};
    ASSERT_EQ(captions.size(), 6u);
    for (std::size_t i = 0; i < 6; ++i) {
        // A tab, the time and two blanks match only the time column, never a time inside the
        // description.
        EXPECT_NE(captions[i].find(std::string("\t") + times[i] + "  "), std::string::npos)
            << captions[i];
    }
    // Only three of the six rows ask a rule: BR twice, then CL.
    EXPECT_EQ(rules.asked, (std::vector<DstRule>{DstRule::BR, DstRule::BR, DstRule::CL}));
}

TEST(RegionTimes, DatabaseRowsFollowTheDatabaseAndAskNoRule) {
    const sys_seconds july = sys_days{year{2026} / 7 / 15} + hours{12};
    const RegionTimes europe(ZoneRegions()[5].zones, ZoneRules::System);
    ForcedRules rules{DstRule::EU};
    const std::vector<QString> captions = europe.captionsAt(july, rules.Answer());
    ASSERT_EQ(captions.size(), 5u);
    // CET at 12:00 UTC in July is 14:00 because the database gives summer time; Moscow's +180
    // gives 15:00.
    EXPECT_EQ(captions[2].toStdString(), "CET\t14:00  Central European Time");
    EXPECT_EQ(captions[4].toStdString(), "MSK\t15:00  Moscow Standard Time");
    // Rows read from the database never ask the selection rule, even with EU forced on.
    EXPECT_TRUE(rules.asked.empty());
}

}  // namespace
}  // namespace horvane
