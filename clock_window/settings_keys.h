#pragma once
// Every persisted setting in one table: section, key, default and the range
// the program accepts back. A stored text that is not a whole number, or lies
// outside the range, reads as the default.

#include <climits>
#include <string_view>

namespace horvane {

struct SettingKey {
    std::string_view section;
    std::string_view key;
    long defaultValue;
    long min;
    long max;
};

// A setting kept as text.
struct TextSettingKey {
    std::string_view section;
    std::string_view key;
    std::string_view defaultValue;
};

namespace keys {

inline constexpr long kLongMin = -2147483647L - 1;
inline constexpr long kLongMax = 2147483647L;

inline constexpr SettingKey kFlags{"Geometry", "flags", 0, 0, kLongMax};
inline constexpr SettingKey kShowCmd{"Geometry", "showCmd", 9, 0, 11};
inline constexpr SettingKey kMinX{"Geometry", "MinX", 100, kLongMin, kLongMax};
inline constexpr SettingKey kMinY{"Geometry", "MinY", 100, kLongMin, kLongMax};
inline constexpr SettingKey kLeft{"Geometry", "Left", 0, kLongMin, kLongMax};
inline constexpr SettingKey kTop{"Geometry", "Top", 0, kLongMin, kLongMax};
inline constexpr SettingKey kRight{"Geometry", "Right", 100, kLongMin, kLongMax};
inline constexpr SettingKey kBottom{"Geometry", "Bottom", 100, kLongMin, kLongMax};
// Any 16-bit value: a language the program does not know leaves the menu's
// own captions in place rather than being silently replaced.
inline constexpr SettingKey kLanguage{"Geometry", "Language", 0, -32768, 32767};
inline constexpr SettingKey kDisplayTime{"Geometry", "displayTime", 0, 0, 2};
inline constexpr SettingKey kStartup{"Geometry", "Startup", 0, 0, 1};
inline constexpr SettingKey kTxtCol{"Geometry", "txtCol", 65535, 0, 0xFFFFFF};
inline constexpr SettingKey kFrameStyle{"FRAME", "STYLE", 0, 0, 6};
// The clock's size in percent of the normal size (ClockSizes()).
inline constexpr SettingKey kSize{"Geometry", "Size", 100, 50, 400};
// Where zone offsets come from: "system" or "classic" (ZoneRulesFromText).
inline constexpr TextSettingKey kZoneRules{"Zones", "Rules", "system"};
// The zone the second line shows (DisplayedZoneText); empty for none.
inline constexpr TextSettingKey kDisplayedZone{"Zones", "Displayed", ""};

}  // namespace keys

long StoredValue(std::string_view text, const SettingKey& key);

}  // namespace horvane
