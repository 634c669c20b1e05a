/*
 * Checks TerminationSignals. While it lives, SIGTERM, SIGINT and SIGHUP do not end the process;
 * each arrives as received(number) on the event loop, after the handler has returned. When the
 * watcher is destroyed, the handlers that stood before it come back. After ignoreFurtherSignals,
 * the three signals are ignored, even once the watcher is gone. The fixture builds a
 * QCoreApplication so the tests can run its event loop.
 */
#include "platform/termination_signals.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <csignal>
#include <vector>

namespace horvane {
namespace {

// Runs the event loop until `received` holds something or a second passes.
void WaitFor(const std::vector<int>& received) {
    // The one-second limit makes a signal that never arrives fail the test instead of hanging it.
    QElapsedTimer timer;
    timer.start();
    while (received.empty() && timer.elapsed() < 1000) QCoreApplication::processEvents();
}

class TerminationSignalsTest : public ::testing::Test {
  protected:
    // argc_ and argv_ are declared before app_ so they are built first. QCoreApplication requires
    // them to stay valid for as long as it exists.
    int argc_ = 1;
    char name_[32] = "termination_signals_test";
    char* argv_[2] = {name_, nullptr};
    QCoreApplication app_{argc_, argv_};
};

TEST_F(TerminationSignalsTest, EachSignalArrivesOnTheEventLoopInsteadOfEndingTheProcess) {
    // A fresh watcher for each signal checks that every one of the three is caught on its own.
    for (const int signalNumber : {SIGTERM, SIGINT, SIGHUP}) {
        TerminationSignals watcher;
        ASSERT_TRUE(watcher.isWatching());
        std::vector<int> received;
        QObject::connect(&watcher, &TerminationSignals::received,
                         [&received](int number) { received.push_back(number); });
        ASSERT_EQ(std::raise(signalNumber), 0);
        // raise returns only after the handler has run, so an empty list here shows the delivery
        // was put off to the event loop.
        EXPECT_TRUE(received.empty()) << "delivered inside the handler";
        WaitFor(received);
        EXPECT_EQ(received, std::vector<int>{signalNumber});
    }
}

TEST_F(TerminationSignalsTest, ThePreviousHandlersComeBackAfterwards) {
    struct sigaction ignore {};
    ignore.sa_handler = SIG_IGN;
    struct sigaction saved {};
    // SIGHUP is first set to ignore, and the handler it had is saved. The watcher lives and dies
    // in between, and restoring saved then reports what stood at that moment.
    ASSERT_EQ(sigaction(SIGHUP, &ignore, &saved), 0);
    { TerminationSignals watcher; }
    struct sigaction now {};
    sigaction(SIGHUP, &saved, &now);
    EXPECT_EQ(now.sa_handler, SIG_IGN);
}

TEST_F(TerminationSignalsTest, OnceIgnoredTheSignalsEndNothingEvenAfterTheWatcherIsGone) {
    // The handlers in place before the test are saved so they can be put back at the end.
    struct sigaction saved[3] {};
    const int numbers[3] = {SIGTERM, SIGINT, SIGHUP};
    for (int i = 0; i < 3; ++i) ASSERT_EQ(sigaction(numbers[i], nullptr, &saved[i]), 0);
    {
        TerminationSignals watcher;
        std::vector<int> received;
        QObject::connect(&watcher, &TerminationSignals::received,
                         [&received](int number) { received.push_back(number); });
        watcher.ignoreFurtherSignals();
        for (const int number : numbers) ASSERT_EQ(std::raise(number), 0);
        WaitFor(received);
        EXPECT_TRUE(received.empty());
    }
    // Still here: the default action would have ended this process.
    for (const int number : numbers) ASSERT_EQ(std::raise(number), 0);
    // Putting back each saved handler also reports the one in place, which must still be SIG_IGN.
    for (int i = 0; i < 3; ++i) {
        struct sigaction now {};
        sigaction(numbers[i], &saved[i], &now);
        EXPECT_EQ(now.sa_handler, SIG_IGN);
    }
}

}  // namespace
}  // namespace horvane
