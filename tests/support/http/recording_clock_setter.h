#pragma once
// A ClockSetter for tests: records every time of day it is asked to set and
// never touches the machine's clock. Give it a refusal to act like a PC where
// the program lacks the right to change the time.

#include <string>
#include <vector>

#include "platform/clock_setter.h"

namespace horvane::test_support {

class RecordingClockSetter final : public ClockSetter {
  public:
    bool ChangeLocalTimeOfDay(const TimeOfDay& time, std::string* error) override {
        calls.push_back(time);
        if (refusal.empty()) return true;
        if (error != nullptr) *error = refusal;
        return false;
    }

    std::vector<TimeOfDay> calls;
    std::string refusal;  // non-empty: every call fails with this reason
};

}  // namespace horvane::test_support
