#pragma once
// The fixed list of the 58 world zones in their twenty regions, as the zone
// menu shows them.

#include <QString>
#include <span>
#include <string_view>

#include "zones/classic/dst_rule.h"

namespace horvane {

struct Zone {
    std::string_view designCaption;  // the zone item's caption before its first refresh
    std::string_view abbreviation;   // trailing blanks are part of it; blanks alone: none
    int offsetMinutes;               // standard offset from UTC
    std::string_view description;
    DstRule menuRule;       // summer hour in the zone item's live time
    DstRule selectionRule;  // summer hour when the zone is selected
    // The IANA id of the place whose time the row shows ("Europe/Moscow"), or
    // kFixedOffset for a row that is a plain band of one offset.
    std::string_view place;
};

struct ZoneRegion {
    std::string_view caption;        // the region item's caption
    std::span<const Zone> zones;     // zone item i is zones[i]
};

// The place of a row that stands for an offset, not for a place.
inline constexpr std::string_view kFixedOffset{};

inline constexpr int kRegionCount = 20;

// Region i is the i-th region submenu of the clock's menu.
std::span<const ZoneRegion> ZoneRegions();

// A text of the catalogue (region caption, zone description or design
// caption) in the interface language, given in English as the catalogue holds
// it; the translations are under the context "Zones". Texts made of
// abbreviations only come back unchanged.
QString ZoneText(std::string_view english);

}  // namespace horvane
