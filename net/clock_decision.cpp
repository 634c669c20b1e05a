#include "net/clock_decision.h"

#include <algorithm>

namespace horvane {

using namespace std::chrono;

TimeFinding FindTime(const SourceAnswer& ntp, const SourceAnswer& date) {
    TimeFinding finding;
    finding.asked = TimeSourceKind::Ntp;
    if (ntp.reading) {
        finding.reading = ntp.reading;
        if (!date.reading) {
            finding.confirmation = Confirmation::Unconfirmed;
            return finding;
        }
        const TimeReading::Steady now = std::max(ntp.reading->at, date.reading->at);
        const microseconds apart =
            abs(ntp.reading->trueTimeAt(now) - date.reading->trueTimeAt(now));
        finding.confirmationAuthenticated = date.reading->authenticated;
        if (apart <= kWholeSecond + date.reading->roundTrip) {
            finding.confirmation = Confirmation::Confirmed;
        } else {
            finding.confirmation = Confirmation::Contradicted;
            finding.reason = kSourcesDisagreeReason;
        }
        return finding;
    }
    if (ntp.why == NoReading::Disagree) {
        // Servers that contradict one another are no case for the Date sites
        // alone: something is wrong that the user should see.
        finding.why = NoTime::NtpServersDisagree;
        finding.reason = ntp.reason;
        return finding;
    }
    if (date.reading) {
        finding.reading = date.reading;
        return finding;
    }
    finding.why = date.why == NoReading::Disagree ? NoTime::DateSitesDisagree : NoTime::NoAnswer;
    finding.reason =
        "no time from NTP (" + ntp.reason + ") nor from the Date sites (" + date.reason + ")";
    return finding;
}

TimeFinding FindTimeOnPage(const SourceAnswer& page) {
    TimeFinding finding;
    finding.asked = TimeSourceKind::TimePage;
    finding.reading = page.reading;
    finding.reason = page.reason;
    return finding;
}

ClockDecision DecideClock(const TimeFinding& finding, microseconds pcMinusTrue,
                          const TimeSyncStatus& sync, bool changePending) {
    if (!finding.reading) return {ClockAction::LeaveOff, finding.reason};
    if (finding.confirmation == Confirmation::Contradicted) {
        return {ClockAction::LeaveOff, std::string(kSourcesDisagreeReason)};
    }
    const TimeReading& reading = *finding.reading;
    // A time page shows whole seconds, made somewhere within the round trip;
    // the other sources say how precise they are.
    const microseconds rightWithin = reading.source == TimeSourceKind::TimePage
                                         ? kWholeSecond + reading.roundTrip / 2
                                         : kRightWithin + reading.precision;
    if (abs(pcMinusTrue) <= rightWithin) return {ClockAction::LeaveRight, {}};
    if (finding.confirmation == Confirmation::Unconfirmed) {
        return {ClockAction::LeaveOff, std::string(kUnconfirmedReason)};
    }
    if (reading.source == TimeSourceKind::TimePage &&
        reading.roundTrip > kLongestTimePageRoundTrip) {
        return {ClockAction::LeaveOff, std::string(kTooImpreciseReason)};
    }
    if (sync.service == TimeService::Answered && sync.ntp) {
        // The service refuses to set the time while its synchronisation is
        // on, and switching that off is not ours to do.
        return {ClockAction::LeaveOff,
                std::string(sync.ntpSynchronized ? kKeptButDiffersReason : kNotSynchronisedReason)};
    }
    if (changePending) return {ClockAction::LeaveOff, std::string(kChangePendingReason)};
    return {ClockAction::Set, {}};
}

}  // namespace horvane
