// The NTP packets a client sends and the checks every answer passes before
// its time is believed. The answers here are written byte by byte, as a
// server would send them.
#include "net/ntp_packet.h"

#include <gtest/gtest.h>

#include <vector>

#include "utc_text.h"

namespace horvane::ntp_packet_tests {
namespace {

using namespace std::chrono;

// The request's transmit timestamp; an answer is taken as ours only when its origin field echoes
// it.
constexpr NtpTimestamp kNonce = 0x0123'4567'89AB'CDEFULL;
// The PC's clock in these tests; the request counts as sent at this instant.
constexpr UtcInstant kNow = sys_days{2026y / March / 5} + 12h;

// Writes the low `bytes` bytes of value, most significant first, as NTP fields are sent; 0x0800 in
// four bytes gives 00 00 08 00. The caller keeps at + bytes within the packet.
void PutBigEndian(std::vector<std::uint8_t>& packet, std::size_t at, std::uint64_t value,
                  int bytes) {
    for (int i = 0; i < bytes; ++i) {
        packet[at + i] = static_cast<std::uint8_t>(value >> (8 * (bytes - 1 - i)));
    }
}

// A server's answer to the request with kNonce: leap 0, version 4, mode 4,
// stratum 2, received 12:00:30.010 and sent 12:00:30.011 by the server's clock.
struct Answer {
    int leap = 0;
    int version = 4;
    int mode = 4;
    int stratum = 2;
    std::uint32_t rootDelay = 0x0000'0800;       // 1/32 s
    std::uint32_t rootDispersion = 0x0000'0400;  // 1/64 s
    std::uint32_t referenceId = 0x7F00'0001;
    NtpTimestamp origin = kNonce;
    NtpTimestamp received = NtpTimestampOf(kNow + 30s + 10ms);
    NtpTimestamp transmitted = NtpTimestampOf(kNow + 30s + 11ms);

    std::vector<std::uint8_t> Bytes() const {
        std::vector<std::uint8_t> packet(kNtpPacketSize, 0);
        // Leap indicator in the top two bits, version in the next three, mode in the low three;
        // with the defaults this is 0<<6 | 4<<3 | 4 = 0x24.
        packet[0] = static_cast<std::uint8_t>((leap << 6) | (version << 3) | mode);
        packet[1] = static_cast<std::uint8_t>(stratum);
        PutBigEndian(packet, 4, rootDelay, 4);
        PutBigEndian(packet, 8, rootDispersion, 4);
        PutBigEndian(packet, 12, referenceId, 4);
        // Offsets 24, 32 and 40 hold the origin, receive and transmit timestamps. The reference
        // timestamp at 16 and the poll and precision bytes stay zero.
        PutBigEndian(packet, 24, origin, 8);
        PutBigEndian(packet, 32, received, 8);
        PutBigEndian(packet, 40, transmitted, 8);
        return packet;
    }
};

TEST(NtpPacket, TheRequestIsAVersion4ClientPacketCarryingOnlyTheNonce) {
    const NtpPacket request = NtpRequest(kNonce);
    EXPECT_EQ(request[0], 0x23);  // leap 0, version 4, mode 3
    for (std::size_t i = 1; i < 40; ++i) EXPECT_EQ(request[i], 0) << "byte " << i;
    const std::uint8_t nonce[] = {0x01, 0x23, 0x45, 0x67, 0x89, 0xAB, 0xCD, 0xEF};
    // The nonce fills the transmit field, bytes 40 to 47, in big-endian order.
    for (std::size_t i = 0; i < 8; ++i) EXPECT_EQ(request[40 + i], nonce[i]);
}

TEST(NtpPacket, TimestampsAcrossTheEraOf2036) {
    // 1900 to 1970 is 2,208,988,800 s; half a second is half of 2^32.
    EXPECT_EQ(NtpTimestampOf(UtcInstant{}), 2'208'988'800ULL << 32);
    EXPECT_EQ(NtpTimestampOf(UtcInstant{500ms}), (2'208'988'800ULL << 32) | 0x8000'0000ULL);
    const UtcInstant wrap = sys_days{2036y / February / 7} + 6h + 28min + 16s;
    // The 32-bit seconds field runs out at this instant, so it comes back as 0.
    EXPECT_EQ(NtpTimestampOf(wrap), 0ULL);
    struct Case {
        const char* name;
        NtpTimestamp timestamp;
        UtcInstant near;
        UtcInstant instant;
    };
    // InstantOfNtpTimestamp picks the instant nearest `near`. Five seconds past zero, seen 10 s
    // before the wrap, reads as 5 s after it; 0xFFFFFFFB seconds, seen after the wrap, reads as 5
    // s before it.
    const Case cases[] = {
        {"today", NtpTimestampOf(kNow + 250ms), kNow, kNow + 250ms},
        {"a year off reads as a year off", NtpTimestampOf(kNow + days{365}), kNow,
         kNow + days{365}},
        {"just after the wrap, seen just before it", 5ULL << 32, wrap - 10s, wrap + 5s},
        {"just before the wrap, seen just after it", 0xFFFF'FFFBULL << 32, wrap + 10s, wrap - 5s},
    };
    for (const Case& c : cases) {
        // Compared as text so a failure prints readable times.
        EXPECT_EQ(test_support::UtcText(InstantOfNtpTimestamp(c.timestamp, c.near)),
                  test_support::UtcText(c.instant))
            << c.name;
    }
}

TEST(NtpPacket, AGoodAnswerIsReadWithTheServersFields) {
    // The Answer defaults form a good reply to kNonce.
    const NtpReply reply = ReadNtpReply(Answer{}.Bytes(), kNonce);
    ASSERT_TRUE(reply.answer);
    EXPECT_EQ(reply.answer->stratum, 2);
    // Root delay is 16.16 fixed-point seconds: 0x800 / 65536 s = 1/32 s = 31,250 µs, and the
    // dispersion 0x400 gives 15,625 µs.
    EXPECT_EQ(reply.answer->rootDelay, 31250us);
    EXPECT_EQ(reply.answer->rootDispersion, 15625us);
    EXPECT_EQ(reply.answer->received, Answer{}.received);
    EXPECT_EQ(reply.answer->transmitted, Answer{}.transmitted);
}

TEST(NtpPacket, EveryFaultyAnswerIsRejectedForItsReason) {
    struct Case {
        const char* name;
        std::vector<std::uint8_t> bytes;
        NtpRejection rejection;
        const char* kissCode = "";
    };
    // Builds the default answer with one field changed, so each case differs from a good answer in
    // one respect only.
    auto with = [](auto change) {
        Answer answer;
        change(answer);
        return answer.Bytes();
    };
    // One byte shorter than a full answer.
    std::vector<std::uint8_t> shortPacket = Answer{}.Bytes();
    shortPacket.resize(47);
    // Short and empty packets are reported like a wrong origin, since none of them is taken as an
    // answer to our request. The last case sends at 12:00:30.000, before its own receive time of
    // 12:00:30.010.
    const Case cases[] = {
        {"another origin: a forgery or someone else's answer",
         with([](Answer& a) { a.origin = kNonce + 1; }), NtpRejection::kNotOurAnswer},
        {"too short", shortPacket, NtpRejection::kNotOurAnswer},
        {"empty", {}, NtpRejection::kNotOurAnswer},
        {"client mode", with([](Answer& a) { a.mode = 3; }), NtpRejection::kWrongMode},
        {"broadcast mode", with([](Answer& a) { a.mode = 5; }), NtpRejection::kWrongMode},
        {"version 3", with([](Answer& a) { a.version = 3; }), NtpRejection::kWrongVersion},
        {"kiss-o'-death RATE", with([](Answer& a) {
             // Stratum 0 marks a kiss-o'-death, and the reference id then carries the
             // four-character code.
             a.stratum = 0;
             a.referenceId = 0x5241'5445;
         }),
         NtpRejection::kKissOfDeath, "RATE"},
        {"kiss-o'-death DENY", with([](Answer& a) {
             a.stratum = 0;
             a.referenceId = 0x4445'4E59;
         }),
         NtpRejection::kKissOfDeath, "DENY"},
        {"kiss-o'-death with bytes that are no letters", with([](Answer& a) {
             a.stratum = 0;
             // Bytes that are not letters come back as '?' in the reported kiss code.
             a.referenceId = 0x1B5B'3241;
         }),
         NtpRejection::kKissOfDeath, "???A"},
        {"stratum 16", with([](Answer& a) { a.stratum = 16; }), NtpRejection::kUnsynchronised},
        {"stratum 255", with([](Answer& a) { a.stratum = 255; }), NtpRejection::kUnsynchronised},
        {"leap indicator 3", with([](Answer& a) { a.leap = 3; }), NtpRejection::kUnsynchronised},
        {"zero transmit time", with([](Answer& a) { a.transmitted = 0; }),
         NtpRejection::kNoTransmitTime},
        {"answered before it was asked",
         with([](Answer& a) { a.transmitted = NtpTimestampOf(kNow + 30s); }),
         NtpRejection::kBadTimestamps},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const NtpReply reply = ReadNtpReply(c.bytes, kNonce);
        EXPECT_FALSE(reply.answer);
        // The kiss code is checked in every case; it stays empty for every rejection except
        // kiss-o'-death.
        EXPECT_EQ(reply.rejection, c.rejection);
        EXPECT_EQ(reply.kissCode, c.kissCode);
    }
    // A leap second announced (indicator 1 or 2) is no fault.
    EXPECT_TRUE(ReadNtpReply(with([](Answer& a) { a.leap = 1; }), kNonce).answer);
}

TEST(NtpPacket, OnlyRateDenyAndRstrBanTheServer) {
    // Codes are matched case-sensitively, so lower-case "rate" does not ban, and an empty code
    // does not ban either.
    for (const char* code : {"RATE", "DENY", "RSTR"}) EXPECT_TRUE(KissCodeBansServer(code)) << code;
    for (const char* code : {"INIT", "STEP", "AUTH", "rate", ""}) {
        EXPECT_FALSE(KissCodeBansServer(code)) << code;
    }
}

TEST(NtpPacket, OffsetAndDelayFromTheFourTimestamps) {
    // Sent at 12:00:00 by the PC, answered 22 ms later; the server held it 1 ms.
    const NtpReply reply = ReadNtpReply(Answer{}.Bytes(), kNonce);
    ASSERT_TRUE(reply.answer);
    // Sent at kNow and arriving 22 ms later; the delay is that round trip less the 1 ms between
    // the server's receive and transmit times.
    const NtpSample sample = SampleOf(*reply.answer, kNow, kNow + 22ms);
    EXPECT_EQ(sample.delay, 21ms);
    // Offset ((30.010 - 0) + (30.011 - 0.022)) / 2 = 29.9995 s after the arrival at 0.022.
    EXPECT_EQ(test_support::UtcText(sample.trueTime),
              test_support::UtcText(kNow + 22ms + 29999500us));
    // Half the delay, half the root delay, the root dispersion.
    EXPECT_EQ(sample.precision, 10500us + 15625us + 15625us);
}

}  // namespace
}  // namespace horvane::ntp_packet_tests
