// What a time check does, given the clock it found and how the system keeps it.
#include "platform/time_sync.h"

#include <gtest/gtest.h>

namespace horvane {
namespace {

using enum TimeCheckAction;

TEST(DecideTimeCheck, EveryStateOfTheSystemsSynchronisation) {
    const TimeSyncStatus absent{TimeService::Absent};
    const TimeSyncStatus unreadable{TimeService::Unreadable};
    const TimeSyncStatus off{TimeService::Answered, false, true, false};
    const TimeSyncStatus cannot{TimeService::Answered, false, false, false};
    const TimeSyncStatus notSynchronised{TimeService::Answered, true, true, false};
    const TimeSyncStatus keeps{TimeService::Answered, true, true, true};
    struct Case {
        const char* name;
        bool clockIsOff;
        TimeSyncStatus sync;
        TimeCheckDecision decision;
    };
    const Case cases[] = {
        {"right, no service", false, absent, {Right, ""}},
        {"right, unreadable service", false, unreadable, {Right, ""}},
        {"right, synchronisation off", false, off, {Right, ""}},
        {"right, on but not synchronised", false, notSynchronised, {Right, ""}},
        {"right, kept by the system", false, keeps, {RightKeptBySystem, ""}},
        {"off, no service: set as always", true, absent, {SetClock, ""}},
        {"off, unreadable service: set as always", true, unreadable, {SetClock, ""}},
        {"off, synchronisation off", true, off, {SetClock, ""}},
        {"off, no way to synchronise", true, cannot, {SetClock, ""}},
        {"off, on but not synchronised",
         true,
         notSynchronised,
         {Refuse, "automatic time synchronisation is on but not synchronised"}},
        {"off, yet kept by the system", true, keeps, {Refuse, std::string(kKeptButDiffersReason)}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(DecideTimeCheck(c.clockIsOff, c.sync), c.decision) << c.name;
    }
}

TEST(TimeSyncStatus, TheSystemKeepsTheTimeOnlyWhenOnAndSynchronised) {
    EXPECT_TRUE((TimeSyncStatus{TimeService::Answered, true, true, true}.systemKeepsTime()));
    EXPECT_FALSE((TimeSyncStatus{TimeService::Answered, true, true, false}.systemKeepsTime()));
    EXPECT_FALSE((TimeSyncStatus{TimeService::Answered, false, true, true}.systemKeepsTime()));
    EXPECT_FALSE((TimeSyncStatus{TimeService::Unreadable, true, true, true}.systemKeepsTime()));
    EXPECT_FALSE(TimeSyncStatus{}.systemKeepsTime());
}

}  // namespace
}  // namespace horvane
