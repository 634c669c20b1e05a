#pragma once
// Where a place lies, for the sun there.

#include <optional>

#include "zones/geo/geo_position.h"
#include "zones/place_id.h"

namespace horvane {

// A city's own position; a zone's principal city's (zone1970.tab), an old
// name's as the zone it folds into; a catalogue row's as the zone it shows;
// nothing for a row of a bare offset, a zone the table does not list (such
// as "Etc/GMT+5") or where the system has no table.
std::optional<GeoPosition> PlacePosition(const PlaceId& place);

}  // namespace horvane
