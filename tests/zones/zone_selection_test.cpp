/*
 * Checks SelectZone, which returns the offset and tooltip of one zone item of a loaded region, and
 * ZoneLabelCaption, which cuts the label text out of a tooltip made by ZoneLineTip. Offsets take
 * the summer hour of the selection rule, which can differ from the menu rule.
 */
#include "zones/zone_selection.h"

#include <gtest/gtest.h>

#include "tests/zones/forced_rules.h"
#include "zones/zone_line_tip.h"

namespace horvane {
namespace {

using zones_test::ForcedRules;

// Loads a fresh table for `region` before selecting, so no rows are left over from other calls.
std::optional<ZoneSelection> Select(int region, int index, ForcedRules rules) {
    TZTable table;
    LoadRegion(region, table);
    return SelectZone(region, index, table, rules.Answer());
}

TEST(ZoneSelection, OffsetWithTheSummerHourOfTheSelectionRule) {
    using enum DstRule;
    struct Case {
        int region;
        int index;
        std::initializer_list<DstRule> inForce;
        int offset;
    };
    // The offset in minutes is the row's base offset plus 60 when its selection rule holds.
    // Newfoundland gives -210 + 60 = -150, and Greenwich gives 0 + 60 under EU. Peru follows no
    // rule, so even forcing every rule leaves -300.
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
        const auto selected = Select(c.region, c.index, ForcedRules{c.inForce});
        ASSERT_TRUE(selected.has_value()) << c.region << "/" << c.index;
        EXPECT_EQ(selected->zoneOffset, c.offset) << c.region << "/" << c.index;
    }
}

TEST(ZoneSelection, TooltipCarriesAbbreviationAndDescription) {
    const auto newfoundland = Select(15, 0, {});
    // The tooltip is a blank, the stored 5-character abbreviation, two blanks, the description and
    // a blank: 1 + 5 + 2 + 26 + 1 = 35.
    EXPECT_EQ(newfoundland->tooltip, " NST    Newfoundland Standard Time ");
    EXPECT_EQ(newfoundland->tooltip.size(), 35u);
    const auto oman = Select(16, 0, {});
    // Oman's all-blank 2-character abbreviation gives 1 + 2 + 2 + 4 + 1 = 10.
    EXPECT_EQ(oman->tooltip, "     Oman ");
    EXPECT_EQ(oman->tooltip.size(), 10u);
}

TEST(ZoneSelection, AfricaThenAfghanistanUsesRowZero) {
    TZTable table;
    LoadRegion(1, table);
    LoadRegion(0, table);
    const auto selected = SelectZone(0, 0, table, ForcedRules{DstRule::EU}.Answer());
    ASSERT_TRUE(selected.has_value());
    // Row 0 now holds Afghanistan: 270 minutes, unaffected by the forced EU answer.
    EXPECT_EQ(selected->zoneOffset, 270);
    EXPECT_EQ(selected->tooltip, " AFT    Afghanistan Time ");
}

// Africa's rows all select with None, so none of the nine selections consults a rule, even though
// rows 0 to 2 use rules in the menu.
TEST(ZoneSelection, NoRuleAskedForZonesWithout) {
    ForcedRules rules{DstRule::EU};
    TZTable table;
    LoadRegion(1, table);
    for (int i = 0; i < 9; ++i) SelectZone(1, i, table, rules.Answer());
    EXPECT_TRUE(rules.asked.empty());
}

TEST(ZoneSelection, NothingForItemsThatDoNotExist) {
    TZTable table;
    LoadRegion(3, table);
    // These cover a region below and above range, a row past Australia's five, a negative row, and
    // row 1 of single-row Afghanistan.
    const std::pair<int, int> missing[] = {{-1, 0}, {20, 0}, {3, 5}, {3, -1}, {0, 1}};
    for (const auto& [region, index] : missing) {
        EXPECT_FALSE(SelectZone(region, index, table, ForcedRules{}.Answer()).has_value())
            << region << "/" << index;
    }
}

TEST(ZoneLineTip, LabelCaptionIsTheAbbreviationBetweenBlanks) {
    struct Case {
        const char* abbreviation;
        const char* description;
        std::optional<std::string> label;
    };
    // The label is the abbreviation with its trailing blanks trimmed and one blank on each side;
    // an all-blank abbreviation gives no label.
    const Case cases[] = {
        {"EST  ", "Eastern Standard Time", " EST "},
        {"USZ10", "USSR Zone 10", " USZ10 "},
        {"MX-CST  ", "Mexico CST Time", " MX-CST "},
        {"AEST", "Australian Eastern Standard Time", " AEST "},
        {"X", "One letter", " X "},
        {"  ", "Oman", std::nullopt},
        {"   ", "Indochina Peninsula", std::nullopt},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ZoneLabelCaption(ZoneLineTip(c.abbreviation, c.description)), c.label)
            << c.abbreviation;
    }
}

TEST(ZoneLineTip, LabelCaptionOfOtherTips) {
    // Other tips give their first word framed by blanks; text with no blank at all is returned
    // unchanged.
    EXPECT_EQ(ZoneLabelCaption(" UTC time "), " UTC ");
    EXPECT_EQ(ZoneLabelCaption("  "), std::nullopt);
    EXPECT_EQ(ZoneLabelCaption("ABC"), "ABC");  // no blank: taken whole
    EXPECT_EQ(ZoneLabelCaption(""), "");
}

}  // namespace
}  // namespace horvane
