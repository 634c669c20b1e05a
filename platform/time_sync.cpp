/*
 * Chooses the time check's action from the clock's error and the system's synchronisation.
 */
#include "platform/time_sync.h"

namespace horvane {

TimeCheckDecision DecideTimeCheck(bool clockIsOff, const TimeSyncStatus& sync) {
    const bool synchronising = sync.service == TimeService::Answered && sync.ntp;
    if (!clockIsOff) {
        return {
            sync.systemKeepsTime() ? TimeCheckAction::RightKeptBySystem : TimeCheckAction::Right,
            {}};
    }
    // An off clock is set unless the service synchronises it, in which case it is refused.
    if (!synchronising) return {TimeCheckAction::SetClock, {}};
    return {TimeCheckAction::Refuse,
            std::string(sync.ntpSynchronized ? kKeptButDiffersReason : kNotSynchronisedReason)};
}

}  // namespace horvane
