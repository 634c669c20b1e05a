#include "net/time_page.h"

#include <gtest/gtest.h>

#include <optional>
#include <ostream>
#include <string>

namespace horvane {

// Readable failures: "03:48:10" instead of the object's bytes.
void PrintTo(const TimeOfDay& t, std::ostream* os) {
    *os << FormatTime(TimeSerial(t.hour, t.minute, t.second), "hh:nn:ss");
}

namespace {

struct PageCase {
    const char* name;
    std::string page;
    std::optional<TimeOfDay> utc;
};

TEST(TimePage, ReadsTheTimeTwelveCharactersAfterTheFirstBR) {
    const PageCase cases[] = {
        // "BR" at position 5, the time at positions 17 to 24.
        {"example", "<pr>BR>Nov. 14, 03:48:10 UTC\tUniversal Time", TimeOfDay{3, 48, 10}},
        {"page ends with the time", "<BR>Nov. 14, 23:59:59", TimeOfDay{23, 59, 59}},
        {"first BR wins", "<BR>Nov. 14, 03:48:10 UTC<BR>Nov. 14, 09:00:00", TimeOfDay{3, 48, 10}},
        {"lowercase br is not the marker", "<br>Nov. 14, 01:01:01<BR>Nov. 14, 02:02:02",
         TimeOfDay{2, 2, 2}},
        // One byte per character: a non-ASCII byte before the time does not shift it.
        {"Windows-1252 byte", "<BR>N\xF6v. 14, 03:48:10", TimeOfDay{3, 48, 10}},
        {"no BR at all", "<br>Nov. 14, 03:48:10", std::nullopt},
        // Without the marker the text at position 12 must not be taken for the time.
        {"time at position 12 without BR", "<html><pre>03:48:10</pre>", std::nullopt},
        {"page cut inside the time", "<BR>Nov. 14, 03:48", std::nullopt},
        {"BR at the very end", "<html>BR", std::nullopt},
        {"empty page", "", std::nullopt},
        {"a date where the time should be", "<BR>Nov. 14, 11/14/09 UTC", std::nullopt},
        {"text where the time should be", "<BR>Nov. 14, Unavailable", std::nullopt},
        {"hour out of range", "<BR>Nov. 14, 24:00:00", std::nullopt},
        {"minute out of range", "<BR>Nov. 14, 23:60:00", std::nullopt},
    };
    for (const PageCase& c : cases) {
        EXPECT_EQ(ReadUtcTimeOfDay(c.page), c.utc) << c.name;
    }
}

TEST(TimePage, LocalTimeOfDayWrapsAroundMidnight) {
    struct Case {
        TimeOfDay utc;
        int bias;
        TimeOfDay local;
    };
    const Case cases[] = {
        {{3, 48, 10}, 300, {22, 48, 10}},                                  // back over midnight
        {{23, 30, 0}, -60, {0, 30, 0}},                                    // forward over midnight
        {{12, 0, 0}, 0, {12, 0, 0}},      {{5, 0, 0}, -330, {10, 30, 0}},  // half-hour zone
        {{0, 0, 0}, 1440, {0, 0, 0}},                                      // a whole day drops out
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ToLocalTimeOfDay(c.utc, c.bias), c.local) << "bias " << c.bias;
    }
}

}  // namespace
}  // namespace horvane
