#pragma once
// The sun at a place: sunrise, sunset and whether it is up, by the equations
// of NOAA's solar calculator (after Jean Meeus, "Astronomical Algorithms").
// Sunrise and sunset are when the sun's upper edge touches the horizon seen
// through the standard refraction, its centre 0.833° below the horizon, as
// almanacs give them. Within a minute of the published tables between the
// polar circles; within two near the poles.

#include <optional>

#include "platform/utc_instant.h"
#include "zones/geo/geo_position.h"

namespace horvane {

enum class Daylight {
    RisesAndSets,
    PolarDay,    // the sun stays up the whole day
    PolarNight,  // it never rises
};

struct SunDay {
    Daylight daylight = Daylight::RisesAndSets;
    // Both while the sun rises and sets; neither in a polar day or night.
    std::optional<UtcInstant> sunrise;
    std::optional<UtcInstant> sunset;
};

// The sun's day around `noon`: the sunrise before and the sunset after the
// solar noon nearest to `noon` at `position`. Given the place's local noon,
// that is its day's sunrise and sunset.
SunDay SunDayAround(GeoPosition position, UtcInstant noon);

// Whether the sun's upper edge is above the horizon at `position` at `at`:
// true from sunrise to sunset, all through a polar day, never in a polar
// night.
bool IsSunUp(GeoPosition position, UtcInstant at);

}  // namespace horvane
