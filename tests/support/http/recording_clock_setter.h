#pragma once
// A ClockSetter for tests: records every instant it is asked to set and
// never touches the machine's clock. Give it a refusal to act like a PC where
// the program lacks the right to change the time.

#include <string>
#include <vector>

#include "platform/clock_setter.h"

namespace horvane::test_support {

class RecordingClockSetter final : public ClockSetter {
  public:
    void changeClockTo(UtcInstant instant, Outcome outcome) override {
        calls.push_back(instant);
        outcome(refusal.empty(), refusal);
    }

    std::vector<UtcInstant> calls;
    std::string refusal;  // non-empty: every call fails with this reason
};

}  // namespace horvane::test_support
