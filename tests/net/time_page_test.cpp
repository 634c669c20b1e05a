/*
 * Tests the time page reading and arithmetic one function at a time, each from a table of cases
 * checked in a loop. The first table feeds page texts to ReadUtcTimeOfDay and compares the
 * optional time it returns. The second sets TZ through ZoneScope for each row and checks both the
 * UTC instant NearestInstantAt picks and how that instant reads on the local clock. The third
 * checks that TrueTimeOnPage estimates the true time from the shown second and the round trip
 * alone.
 */
#include "net/time_page.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <ctime>
#include <optional>
#include <ostream>
#include <string>

#include "utc_text.h"

namespace horvane {

// Readable failures: "03:48:10" instead of the object's bytes.
void PrintTo(const TimeOfDay& t, std::ostream* os) {
    *os << TimeText(t, TimeStyle::Hours24);
}

namespace {

// One row of the page-reading table; `utc` is nullopt where no time may be read from the page.
struct PageCase {
    const char* name;
    std::string page;
    std::optional<TimeOfDay> utc;
};

TEST(TimePage, ReadsTheTimeTwelveCharactersAfterTheFirstBR) {
    // Rows expecting nullopt check that a missing or lowercase marker, a page cut short or an
    // out-of-range field yields no time at all rather than a guess.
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
        // Comparing optionals means a time read where none was expected fails too; the PrintTo
        // above makes such a TimeOfDay print as text, and the row's name tells which one failed.
        EXPECT_EQ(ReadUtcTimeOfDay(c.page), c.utc) << c.name;
    }
}

using namespace std::chrono;
using namespace std::chrono_literals;

// `fraction` adds microseconds below the second: Utc(2026, 12, 13, 23, 59, 59, 999999us) is one
// microsecond before midnight of the 14th.
UtcInstant Utc(int y, unsigned mo, unsigned d, int h, int mi, int s, microseconds fraction = 0us) {
    return sys_days{year{y} / month{mo} / day{d}} + hours{h} + minutes{mi} + seconds{s} + fraction;
}

// The instant as local time in the zone TZ names: "2026-03-29 03:00:04 CEST".
std::string LocalText(UtcInstant instant) {
    // The cast brings the instant to system_clock's own duration, the type to_time_t takes.
    const std::time_t t = system_clock::to_time_t(time_point_cast<system_clock::duration>(instant));
    std::tm local{};
    // localtime_r uses the zone TZ names, so this only gives the intended text inside a ZoneScope.
    localtime_r(&t, &local);
    char text[64];
    // "%F %T %Z" gives "YYYY-MM-DD HH:MM:SS ZONE", which fits in 64 bytes.
    std::strftime(text, sizeof text, "%F %T %Z", &local);
    return text;
}

// Sets TZ for one test and puts the old value back.
class ZoneScope {
  public:
    explicit ZoneScope(const char* zone) {
        // The old value is copied into a string, since setenv may reuse the memory getenv pointed
        // at.
        if (const char* old = std::getenv("TZ")) saved_ = old;
        setenv("TZ", zone, 1);
        // tzset makes the C library reread TZ; localtime_r need not do so itself and could keep
        // the previous zone.
        tzset();
    }
    ~ZoneScope() {
        // A TZ that was unset before is unset again rather than left empty, so later tests see the
        // environment as it was.
        if (saved_) {
            setenv("TZ", saved_->c_str(), 1);
        } else {
            unsetenv("TZ");
        }
        tzset();
    }

  private:
    std::optional<std::string> saved_;
};

TEST(TimePage, NearestInstantKeepsTheRightDateAcrossMidnightAndSummerTimeChanges) {
    struct Case {
        const char* name;
        const char* zone;
        UtcInstant pc;
        TimeOfDay page;
        UtcInstant nearest;
        // The expected strftime text in the row's zone, checking the local date and the zone's
        // abbreviation as well as the hour.
        const char* local;  // the nearest instant on the PC's local clock
    };
    // Worked row: a PC at 23:59:52 on the 13th and a page showing 00:00:05 give the 14th, 13 s
    // ahead, not the 13th, almost a day back; for "twelve hours later counts" both candidates lie
    // exactly 12 h from noon and the later one is expected.
    const Case cases[] = {
        {"PC just before midnight, page just after", "UTC", Utc(2026, 12, 13, 23, 59, 52),
         {0, 0, 5}, Utc(2026, 12, 14, 0, 0, 5), "2026-12-14 00:00:05 UTC"},
        {"PC just after midnight, page just before", "UTC", Utc(2026, 12, 14, 0, 0, 3),
         {23, 59, 58}, Utc(2026, 12, 13, 23, 59, 58), "2026-12-13 23:59:58 UTC"},
        // Local midnight lies elsewhere than UTC midnight; only UTC counts.
        {"local midnight in Berlin", "Europe/Berlin", Utc(2026, 12, 13, 22, 59, 55), {23, 0, 2},
         Utc(2026, 12, 13, 23, 0, 2), "2026-12-14 00:00:02 CET"},
        // 03:48:10 UTC on a New York PC at 22:48 local: 22:48:10, the PC's own date.
        {"page time in the evening before, New York", "America/New_York",
         Utc(2009, 11, 14, 3, 48, 0), {3, 48, 10}, Utc(2009, 11, 14, 3, 48, 10),
         "2009-11-13 22:48:10 EST"},
        // 23:30 UTC an hour east of UTC: 00:30 on the next local day.
        {"page time past local midnight, Berlin", "Europe/Berlin", Utc(2009, 11, 30, 23, 29, 50),
         {23, 30, 0}, Utc(2009, 11, 30, 23, 30, 0), "2009-12-01 00:30:00 CET"},
        {"Berlin, the hour skipped in spring", "Europe/Berlin", Utc(2026, 3, 29, 0, 59, 55),
         {1, 0, 4}, Utc(2026, 3, 29, 1, 0, 4), "2026-03-29 03:00:04 CEST"},
        {"Berlin, the hour repeated in autumn", "Europe/Berlin", Utc(2026, 10, 25, 0, 59, 58),
         {1, 0, 6}, Utc(2026, 10, 25, 1, 0, 6), "2026-10-25 02:00:06 CET"},
        {"Berlin, back into the first of the repeated hours", "Europe/Berlin",
         Utc(2026, 10, 25, 1, 0, 2), {0, 59, 57}, Utc(2026, 10, 25, 0, 59, 57),
         "2026-10-25 02:59:57 CEST"},
        {"New York, the hour skipped in spring", "America/New_York", Utc(2026, 3, 8, 6, 59, 57),
         {7, 0, 2}, Utc(2026, 3, 8, 7, 0, 2), "2026-03-08 03:00:02 EDT"},
        {"New York, the hour repeated in autumn", "America/New_York", Utc(2026, 11, 1, 5, 59, 59),
         {6, 0, 3}, Utc(2026, 11, 1, 6, 0, 3), "2026-11-01 01:00:03 EST"},
        {"twelve hours later counts", "UTC", Utc(2026, 12, 13, 12, 0, 0), {0, 0, 0},
         Utc(2026, 12, 14, 0, 0, 0), "2026-12-14 00:00:00 UTC"},
        {"just under twelve hours earlier", "UTC", Utc(2026, 12, 13, 12, 0, 0), {0, 0, 1},
         Utc(2026, 12, 13, 0, 0, 1), "2026-12-13 00:00:01 UTC"},
        {"PC between seconds", "UTC", Utc(2026, 12, 13, 23, 59, 59, 999999us), {0, 0, 0},
         Utc(2026, 12, 14, 0, 0, 0), "2026-12-14 00:00:00 UTC"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The zone is set for this row only and restored when the iteration ends.
        const ZoneScope zone(c.zone);
        const UtcInstant nearest = NearestInstantAt(c.page, c.pc);
        // Instants are compared as text so a failure prints a readable time.
        EXPECT_EQ(test_support::UtcText(nearest), test_support::UtcText(c.nearest));
        EXPECT_EQ(LocalText(nearest), c.local);
    }
}

TEST(TimePage, TheTrueTimeIsTheMiddleOfTheShownSecondPlusHalfTheRoundTrip) {
    struct Case {
        const char* name;
        TimeOfDay page;
        UtcInstant pc;
        microseconds roundTrip;
        UtcInstant trueNow;
    };
    const UtcInstant noon = Utc(2026, 12, 13, 12, 0, 0);
    // Worked row: the page shows 12:00:00, whose middle is 12:00:00.5; half of a 2 s round trip
    // adds 1 s, giving 12:00:01.5 whatever the PC reads. Across midnight, a PC at 00:00:00.2 on
    // the 14th and a page showing 23:59:59 give 23:59:59.5 on the 13th.
    const Case cases[] = {
        {"the PC in the middle", {12, 0, 0}, noon + 500ms, 0us, noon + 500ms},
        {"the PC ten seconds fast", {12, 0, 0}, noon + 10500ms, 0us, noon + 500ms},
        {"the PC ten seconds slow", {12, 0, 10}, noon + 500ms, 0us, noon + 10500ms},
        // A slow answer is older: the true time has moved on by half the trip.
        {"two second round trip", {12, 0, 0}, noon + 3500ms, 2s, noon + 1500ms},
        {"a day's date at midnight",
         {0, 0, 5},
         Utc(2026, 12, 13, 23, 59, 57),
         0us,
         Utc(2026, 12, 14, 0, 0, 5, 500000us)},
        {"across midnight",
         {23, 59, 59},
         Utc(2026, 12, 14, 0, 0, 0, 200000us),
         0us,
         Utc(2026, 12, 13, 23, 59, 59, 500000us)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(test_support::UtcText(TrueTimeOnPage(c.page, c.pc, c.roundTrip)),
                  test_support::UtcText(c.trueNow));
    }
}

}  // namespace
}  // namespace horvane
