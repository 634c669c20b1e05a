// Sunrise, sunset and polar days against a reference table.
//
// The reference times follow the almanacs' convention (the sun's upper edge
// on the horizon, 34' of refraction), as the US Naval Observatory and NOAA
// publish them. They were computed with PyEphem 4.1.4 (XEphem's astronomy
// library, planetary theory VSOP87, horizon -0:34, upper limb, no pressure
// term), an implementation independent of NOAA's equations; for London they
// give the times every almanac prints for the solstices (04:43 and 21:21
// summer time on 21 June 2026, 08:03 and 15:53 on 21 December).
#include "zones/geo/sun.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdio>
#include <string>

namespace horvane {
namespace {

using namespace std::chrono;

constexpr auto kTolerance = minutes(2);

constexpr GeoPosition kLondon{51.5074, -0.1278};
constexpr GeoPosition kNewYork{40.7128, -74.0060};
constexpr GeoPosition kSydney{-33.8688, 151.2093};
constexpr GeoPosition kQuito{-0.1807, -78.4678};
constexpr GeoPosition kTokyo{35.6895, 139.6917};
constexpr GeoPosition kTromso{69.6492, 18.9553};
constexpr GeoPosition kLongyearbyen{78.2232, 15.6267};
constexpr GeoPosition kMcMurdo{-77.8419, 166.6863};

// The place's mean solar noon on `day`: what a caller gives as its local noon.
UtcInstant NoonAt(GeoPosition position, sys_days day) {
    return day + 12h - round<microseconds>(duration<double, std::ratio<3600>>(position.longitude / 15));
}

UtcInstant At(sys_days day, int hour, int minute, int second) {
    return day + hours(hour) + minutes(minute) + seconds(second);
}

std::string Text(UtcInstant instant) {
    const auto day = floor<days>(instant);
    const hh_mm_ss time{floor<seconds>(instant - day)};
    const year_month_day date{day};
    char text[32];
    std::snprintf(text, sizeof text, "%04d-%02u-%02u %02ld:%02ld:%02ld", int(date.year()),
                  unsigned(date.month()), unsigned(date.day()), long(time.hours().count()),
                  long(time.minutes().count()), long(time.seconds().count()));
    return text;
}

TEST(Sun, RisesAndSetsWithinTwoMinutesOfTheReference) {
    struct Case {
        const char* place;
        GeoPosition position;
        sys_days day;
        UtcInstant sunrise;
        UtcInstant sunset;
    };
    const sys_days june21 = 2026y / June / 21;
    const sys_days december21 = 2026y / December / 21;
    const sys_days march20 = 2026y / March / 20;
    const Case cases[] = {
        {"London, June solstice", kLondon, june21, At(june21, 3, 43, 8), At(june21, 20, 21, 30)},
        {"London, December solstice", kLondon, december21, At(december21, 8, 3, 42),
         At(december21, 15, 53, 25)},
        {"New York, equinox", kNewYork, march20, At(march20, 10, 59, 17), At(march20, 23, 8, 11)},
        // The sunset falls on the next UTC day.
        {"New York, July", kNewYork, 2026y / July / 4, At(2026y / July / 4, 9, 30, 16),
         At(2026y / July / 5, 0, 30, 28)},
        // East of Greenwich the sunrise falls on the UTC day before.
        {"Sydney, summer", kSydney, 2026y / January / 15, At(2026y / January / 14, 18, 59, 28),
         At(2026y / January / 15, 9, 9, 0)},
        {"Quito, the equator", kQuito, 2026y / September / 23, At(2026y / September / 23, 11, 2, 56),
         At(2026y / September / 23, 23, 9, 24)},
        {"Tokyo, autumn", kTokyo, 2026y / November / 1, At(2026y / October / 31, 21, 2, 47),
         At(2026y / November / 1, 7, 46, 24)},
        // Beyond the polar circle, where the day's length changes fast.
        {"Tromsø, equinox", kTromso, march20, At(march20, 4, 43, 54), At(march20, 17, 1, 31)},
        {"Tromsø, after the polar night", kTromso, 2026y / February / 1,
         At(2026y / February / 1, 8, 24, 0), At(2026y / February / 1, 13, 32, 34)},
        {"Longyearbyen, April", kLongyearbyen, 2026y / April / 1, At(2026y / April / 1, 3, 14, 29),
         At(2026y / April / 1, 18, 53, 39)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.place);
        const SunDay day = SunDayAround(c.position, NoonAt(c.position, c.day));
        ASSERT_EQ(day.daylight, Daylight::RisesAndSets);
        ASSERT_TRUE(day.sunrise && day.sunset);
        EXPECT_LE(abs(*day.sunrise - c.sunrise), kTolerance)
            << Text(*day.sunrise) << " against " << Text(c.sunrise);
        EXPECT_LE(abs(*day.sunset - c.sunset), kTolerance)
            << Text(*day.sunset) << " against " << Text(c.sunset);

        // Up between them, down outside.
        EXPECT_FALSE(IsSunUp(c.position, *day.sunrise - kTolerance));
        EXPECT_TRUE(IsSunUp(c.position, *day.sunrise + kTolerance));
        EXPECT_TRUE(IsSunUp(c.position, NoonAt(c.position, c.day)));
        EXPECT_TRUE(IsSunUp(c.position, *day.sunset - kTolerance));
        EXPECT_FALSE(IsSunUp(c.position, *day.sunset + kTolerance));
    }
}

TEST(Sun, PolarDaysAndNightsSaySo) {
    struct Case {
        const char* place;
        GeoPosition position;
        sys_days day;
        Daylight daylight;
    };
    const Case cases[] = {
        {"Tromsø, June", kTromso, 2026y / June / 21, Daylight::PolarDay},
        {"Tromsø, December", kTromso, 2026y / December / 21, Daylight::PolarNight},
        {"Longyearbyen, June", kLongyearbyen, 2026y / June / 21, Daylight::PolarDay},
        {"Longyearbyen, December", kLongyearbyen, 2026y / December / 21, Daylight::PolarNight},
        {"McMurdo, June", kMcMurdo, 2026y / June / 21, Daylight::PolarNight},
        {"McMurdo, December", kMcMurdo, 2026y / December / 21, Daylight::PolarDay},
        // The pole itself.
        {"North Pole, June", {90, 0}, 2026y / June / 21, Daylight::PolarDay},
        {"South Pole, June", {-90, 0}, 2026y / June / 21, Daylight::PolarNight},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.place);
        const UtcInstant noon = NoonAt(c.position, c.day);
        const SunDay day = SunDayAround(c.position, noon);
        EXPECT_EQ(day.daylight, c.daylight);
        EXPECT_FALSE(day.sunrise);
        EXPECT_FALSE(day.sunset);
        // Up at midnight in a polar day, down at noon in a polar night.
        const bool up = c.daylight == Daylight::PolarDay;
        EXPECT_EQ(IsSunUp(c.position, noon), up);
        EXPECT_EQ(IsSunUp(c.position, noon + 12h), up);
    }
}

TEST(Sun, TheDayIsTheOneAroundTheNoonGiven) {
    // Any instant of the same morning or afternoon gives the same day.
    const sys_days day = 2026y / June / 21;
    const SunDay atNoon = SunDayAround(kLondon, NoonAt(kLondon, day));
    for (const auto shift : {-5h, -1h, 1h, 5h}) {
        const SunDay shifted = SunDayAround(kLondon, NoonAt(kLondon, day) + shift);
        ASSERT_TRUE(shifted.sunrise && shifted.sunset);
        EXPECT_LE(abs(*shifted.sunrise - *atNoon.sunrise), seconds(1));
        EXPECT_LE(abs(*shifted.sunset - *atNoon.sunset), seconds(1));
    }
    // The next day's sunrise is the next day's.
    const SunDay next = SunDayAround(kLondon, NoonAt(kLondon, day) + 24h);
    EXPECT_GT(*next.sunrise - *atNoon.sunrise, 23h);
}

}  // namespace
}  // namespace horvane
