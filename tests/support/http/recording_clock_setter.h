#pragma once
// A ClockSetter for tests: records every instant it is asked to set, and the
// real time when it was asked, and never touches the machine's clock. Give it
// a refusal to act like a PC where the program lacks the right to change the
// time, or let it hold its answer as a time service waiting for a password.

#include <chrono>
#include <string>
#include <vector>

#include "platform/clock_setter.h"

namespace horvane::test_support {

class RecordingClockSetter final : public ClockSetter {
  public:
    void changeClockTo(UtcInstant instant, Outcome outcome) override {
        calls.push_back(instant);
        realTimes.push_back(std::chrono::time_point_cast<std::chrono::microseconds>(
            std::chrono::system_clock::now()));
        if (hold) {
            held.push_back(std::move(outcome));
            return;
        }
        outcome(refusal.empty(), refusal);
    }
    // Answers the changes held so far.
    void Release() {
        std::vector<Outcome> waiting = std::move(held);
        held.clear();
        for (Outcome& outcome : waiting) outcome(refusal.empty(), refusal);
    }

    std::vector<UtcInstant> calls;
    std::vector<UtcInstant> realTimes;  // the real clock at each call
    std::string refusal;                // non-empty: every call fails with this reason
    bool hold = false;                  // answers wait for Release()
    std::vector<Outcome> held;
};

}  // namespace horvane::test_support
