// Which time a check goes by, and what it does about the PC's clock.
#include "net/clock_decision.h"

#include <gtest/gtest.h>

namespace horvane::clock_decision_tests {
namespace {

using namespace std::chrono;
using enum ClockAction;

constexpr UtcInstant kTrue = sys_days{2026y / March / 5} + 12h;
constexpr TimeReading::Steady kAt{seconds{5000}};

// Builds a reading taken exactly at kAt, `off` from the true time.
TimeReading Reading(TimeSourceKind source, milliseconds off, milliseconds precision,
                    milliseconds roundTrip, bool authenticated) {
    TimeReading r;
    r.source = source;
    r.at = kAt;
    r.trueTime = kTrue + off;
    r.precision = precision;
    r.roundTrip = roundTrip;
    r.authenticated = authenticated;
    return r;
}
SourceAnswer Ntp(milliseconds off = 0ms) {
    // NTP readings here are never authenticated, with a 3 ms precision and a 6 ms round trip.
    return {Reading(TimeSourceKind::Ntp, off, 3ms, 6ms, false), {}, {}};
}
SourceAnswer Date(milliseconds off = 0ms, milliseconds roundTrip = 80ms, bool https = true) {
    // Date-site readings have a 40 ms precision, and they are authenticated exactly when fetched
    // over HTTPS.
    return {Reading(TimeSourceKind::DateSites, off, 40ms, roundTrip, https), {}, {}};
}
SourceAnswer None(NoReading why = NoReading::NoAnswer, std::string reason = "no answer") {
    // No reading, only the kind of failure and the reason text that FindTime passes on.
    return {std::nullopt, why, std::move(reason)};
}

TEST(FindTime, NtpConfirmedByTheDateSitesOrTheDateSitesAlone) {
    struct Case {
        const char* name;
        SourceAnswer ntp;
        SourceAnswer date;
        std::optional<TimeSourceKind> source;  // the reading's, none: no reading
        Confirmation confirmation;
        bool authenticatedConfirmation;
    };
    // The Date sites confirm NTP within one second plus their round trip: 1000 + 80 = 1080 ms is
    // confirmed, while 1081 ms contradicts. If NTP is silent, the Date sites stand alone with no
    // confirmation needed. If the NTP servers disagree, no time is taken at all, even though a
    // Date site answered.
    const Case cases[] = {
        {"agree", Ntp(), Date(), TimeSourceKind::Ntp, Confirmation::Confirmed, true},
        {"agree over plain HTTP", Ntp(), Date(0ms, 80ms, false), TimeSourceKind::Ntp,
         Confirmation::Confirmed, false},
        {"a second plus the round trip apart", Ntp(1080ms), Date(), TimeSourceKind::Ntp,
         Confirmation::Confirmed, true},
        {"just beyond", Ntp(1081ms), Date(), TimeSourceKind::Ntp, Confirmation::Contradicted, true},
        {"a day apart", Ntp(), Date(-hours{24}), TimeSourceKind::Ntp, Confirmation::Contradicted,
         true},
        {"no Date site answered", Ntp(), None(), TimeSourceKind::Ntp, Confirmation::Unconfirmed,
         false},
        {"NTP silent: the Date sites alone", None(), Date(), TimeSourceKind::DateSites,
         Confirmation::NotNeeded, false},
        {"NTP servers disagree: no time", None(NoReading::Disagree, "the NTP servers disagree"),
         Date(), std::nullopt, Confirmation::NotNeeded, false},
        {"nothing at all", None(), None(), std::nullopt, Confirmation::NotNeeded, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const TimeFinding finding = FindTime(c.ntp, c.date);
        // Every case here reports NTP as the source asked first, whichever reading was finally
        // used.
        EXPECT_EQ(finding.asked, TimeSourceKind::Ntp);
        ASSERT_EQ(finding.reading.has_value(), c.source.has_value());
        if (c.source) {
            EXPECT_EQ(finding.reading->source, *c.source);
        }
        EXPECT_EQ(finding.confirmation, c.confirmation);
        // Authentication follows the confirming Date answer, so it is false when there was no
        // confirmation or the answer came over plain HTTP.
        EXPECT_EQ(finding.confirmationAuthenticated, c.authenticatedConfirmation);
    }
    const TimeFinding disagreeing =
        FindTime(None(NoReading::Disagree, "the NTP servers disagree"), Date());
    EXPECT_EQ(disagreeing.why, NoTime::NtpServersDisagree);
    EXPECT_EQ(disagreeing.reason, "the NTP servers disagree");
    EXPECT_EQ(FindTime(None(), None(NoReading::Disagree, "the Date sites disagree")).why,
              NoTime::DateSitesDisagree);
    EXPECT_EQ(FindTime(None(), None()).why, NoTime::NoAnswer);
    // When both sources fail, the reason combines both reasons, NTP's first.
    EXPECT_EQ(FindTime(None(NoReading::NoAnswer, "no NTP server answered"),
                       None(NoReading::NoAnswer, "no Date site answered"))
                  .reason,
              "no time from NTP (no NTP server answered) nor from the Date sites (no Date site "
              "answered)");
}

TEST(DecideClock, RightSetOrLeftAloneWithTheReason) {
    // A default TimeSyncStatus has no service. The decisions below show how each answered state of
    // its two flags changes the outcome.
    const TimeSyncStatus noService{};
    const TimeSyncStatus off{TimeService::Answered, false, false};
    const TimeSyncStatus notSynchronised{TimeService::Answered, true, false};
    const TimeSyncStatus keeps{TimeService::Answered, true, true};
    const TimeSyncStatus unreadable{TimeService::Unreadable};
    const TimeFinding confirmed = FindTime(Ntp(), Date());
    const TimeFinding unconfirmed = FindTime(Ntp(), None());
    const TimeFinding contradicted = FindTime(Ntp(), Date(30s));
    const TimeFinding dateAlone = FindTime(None(), Date());
    const TimeFinding nothing = FindTime(None(), None());
    // A time page reading is given a precision of 500 ms plus half its round trip. page(0ms) is
    // therefore 500 ms, and page(12s) is 6.5 s.
    const auto page = [](milliseconds roundTrip) {
        return FindTimeOnPage(
            {Reading(TimeSourceKind::TimePage, 0ms, 500ms + roundTrip / 2, roundTrip, false),
             {},
             {}});
    };
    struct Case {
        const char* name;
        TimeFinding finding;
        microseconds pcMinusTrue;
        TimeSyncStatus sync;
        bool pending;
        ClockDecision decision;
    };
    const std::string none;
    // Worked edges. The confirmed NTP reading (3 ms precision) is right up to 103 ms either way
    // and is set at 104 ms. The Date sites alone (40 ms) are right up to 140 ms. A page with no
    // round trip is right at 1 s and set at 1001 ms. With a 12 s round trip, −7 s is still right,
    // being 1 s plus 6 s. Unconfirmed, contradicted, pending or system-kept findings leave an off
    // clock alone, each with its own reason.
    const Case cases[] = {
        {"NTP confirmed, right", confirmed, 50ms, noService, false, {LeaveRight, none}},
        // 100 ms beyond the reading's precision of 3 ms.
        {"NTP confirmed, right at the edge",
         confirmed,
         -103ms,
         noService,
         false,
         {LeaveRight, none}},
        {"NTP confirmed, just off", confirmed, 104ms, noService, false, {Set, none}},
        {"NTP confirmed, 30 s off", confirmed, 30s, off, false, {Set, none}},
        {"unreadable service: set as always", confirmed, 30s, unreadable, false, {Set, none}},
        {"unconfirmed but right", unconfirmed, 2ms, noService, false, {LeaveRight, none}},
        {"unconfirmed and off",
         unconfirmed,
         30s,
         noService,
         false,
         {LeaveOff, std::string(kUnconfirmedReason)}},
        {"contradicted, though NTP calls it right",
         contradicted,
         0ms,
         noService,
         false,
         {LeaveOff, std::string(kSourcesDisagreeReason)}},
        {"contradicted and off",
         contradicted,
         30s,
         noService,
         false,
         {LeaveOff, std::string(kSourcesDisagreeReason)}},
        {"the Date sites alone, right within their precision",
         dateAlone,
         140ms,
         noService,
         false,
         {LeaveRight, none}},
        {"the Date sites alone, off", dateAlone, 141ms, noService, false, {Set, none}},
        {"no time", nothing, 0ms, noService, false, {LeaveOff, nothing.reason}},
        {"synchronisation on but not synchronised",
         confirmed,
         30s,
         notSynchronised,
         false,
         {LeaveOff, std::string(kNotSynchronisedReason)}},
        {"kept by the system, yet off",
         confirmed,
         30s,
         keeps,
         false,
         {LeaveOff, std::string(kKeptButDiffersReason)}},
        {"kept by the system and right", confirmed, 1ms, keeps, false, {LeaveRight, none}},
        {"an earlier change still waits",
         confirmed,
         30s,
         off,
         true,
         {LeaveOff, std::string(kChangePendingReason)}},
        {"right while an earlier change waits", confirmed, 0ms, off, true, {LeaveRight, none}},
        // The time page: right within its second plus half the round trip;
        // set only from an answer within 2 s.
        {"page, a second off", page(0ms), 1s, noService, false, {LeaveRight, none}},
        {"page, just over a second off", page(0ms), 1001ms, noService, false, {Set, none}},
        {"page, slow but right within half the trip",
         page(12s),
         -7s,
         noService,
         false,
         {LeaveRight, none}},
        {"page, 30 s off, 2 s round trip", page(2000ms), 30s, noService, false, {Set, none}},
        {"page, 30 s off, round trip just over 2 s",
         page(2001ms),
         30s,
         noService,
         false,
         {LeaveOff, std::string(kTooImpreciseReason)}},
        {"page, kept by the system, yet off",
         page(0ms),
         30s,
         keeps,
         false,
         {LeaveOff, std::string(kKeptButDiffersReason)}},
    };
    for (const Case& c : cases) {
        // The whole decision is compared, so the reason string must match as well as the action.
        EXPECT_EQ(DecideClock(c.finding, c.pcMinusTrue, c.sync, c.pending), c.decision) << c.name;
    }
}

}  // namespace
}  // namespace horvane::clock_decision_tests
