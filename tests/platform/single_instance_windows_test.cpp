// The single-instance lock on Windows: a named mutex, held by one guard of
// all processes of the user's session until its holder ends.
#include <QProcess>

#include <gtest/gtest.h>

#include <memory>

#include "platform/single_instance.h"
#include "tests/support/wait_limit.h"

#ifndef INSTANCE_PROBE
#error "INSTANCE_PROBE must name the helper program"
#endif

namespace horvane {
namespace {

TEST(SingleInstanceWindows, OnlyTheFirstGuardWinsUntilItIsGone) {
    auto first = std::make_unique<SingleInstanceGuard>("HorvaneTest");
    SingleInstanceGuard second("HorvaneTest");
    EXPECT_TRUE(first->tryAcquire());
    EXPECT_FALSE(second.tryAcquire());
    EXPECT_TRUE(first->tryAcquire());  // asking again keeps the lock
    EXPECT_TRUE(first->problem().isEmpty());
    first.reset();
    EXPECT_TRUE(second.tryAcquire());
}

TEST(SingleInstanceWindows, AnotherProcessHoldsTheLockUntilItEndsHoweverItEnds) {
    QProcess holder;
    holder.start(INSTANCE_PROBE, {"HorvaneTest", "60000"});
    ASSERT_TRUE(holder.waitForReadyRead(test_support::kWaitMs)) << "the holder said nothing";
    EXPECT_EQ(holder.readAll().trimmed(), "won");

    SingleInstanceGuard meanwhile("HorvaneTest");
    EXPECT_FALSE(meanwhile.tryAcquire());
    holder.kill();  // TerminateProcess: no destructor runs
    ASSERT_TRUE(holder.waitForFinished(test_support::kWaitMs)) << "the holder did not end";
    SingleInstanceGuard after("HorvaneTest");
    EXPECT_TRUE(after.tryAcquire());

    QProcess late;
    late.start(INSTANCE_PROBE, {"HorvaneTest", "0"});
    ASSERT_TRUE(late.waitForFinished(test_support::kWaitMs)) << "the late probe did not end";
    EXPECT_EQ(late.readAll().trimmed(), "lost");
}

}  // namespace
}  // namespace horvane
