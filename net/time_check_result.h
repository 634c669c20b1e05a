#pragma once
// What a time check found, as the time check reports it to whoever shows it.

#include <string>

namespace horvane {

enum class TimeCheckOutcome {
    ClockRight,  // the PC's clock agreed with the time found; nothing was set
    ClockSet,    // the PC's clock was off and has been set
    Failed,      // no time was found, or the clock was off and left alone
};

struct TimeCheckResult {
    TimeCheckOutcome outcome = TimeCheckOutcome::Failed;
    // Why the check failed, in English for the error output; empty otherwise.
    std::string reason;

    bool succeeded() const { return outcome != TimeCheckOutcome::Failed; }
};

}  // namespace horvane
