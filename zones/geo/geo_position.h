#pragma once
// A place on the globe: its latitude and longitude in degrees, north and east
// positive.

namespace horvane {

struct GeoPosition {
    double latitude = 0;   // -90..90
    double longitude = 0;  // -180..180

    friend bool operator==(const GeoPosition&, const GeoPosition&) = default;
};

}  // namespace horvane
