/*
 * Checks that StoredValue turns a stored text into a number for a given key, falling back to the
 * key's default when the text does not parse or is out of range. A separate test pins the defaults
 * and the section and key names that a first start uses.
 */
#include "clock_window/settings_keys.h"

#include <gtest/gtest.h>

namespace horvane {
namespace {

TEST(SettingsKeys, StoredTextsOutsideTheRangeReadAsDefaults) {
    struct Case { const SettingKey& key; const char* text; long expected; };
    // Surrounding spaces are accepted, but exponents and values too large for a long's range are
    // not. For txtCol, 16777216 is one above 0xFFFFFF and gives the default 65535. The language
    // number is signed 16-bit: -1 is kept, 40000 is not.
    const Case cases[] = {
        {keys::kDisplayTime, "2", 2},   {keys::kDisplayTime, "abc", 0}, {keys::kDisplayTime, "99", 0},
        {keys::kDisplayTime, "-1", 0},  {keys::kDisplayTime, "", 0},    {keys::kDisplayTime, " 1 ", 1},
        {keys::kFrameStyle, "6", 6},    {keys::kFrameStyle, "7", 0},    {keys::kFrameStyle, "abc", 0},
        {keys::kStartup, "1", 1},       {keys::kStartup, "2", 0},       {keys::kStartup, "-1", 0},
        {keys::kTxtCol, "255", 255},    {keys::kTxtCol, "16777216", 65535}, {keys::kTxtCol, "", 65535},
        {keys::kShowCmd, "99", 9},      {keys::kShowCmd, "2", 2},
        {keys::kLeft, "-300", -300},    {keys::kLeft, "1e3", 0},        {keys::kRight, "", 100},
        {keys::kLeft, "99999999999", 0},
        // An unknown language stays as stored (the menu then keeps its own captions),
        // as long as it is a 16-bit number.
        {keys::kLanguage, "9", 9},      {keys::kLanguage, "-1", -1},    {keys::kLanguage, "40000", 0},
        {keys::kLanguage, "abc", 0},    {keys::kLanguage, "", 0},
    };
    for (const auto& c : cases) {
        // The failure message names the key and the quoted text, so the failing case can be told
        // apart.
        EXPECT_EQ(StoredValue(c.text, c.key), c.expected) << c.key.key << "=\"" << c.text << "\"";
    }
}

TEST(SettingsKeys, DefaultsOfAFirstStart) {
    EXPECT_EQ(keys::kShowCmd.defaultValue, 9);
    EXPECT_EQ(keys::kMinX.defaultValue, 100);
    EXPECT_EQ(keys::kRight.defaultValue, 100);
    EXPECT_EQ(keys::kBottom.defaultValue, 100);
    EXPECT_EQ(keys::kTxtCol.defaultValue, 65535);
    EXPECT_EQ(keys::kFrameStyle.section, "FRAME");
    EXPECT_EQ(keys::kFrameStyle.key, "STYLE");
}

}  // namespace
}  // namespace horvane
