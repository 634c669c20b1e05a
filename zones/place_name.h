#pragma once
// What a place is called in a language.

#include <QLocale>
#include <QString>

#include "zones/place_id.h"

namespace horvane {

// A city's name from the world cities' names in `language`, else in English,
// else as stored (a city the data no longer has); a zone's city
// (DisplayNames::zoneCity: "Brüssel" in German); a catalogue row's
// abbreviation ("CET"), or its description where it has none, in the
// language of the installed translator; the id itself for a row the
// catalogue lacks.
QString PlaceName(const PlaceId& place, const QLocale& language);

}  // namespace horvane
