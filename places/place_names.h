#pragma once
// How a place reads where space is short: its short name and its offset from
// UTC. Both read the same in every language but a catalogue row's
// description, which comes from the installed translator.

#include <QString>

#include "zones/place_id.h"

namespace horvane {

// The city of a zone, from its id's last part ("America/Sao_Paulo" reads
// "Sao Paulo"), also for a zone the database no longer knows; the
// abbreviation of a catalogue row ("CET"), or its description where it has
// none. The id itself for a row the catalogue lacks.
QString PlaceShortName(const PlaceId& place);

// "UTC+1", "UTC+5:30", "UTC−3" (U+2212), "UTC" for no offset.
QString UtcOffsetText(int offsetSeconds);

}  // namespace horvane
