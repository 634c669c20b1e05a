#include "zones/geo/sun.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <numbers>

namespace horvane {

namespace {

using Minutes = std::chrono::duration<double, std::ratio<60>>;

constexpr double kDegree = std::numbers::pi / 180;
// The sun's centre at sunrise and sunset: 34' of refraction and its 16'
// radius below the horizon.
constexpr double kRiseZenith = 90.833 * kDegree;
// At a pole every direction is south or north; a hair away from it the
// equations still hold.
constexpr double kMostLatitude = 89.999;
// Each event is computed again at its own time this often: enough to settle
// within seconds.
constexpr int kRefinements = 3;

struct SolarTerms {
    double declination;    // radians
    double equationOfTime;  // minutes: true solar time less mean solar time
};

// The sun's declination and the equation of time at `at`.
SolarTerms SolarTermsAt(UtcInstant at) {
    using namespace std::chrono;
    const double julianDay =
        duration<double, days::period>(at.time_since_epoch()).count() + 2440587.5;
    const double t = (julianDay - 2451545.0) / 36525.0;  // Julian centuries since J2000.0

    const double meanLongitude = std::fmod(280.46646 + t * (36000.76983 + t * 0.0003032), 360.0);
    const double meanAnomaly = 357.52911 + t * (35999.05029 - 0.0001537 * t);
    const double eccentricity = 0.016708634 - t * (0.000042037 + 0.0000001267 * t);
    const double m = meanAnomaly * kDegree;
    const double centre = std::sin(m) * (1.914602 - t * (0.004817 + 0.000014 * t)) +
                          std::sin(2 * m) * (0.019993 - 0.000101 * t) + std::sin(3 * m) * 0.000289;
    const double omega = (125.04 - 1934.136 * t) * kDegree;
    const double apparentLongitude = (meanLongitude + centre - 0.00569 - 0.00478 * std::sin(omega)) * kDegree;
    const double meanObliquity =
        23.0 + (26.0 + (21.448 - t * (46.815 + t * (0.00059 - t * 0.001813))) / 60.0) / 60.0;
    const double obliquity = (meanObliquity + 0.00256 * std::cos(omega)) * kDegree;

    const double declination = std::asin(std::sin(obliquity) * std::sin(apparentLongitude));
    const double y = std::pow(std::tan(obliquity / 2), 2);
    const double l = meanLongitude * kDegree;
    const double equation = y * std::sin(2 * l) - 2 * eccentricity * std::sin(m) +
                            4 * eccentricity * y * std::sin(m) * std::cos(2 * l) -
                            0.5 * y * y * std::sin(4 * l) - 1.25 * eccentricity * eccentricity * std::sin(2 * m);
    return {declination, 4 * equation / kDegree};
}

double LatitudeOf(GeoPosition position) {
    return std::clamp(position.latitude, -kMostLatitude, kMostLatitude) * kDegree;
}

// The sun's hour angle at `at` in degrees, 0 at solar noon, -180..180.
double HourAngle(GeoPosition position, UtcInstant at, const SolarTerms& terms) {
    using namespace std::chrono;
    const double minutesOfDay = Minutes(at - floor<days>(at)).count();
    const double trueSolarMinutes = minutesOfDay + terms.equationOfTime + 4 * position.longitude;
    return std::remainder(trueSolarMinutes / 4 - 180, 360.0);
}

// The cosine of the hour angle at which the sun's edge meets the horizon:
// above 1 it never rises that day, below -1 it never sets.
double RiseHourAngleCosine(double latitude, double declination) {
    return std::cos(kRiseZenith) / (std::cos(latitude) * std::cos(declination)) -
           std::tan(latitude) * std::tan(declination);
}

UtcInstant Plus(UtcInstant instant, double minutes) {
    return instant + std::chrono::round<std::chrono::microseconds>(Minutes(minutes));
}

// The solar noon nearest to `near`.
UtcInstant SolarNoon(GeoPosition position, UtcInstant near) {
    UtcInstant noon = near;
    for (int i = 0; i < kRefinements; ++i) {
        noon = Plus(noon, -4 * HourAngle(position, noon, SolarTermsAt(noon)));
    }
    return noon;
}

// Sunrise (`side` -1) or sunset (+1) of the day whose solar noon is `noon`,
// each step taking the sun's place at the event's time found so far; the
// first estimate where the sun at that time would not reach the horizon.
UtcInstant RiseOrSet(GeoPosition position, UtcInstant noon, double firstHourAngle, int side) {
    const double latitude = LatitudeOf(position);
    const double noonEquation = SolarTermsAt(noon).equationOfTime;
    UtcInstant event = Plus(noon, side * 4 * firstHourAngle);
    for (int i = 0; i < kRefinements; ++i) {
        const SolarTerms terms = SolarTermsAt(event);
        const double cosine = RiseHourAngleCosine(latitude, terms.declination);
        if (cosine < -1 || cosine > 1) break;
        const double hourAngle = std::acos(cosine) / kDegree;
        event = Plus(noon, side * 4 * hourAngle - (terms.equationOfTime - noonEquation));
    }
    return event;
}

}  // namespace

SunDay SunDayAround(GeoPosition position, UtcInstant noon) {
    const UtcInstant solarNoon = SolarNoon(position, noon);
    const double cosine =
        RiseHourAngleCosine(LatitudeOf(position), SolarTermsAt(solarNoon).declination);
    if (cosine > 1) return {Daylight::PolarNight, std::nullopt, std::nullopt};
    if (cosine < -1) return {Daylight::PolarDay, std::nullopt, std::nullopt};
    const double hourAngle = std::acos(cosine) / kDegree;
    return {Daylight::RisesAndSets, RiseOrSet(position, solarNoon, hourAngle, -1),
            RiseOrSet(position, solarNoon, hourAngle, +1)};
}

bool IsSunUp(GeoPosition position, UtcInstant at) {
    const SolarTerms terms = SolarTermsAt(at);
    const double latitude = LatitudeOf(position);
    const double hourAngle = HourAngle(position, at, terms) * kDegree;
    const double cosZenith = std::sin(latitude) * std::sin(terms.declination) +
                             std::cos(latitude) * std::cos(terms.declination) * std::cos(hourAngle);
    return cosZenith > std::cos(kRiseZenith);
}

}  // namespace horvane
