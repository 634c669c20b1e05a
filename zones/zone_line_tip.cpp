/*
 * Builds the zone line's tooltip and recovers the abbreviation label's caption from such a
 * tooltip.
 */
#include "zone_line_tip.h"

namespace horvane {

std::string ZoneLineTip(std::string_view abbreviation, std::string_view description) {
    std::string tip = " ";
    tip += abbreviation;
    tip += "  ";
    tip += description;
    tip += " ";
    return tip;
}

std::optional<std::string> ZoneLabelCaption(std::string_view tip) {
    if (tip.starts_with("  ")) return std::nullopt;
    // The search starts at index 2 to skip the leading blank: in " EST  Eastern " the blank at 4
    // ends the caption " EST ".
    const std::size_t blank = tip.find(' ', 2);
    return std::string{tip.substr(0, blank == std::string_view::npos ? tip.size() : blank + 1)};
}

}  // namespace horvane
