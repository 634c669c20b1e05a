#pragma once
// The tooltip of the zone line zoneAbbreviation, which carries the selected zone:
// " " + abbreviation (with its trailing blanks) + "  " + description + " ".

#include <optional>
#include <string>
#include <string_view>

namespace horvane {

std::string ZoneLineTip(std::string_view abbreviation, std::string_view description);

// The caption of the abbreviation label zoneLine for a zone line tooltip:
// nothing when the tip begins with two blanks (the zone has no
// abbreviation), else the tip up to and including its first blank from the
// third character on, e.g. " EST ". A tip without such a blank is taken whole.
std::optional<std::string> ZoneLabelCaption(std::string_view tip);

}  // namespace horvane
