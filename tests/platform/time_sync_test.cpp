// When the system keeps the time itself.
#include "platform/time_sync.h"

#include <gtest/gtest.h>

namespace horvane {
namespace {

TEST(TimeSyncStatus, TheSystemKeepsTheTimeOnlyWhenOnAndSynchronised) {
    // Only this case passes: the service answered, NTP is on and the clock is synchronised; each
    // line below changes one of the three.
    EXPECT_TRUE((TimeSyncStatus{TimeService::Answered, true, true}.systemKeepsTime()));
    EXPECT_FALSE((TimeSyncStatus{TimeService::Answered, true, false}.systemKeepsTime()));
    EXPECT_FALSE((TimeSyncStatus{TimeService::Answered, false, true}.systemKeepsTime()));
    EXPECT_FALSE((TimeSyncStatus{TimeService::Unreadable, true, true}.systemKeepsTime()));
    // A default-built status keeps no time either.
    EXPECT_FALSE(TimeSyncStatus{}.systemKeepsTime());
}

}  // namespace
}  // namespace horvane
