#pragma once
// The last answer about the time page, what came of it and how the system
// keeps the clock: what the clock tells at a glance of its last check. Kept
// in memory only.

#include <QUrl>
#include <chrono>
#include <optional>

#include "net/time_check_result.h"
#include "platform/time_sync.h"
#include "platform/utc_instant.h"

namespace horvane {

struct LastTimeCheck {
    UtcInstant answeredAt;  // the PC's clock when the answer came
    QUrl page;
    // The PC's clock minus the true time the page gave; none when the page
    // could not be read.
    std::optional<std::chrono::microseconds> difference;
    TimeCheckResult result;
    // How the system kept the clock when last read: before the check, or
    // later, when the menu was opened.
    TimeSyncStatus sync;
};

}  // namespace horvane
