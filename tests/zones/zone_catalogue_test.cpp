/*
 * Checks the zone catalogue that ZoneRegions returns: the order and captions of its regions, the
 * number of zones in each, the exact length of each abbreviation with its trailing blanks, offset
 * bounds, design captions, and the summer-time rule each row follows in the menu and on selection.
 * Every test finds regions and rows by position, so reordering the catalogue breaks all of them
 * together.
 */
#include "zones/zone_catalogue.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <vector>


namespace horvane {
namespace {

// The twenty regions in catalogue order with their row counts.
TEST(ZoneCatalogue, TwentyRegionsWithTheirZoneCounts) {
    struct Region {
        const char* caption;
        std::size_t zones;
    };
    const Region expected[] = {
        {"Afghanistan", 1},
        {"Africa", 9},
        {"Arabia", 1},
        {"Australia", 5},
        {"China", 1},
        {"Europe", 5},
        {"Greenland", 1},
        {"India", 1},
        {"Indochina Peninsula", 1},
        {"Iran", 1},
        {"Japan", 1},
        {"Kazakhstan", 1},
        {"Mexico", 2},
        {"Myanmar (Burma)", 1},
        {"New Zealand", 1},
        {"North America", 8},
        {"Oman", 1},
        {"Pakistan", 1},
        {"Russia", 10},
        {"South America", 6},
    };
    const auto regions = ZoneRegions();
    // ASSERT rather than EXPECT, so the loop never indexes past `expected` when the catalogue
    // gains or loses a region.
    ASSERT_EQ(regions.size(), std::size(expected));
    std::size_t total = 0;
    for (std::size_t i = 0; i < regions.size(); ++i) {
        EXPECT_EQ(regions[i].caption, expected[i].caption) << i;
        EXPECT_EQ(regions[i].zones.size(), expected[i].zones) << i;
        total += regions[i].zones.size();
    }
    // 58 is the sum of the expected counts: 1 + 9 + 1 + 5 + 1 + 5 + eight ones + 2 + 1 + 1 + 8 + 1
    // + 1 + 10 + 6.
    EXPECT_EQ(total, 58u);
}

// Trailing blanks are part of the abbreviation: the menu captions line up by them.
TEST(ZoneCatalogue, AbbreviationLengthsKeepTheirTrailingBlanks) {
    // One inner list per region, in the same order as the first test, with one length per zone
    // row. For example, Africa's first three abbreviations are 8 characters long and its other six
    // are 2.
    const std::vector<std::vector<std::size_t>> lengths = {
        {5},
        {8, 8, 8, 2, 2, 2, 2, 2, 2},
        {5},
        {4, 4, 4, 4, 4},
        {5},
        {5, 5, 5, 5, 5},
        {5},
        {5},
        {3},
        {4},
        {5},
        {3},
        {8, 8},
        {5},
        {5},
        {5, 5, 5, 5, 5, 5, 5, 5},
        {2},
        {2},
        {5, 5, 5, 5, 5, 5, 5, 5, 5, 5},
        {2, 2, 2, 6, 7, 5},
    };
    const auto regions = ZoneRegions();
    for (std::size_t r = 0; r < regions.size(); ++r) {
        // ASSERT here, because `lengths[r][z]` would read past the inner list if a region had more
        // rows than listed.
        ASSERT_EQ(regions[r].zones.size(), lengths[r].size()) << r;
        for (std::size_t z = 0; z < lengths[r].size(); ++z) {
            const std::string_view abbr = regions[r].zones[z].abbreviation;
            EXPECT_EQ(abbr.size(), lengths[r][z]) << regions[r].caption << " row " << z;
            // Letters first, blanks only at the end.
            const std::size_t blanks = abbr.find(' ');
            // Once the first blank is found, nothing but blanks may follow it: "MX-CST  " passes,
            // while "A B" would fail.
            if (blanks != std::string_view::npos) {
                EXPECT_EQ(abbr.find_first_not_of(' ', blanks), std::string_view::npos) << abbr;
            }
        }
    }
}

// Offsets are in minutes, each a multiple of 15 and at most 14 * 60 = 840 away from zero.
TEST(ZoneCatalogue, OffsetsAreQuarterHoursWithinADay) {
    for (const auto& region : ZoneRegions()) {
        for (const auto& zone : region.zones) {
            EXPECT_EQ(zone.offsetMinutes % 15, 0) << zone.description;
            EXPECT_LE(std::abs(zone.offsetMinutes), 14 * 60) << zone.description;
        }
    }
    // Spot values: North America's first row is 3 h 30 behind, Europe's first row is 0, and
    // Australia's row 2 is 9 h 30 ahead.
    EXPECT_EQ(ZoneRegions()[15].zones[0].offsetMinutes, -210);
    EXPECT_EQ(ZoneRegions()[5].zones[0].offsetMinutes, 0);
    EXPECT_EQ(ZoneRegions()[3].zones[2].offsetMinutes, 570);
}

// The design-time captions of the zone items, which the menu is built from,
// differ from the catalogue texts; a few of them are empty.
TEST(ZoneCatalogue, DesignCaptionsOfTheZoneItems) {
    const auto regions = ZoneRegions();
    // Every one of Africa's nine rows has an empty design caption.
    for (const auto& zone : regions[1].zones) EXPECT_EQ(zone.designCaption, "");
    EXPECT_EQ(regions[0].zones[0].designCaption, "AFT  Afghanistan");
    EXPECT_EQ(regions[2].zones[0].designCaption, "AST  Arabia Standard Time");
    EXPECT_EQ(regions[5].zones[0].designCaption, "GMT");
    EXPECT_EQ(regions[18].zones[9].designCaption, "USZ11");
    EXPECT_EQ(regions[19].zones[1].designCaption, "Venezuela Brazil Bolivia Paraguay Chile");
    // South America's rows 3 to 5 are empty as well, although row 1 is not.
    for (std::size_t z = 3; z < 6; ++z) EXPECT_EQ(regions[19].zones[z].designCaption, "");
}

// Which rule each row follows, in the menu and on selection. Africa's rows
// 0 to 2 are the only ones that differ.
TEST(ZoneCatalogue, RulesPerRow) {
    using enum DstRule;
    struct Row {
        int region;
        int row;
        DstRule menu;
        DstRule selection;
    };
    // Only rows whose rules differ from their region's default. The menu and selection rules
    // differ only for Africa's rows 0 to 2, where selection follows None.
    const Row exceptions[] = {
        {1, 0, EU, None}, {1, 1, NAM, None}, {1, 2, EG, None}, {19, 3, BR, BR},
        {19, 4, BR, BR},  {19, 5, CL, CL},   {14, 0, NZ, NZ},
    };
    // Each region's default rule, indexed like the catalogue: 3 (Australia) AU, 5 and 6 (Europe,
    // Greenland) EU, 12 and 15 (Mexico, North America) US, 18 (Russia) EU; all others None.
    const DstRule regionRule[kRegionCount] = {None, None, None, AU,   None, EU,  EU,
                                              None, None, None, None, None, US,  None,
                                              None, US,   None, None, EU,   None};
    const auto regions = ZoneRegions();
    for (int r = 0; r < kRegionCount; ++r) {
        for (int z = 0; z < static_cast<int>(regions[r].zones.size()); ++z) {
            DstRule menu = regionRule[r];
            DstRule selection = regionRule[r];
            // The (region, row) pairs are distinct, so at most one exception replaces the default.
            for (const Row& e : exceptions) {
                if (e.region == r && e.row == z) menu = e.menu, selection = e.selection;
            }
            EXPECT_EQ(regions[r].zones[z].menuRule, menu) << regions[r].caption << " row " << z;
            EXPECT_EQ(regions[r].zones[z].selectionRule, selection)
                << regions[r].caption << " row " << z;
        }
    }
}

}  // namespace
}  // namespace horvane
