#pragma once
// The packets of the network time protocol (NTP version 4, RFC 5905) as a
// simple client (SNTP, RFC 4330) sends and reads them. The request carries a
// random number where the PC's clock would go in its transmit timestamp: only
// the server that received it can echo it back, and the PC's clock is not
// given away. An answer is believed only after every check below.

#include <array>
#include <chrono>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "platform/utc_instant.h"

namespace horvane {

inline constexpr std::size_t kNtpPacketSize = 48;
inline constexpr std::uint16_t kNtpPort = 123;

// Seconds since 1900 in the upper 32 bits, fractions of a second below.
using NtpTimestamp = std::uint64_t;

using NtpPacket = std::array<std::uint8_t, kNtpPacketSize>;

// A request in client mode, version 4, with `nonce` as its transmit timestamp.
NtpPacket NtpRequest(NtpTimestamp nonce);

// Why an answer is not believed.
enum class NtpRejection {
    kNotOurAnswer,    // too short, or it does not echo our transmit timestamp
    kWrongMode,       // not a server's answer (mode 4)
    kWrongVersion,    // not version 4, which we asked in
    kKissOfDeath,     // stratum 0: the server tells us to go away or slow down
    kUnsynchronised,  // stratum 16 or more, or leap indicator 3 (its clock is not set)
    kNoTransmitTime,  // its transmit timestamp is zero
    kBadTimestamps,   // it sent its answer before it received our request
};

// What a believed answer says.
struct NtpAnswer {
    NtpTimestamp received;     // the server's clock when our request came
    NtpTimestamp transmitted;  // the server's clock when it answered
    int stratum = 0;
    std::chrono::microseconds rootDelay{0};       // to the server's reference clock, and back
    std::chrono::microseconds rootDispersion{0};  // the server's own uncertainty
};

struct NtpReply {
    std::optional<NtpAnswer> answer;  // none: rejected
    NtpRejection rejection = NtpRejection::kNotOurAnswer;
    std::string kissCode;  // with kKissOfDeath: the four letters (RATE, DENY, ...)
};

// Checks `packet` as the answer to a request that carried `nonce`.
NtpReply ReadNtpReply(std::span<const std::uint8_t> packet, NtpTimestamp nonce);

// Kiss codes after which a server is left alone for the rest of the run:
// RATE (we ask too often), DENY and RSTR (access refused).
bool KissCodeBansServer(std::string_view code);

// The NTP timestamp of an instant, and back. The 32-bit seconds wrap every
// 136 years (first in 2036): a timestamp is read as the instant nearest to
// `near`, the PC's own clock.
NtpTimestamp NtpTimestampOf(UtcInstant instant);
UtcInstant InstantOfNtpTimestamp(NtpTimestamp timestamp, UtcInstant near);

// One exchange with a server, read with the four timestamps of RFC 5905:
// `sent` (the PC's clock when the request left) and `arrived` (when the
// answer came; measured from `sent` on the monotonic clock, so that nothing
// that moves the PC's clock meanwhile counts), and the server's two.
struct NtpSample {
    UtcInstant trueTime;                     // the true time when the answer arrived
    std::chrono::microseconds delay{0};      // the round trip, without the server's own time
    std::chrono::microseconds precision{0};  // the true time lies within ± this
};
NtpSample SampleOf(const NtpAnswer& answer, UtcInstant sent, UtcInstant arrived);

}  // namespace horvane
