#pragma once
// The last time check: the time it found and where from, how far the PC's
// clock was from it, what came of it, how the system keeps the clock and how
// the update check fared. What the clock tells at a glance of its last
// check; kept in memory only.

#include <QUrl>
#include <chrono>
#include <optional>

#include "net/clock_decision.h"
#include "net/time_check_result.h"
#include "net/update_check.h"
#include "platform/time_sync.h"
#include "platform/utc_instant.h"

namespace horvane {

struct LastTimeCheck {
    UtcInstant answeredAt;  // the PC's clock when the check came to its end
    QUrl page;              // the time page, when the check asked one
    TimeFinding finding;
    // The PC's clock minus the true time; none when no time was found.
    std::optional<std::chrono::microseconds> difference;
    TimeCheckResult result;
    // How the system kept the clock when last read: before the check, or
    // later, when the menu was opened.
    TimeSyncStatus sync;
    UpdateProblem update = UpdateProblem::None;
};

}  // namespace horvane
