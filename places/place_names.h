#pragma once
// How a place reads where space is short: its short name in the interface
// language and its offset from UTC.

#include <QString>

#include "zones/place_id.h"

namespace horvane {

// The place's name (PlaceName) in the language of the installed translator:
// a city's ("München" in German), a zone's city ("São Paulo", "Brüssel" in
// German; read from the id where the build has no ICU, also for a zone the
// database no longer knows), a catalogue row's abbreviation ("CET") or its
// description where it has none; the id itself for a row the catalogue lacks.
QString PlaceShortName(const PlaceId& place);

// "UTC+1", "UTC+5:30", "UTC−3" (U+2212), "UTC" for no offset.
QString UtcOffsetText(int offsetSeconds);

}  // namespace horvane
