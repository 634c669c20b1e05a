/*
 * Checks ZoneMenuTimes, which takes a loaded region table and a UTC "hh:mm:ss" text and builds one
 * caption per zone item: the abbreviation, the local hh:mm and the description. Summer-time
 * answers come from ForcedRules, and the tests compare its `asked` list with the rules expected to
 * be consulted, in order. An empty table, rows left over from an earlier region, and inputs that
 * must give no captions are covered as well.
 */
#include "zones/zone_menu_times.h"

#include <gtest/gtest.h>

#include "tests/zones/forced_rules.h"

namespace horvane {
namespace {

using zones_test::ForcedRules;

// Loads `region` into a fresh table and keeps only the caption texts, dropping the item numbers.
std::vector<std::string> Captions(int region, const char* utc, ForcedRules rules) {
    TZTable table;
    LoadRegion(region, table);
    std::vector<std::string> captions;
    for (const auto& c : ZoneMenuTimes(region, table, utc, rules.Answer())) {
        captions.push_back(c.caption);
    }
    return captions;
}

TEST(ZoneMenuTimes, CaptionsOfSingleZones) {
    struct Case {
        int region;
        const char* utc;
        std::initializer_list<DstRule> inForce;
        const char* caption;
    };
    // Worked case: New Zealand at 23:00 UTC plus 12 hours gives 11:00 the next day, or 12:00 when
    // the NZ rule is in force.
    const Case cases[] = {
        // 30 characters: "AFT" and four blanks, the time, two blanks, the description.
        {0, "00:00:00", {}, "AFT    04:30  Afghanistan Time"},
        {9, "10:15:59", {}, "IT    13:45  Iran Time"},  // seconds dropped, not rounded
        {14, "23:00:00", {}, "NZT    11:00  New Zealand Time"},
        {14, "23:00:00", {DstRule::NZ}, "NZT    12:00  New Zealand Time"},
        {16, "12:00:00", {}, "    16:00  Oman"},
        {8, "20:00:00", {}, "     03:00  Indochina Peninsula"},     // wraps past midnight
        {6, "01:00:00", {DstRule::EU}, "GST    23:00  Greenland"},  // and back
    };
    // Each case loads its own table, so no rows carry over between cases.
    for (const Case& c : cases) {
        const auto captions = Captions(c.region, c.utc, ForcedRules{c.inForce});
        ASSERT_EQ(captions.size(), 1u) << c.caption;
        EXPECT_EQ(captions[0], c.caption);
    }
    // 30 characters = "AFT    " (7) + "04:30" (5) + two blanks + "Afghanistan Time" (16).
    EXPECT_EQ(Captions(0, "00:00:00", {})[0].size(), 30u);
}

// Australia's five items come back in row order, with item numbers 0 to 4.
TEST(ZoneMenuTimes, EveryItemOfARegionInOrder) {
    TZTable table;
    LoadRegion(3, table);
    ForcedRules rules;
    const auto captions = ZoneMenuTimes(3, table, "00:00:00", rules.Answer());
    ASSERT_EQ(captions.size(), 5u);
    for (int i = 0; i < 5; ++i) EXPECT_EQ(captions[i].item, i);
    EXPECT_EQ(captions[0].caption, "NFT   11:30  Norfolk (Island) Time");
    EXPECT_EQ(captions[2].caption, "ACST  09:30  Australian Central Standard Time");
    // One AU query per row, in order, even though the rule is not in force.
    EXPECT_EQ(rules.asked, std::vector<DstRule>(5, DstRule::AU));
}

TEST(ZoneMenuTimes, NorthAmericaAcrossMidnight) {
    // 02:00 UTC minus 5 hours gives 21:00 the evening before, and 22:00 under the US rule.
    // Newfoundland at 3 h 30 behind plus the summer hour gives 23:30.
    EXPECT_EQ(Captions(15, "02:00:00", {})[2], "EST    21:00  Eastern Standard Time");
    EXPECT_EQ(Captions(15, "02:00:00", {DstRule::US})[2], "EST    22:00  Eastern Standard Time");
    EXPECT_EQ(Captions(15, "02:00:00", {DstRule::US})[0],
              "NST    23:30  Newfoundland Standard Time");
}

// Africa's rows 0 to 2 get their summer hour in the menu; the others never.
TEST(ZoneMenuTimes, AfricaInEuropeanSummer) {
    // Forces on the three rules that Africa's rows 0 to 2 use in the menu.
    ForcedRules rules{DstRule::EU, DstRule::NAM, DstRule::EG};
    const auto captions = Captions(1, "10:00:00", rules);
    // Tunisia is 1 h ahead plus the EU hour, giving 12:00. Namibia's 1 h plus the NAM hour also
    // gives 12:00. Egypt's 2 h plus the EG hour gives 13:00. Rows 3 to 8 show their plain offsets.
    const char* expected[] = {
        "CET       12:00  Tunisia",
        "WAT       12:00  Namibia",
        "EG-EET    13:00  Egypt",
        "    09:00  CVT",
        "    10:00  WET, GMT",
        "    11:00  CET, WAT, WEST",
        "    12:00  CAT, EET, SAST, WAST",
        "    13:00  EEST, EAT",
        "    14:00  MUT, SCT",
    };
    ASSERT_EQ(captions.size(), std::size(expected));
    for (std::size_t i = 0; i < captions.size(); ++i) EXPECT_EQ(captions[i], expected[i]) << i;
}

TEST(ZoneMenuTimes, SouthAmericaWithBrazilianSummerOnly) {
    ForcedRules rules{DstRule::BR};
    TZTable table;
    LoadRegion(19, table);
    const auto captions = ZoneMenuTimes(19, table, "12:00:00", rules.Answer());
    // At 12:00 UTC only rows 3 and 4 gain the BR hour (10:00 and 09:00); row 5 follows CL, which
    // is off, and stays at 08:00.
    const char* times[] = {"09:00", "08:00", "07:00", "10:00", "09:00", "08:00"};
    ASSERT_EQ(captions.size(), 6u);
    for (std::size_t i = 0; i < 6; ++i) {
        EXPECT_NE(captions[i].caption.find(std::string("  ") + times[i] + "  "), std::string::npos)
            << captions[i].caption;
    }
    // Rows 0 to 2 follow None and are never asked; rows 3 to 5 ask BR, BR and CL in row order.
    EXPECT_EQ(rules.asked, (std::vector<DstRule>{DstRule::BR, DstRule::BR, DstRule::CL}));
}

// Before any region was opened: regionIndex 0 and an empty table give
// "  hh:mm  " for Afghanistan's zone item.
TEST(ZoneMenuTimes, EmptyTableBeforeAnyRegion) {
    // A default-constructed table gives empty abbreviation and description for row 0, leaving only
    // the blanks around the time, with the seconds dropped.
    const TZTable table;
    const auto captions = ZoneMenuTimes(0, table, "12:34:56", ForcedRules{}.Answer());
    ASSERT_EQ(captions.size(), 1u);
    EXPECT_EQ(captions[0].item, 0);
    EXPECT_EQ(captions[0].caption, "  12:34  ");
}

// Afghanistan overwrites only row 0 of the nine Africa rows. It has one item, so the stale rows 1
// to 8 never show.
TEST(ZoneMenuTimes, RowsLeftByAnEarlierRegionAreNotRefreshed) {
    TZTable table;
    LoadRegion(1, table);
    LoadRegion(0, table);
    const auto captions = ZoneMenuTimes(0, table, "00:00:00", ForcedRules{}.Answer());
    ASSERT_EQ(captions.size(), 1u);
    EXPECT_EQ(captions[0].caption, "AFT    04:30  Afghanistan Time");
}

TEST(ZoneMenuTimes, NothingForUnknownRegionOrUnreadableTime) {
    TZTable table;
    LoadRegion(5, table);
    ForcedRules rules{DstRule::EU};
    // 20 is one past the last region index; 32767 lies far beyond it.
    for (const int index : {-1, 20, 32767}) {
        EXPECT_TRUE(ZoneMenuTimes(index, table, "12:00:00", rules.Answer()).empty()) << index;
    }
    // An empty text, an hour out of range, missing seconds, and a non-digit text each give
    // nothing.
    for (const char* utc : {"", "24:00:00", "12:00", "x"}) {
        EXPECT_TRUE(ZoneMenuTimes(5, table, utc, rules.Answer()).empty()) << utc;
    }
    // Bad input returns before any rule is consulted.
    EXPECT_TRUE(rules.asked.empty());
}

}  // namespace
}  // namespace horvane
