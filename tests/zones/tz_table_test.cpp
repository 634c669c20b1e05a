/*
 * Tests TZTable, a table of three-string rows (abbreviation, offset text in minutes, description).
 * LoadRegion copies one region's rows into the table, and OffsetMinutes reads the offset text of a
 * row as a number.
 */
#include "zones/tz_table.h"

#include <gtest/gtest.h>

namespace horvane {
namespace {

using Row = std::array<std::string, 3>;

TEST(TZTable, RegionLoadWritesItsRowsOnly) {
    TZTable table;
    for (const auto& row : table) EXPECT_EQ(row, (Row{"", "", ""}));

    LoadRegion(1, table);  // Africa, nine rows
    EXPECT_EQ(table[0], (Row{"CET     ", "60", "Tunisia"}));
    EXPECT_EQ(table[3], (Row{"  ", "-60", "CVT"}));
    EXPECT_EQ(table[8], (Row{"  ", "240", "MUT, SCT"}));
    // Rows past the region's last row are left untouched, so they stay empty here.
    EXPECT_EQ(table[9], (Row{"", "", ""}));

    // Loading a shorter region overwrites only its own rows, so Africa's rows 1 to 8 survive.
    LoadRegion(0, table);  // Afghanistan: row 0 only, Africa's rows 1..8 stay
    EXPECT_EQ(table[0], (Row{"AFT  ", "270", "Afghanistan Time"}));
    EXPECT_EQ(table[1], (Row{"WAT     ", "60", "Namibia"}));
    EXPECT_EQ(table[8], (Row{"  ", "240", "MUT, SCT"}));
}

TEST(TZTable, IndexOutsideTheRegionsWritesNothing) {
    TZTable table;
    LoadRegion(18, table);
    const TZTable before = table;
    // An index below 0 or from 20 on, up to the 16-bit extremes, leaves the table equal to its
    // copy.
    for (const int index : {-1, 20, 32767, -32768}) {
        LoadRegion(index, table);
        EXPECT_EQ(table, before) << index;
    }
}

TEST(TZTable, OffsetMinutesOfARow) {
    TZTable table;
    LoadRegion(15, table);
    EXPECT_EQ(OffsetMinutes(table, 0), -210);
    EXPECT_EQ(OffsetMinutes(table, 15), 0);  // empty text
    // Text that is not a number, or that is too large, reads as 0 minutes.
    table[1][kTZOffset] = "abc";
    EXPECT_EQ(OffsetMinutes(table, 1), 0);
    table[1][kTZOffset] = "99999999999";
    EXPECT_EQ(OffsetMinutes(table, 1), 0);
}

}  // namespace
}  // namespace horvane
