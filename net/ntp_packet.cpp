#include "net/ntp_packet.h"

#include <algorithm>
#include <cstdlib>

namespace horvane {

namespace {

using namespace std::chrono;

constexpr int kVersion = 4;
constexpr int kClientMode = 3;
constexpr int kServerMode = 4;
constexpr int kLeapAlarm = 3;  // the server's clock is not synchronised
constexpr int kUnsynchronisedStratum = 16;

// Offsets of the fields in the 48-byte packet.
constexpr std::size_t kRootDelay = 4;
constexpr std::size_t kRootDispersion = 8;
constexpr std::size_t kReferenceId = 12;
constexpr std::size_t kOrigin = 24;
constexpr std::size_t kReceive = 32;
constexpr std::size_t kTransmit = 40;

// From 1900-01-01 to 1970-01-01.
constexpr seconds kNtpEpochOffset{2'208'988'800LL};
constexpr long long kEra = 1LL << 32;  // seconds in one turn of the 32-bit count

std::uint64_t ReadBigEndian(std::span<const std::uint8_t> packet, std::size_t at, int bytes) {
    std::uint64_t value = 0;
    for (int i = 0; i < bytes; ++i) value = (value << 8) | packet[at + i];
    return value;
}

// A 32-bit NTP short format: 16 bits of seconds, 16 of fraction.
microseconds ShortFormat(std::uint64_t value) {
    return microseconds{static_cast<long long>((value * 1'000'000) >> 16)};
}

}  // namespace

NtpPacket NtpRequest(NtpTimestamp nonce) {
    NtpPacket packet{};
    packet[0] = static_cast<std::uint8_t>((kVersion << 3) | kClientMode);  // leap indicator 0
    for (int i = 0; i < 8; ++i) {
        packet[kTransmit + i] = static_cast<std::uint8_t>(nonce >> (56 - 8 * i));
    }
    return packet;
}

NtpReply ReadNtpReply(std::span<const std::uint8_t> packet, NtpTimestamp nonce) {
    NtpReply reply;
    // Only an answer to our own request counts at all: anything else is
    // someone else's packet, or a forgery that never saw the request.
    if (packet.size() < kNtpPacketSize || ReadBigEndian(packet, kOrigin, 8) != nonce) {
        reply.rejection = NtpRejection::kNotOurAnswer;
        return reply;
    }
    const int leap = packet[0] >> 6;
    const int version = (packet[0] >> 3) & 7;
    const int mode = packet[0] & 7;
    const int stratum = packet[1];
    if (mode != kServerMode) {
        reply.rejection = NtpRejection::kWrongMode;
        return reply;
    }
    if (version != kVersion) {
        reply.rejection = NtpRejection::kWrongVersion;
        return reply;
    }
    if (stratum == 0) {
        reply.rejection = NtpRejection::kKissOfDeath;
        for (std::size_t i = 0; i < 4; ++i) {
            const char letter = static_cast<char>(packet[kReferenceId + i]);
            // The code is four ASCII letters; anything else is shown escaped.
            reply.kissCode += (letter >= 'A' && letter <= 'Z') ? letter : '?';
        }
        return reply;
    }
    if (stratum >= kUnsynchronisedStratum || leap == kLeapAlarm) {
        reply.rejection = NtpRejection::kUnsynchronised;
        return reply;
    }
    NtpAnswer answer;
    answer.received = ReadBigEndian(packet, kReceive, 8);
    answer.transmitted = ReadBigEndian(packet, kTransmit, 8);
    if (answer.transmitted == 0) {
        reply.rejection = NtpRejection::kNoTransmitTime;
        return reply;
    }
    if (answer.transmitted < answer.received) {
        reply.rejection = NtpRejection::kBadTimestamps;
        return reply;
    }
    answer.stratum = stratum;
    answer.rootDelay = ShortFormat(ReadBigEndian(packet, kRootDelay, 4));
    answer.rootDispersion = ShortFormat(ReadBigEndian(packet, kRootDispersion, 4));
    reply.answer = answer;
    return reply;
}

bool KissCodeBansServer(std::string_view code) {
    return code == "RATE" || code == "DENY" || code == "RSTR";
}

NtpTimestamp NtpTimestampOf(UtcInstant instant) {
    const microseconds sinceNtpEpoch = instant.time_since_epoch() + kNtpEpochOffset;
    const seconds whole = floor<seconds>(sinceNtpEpoch);
    const auto fraction = static_cast<std::uint64_t>((sinceNtpEpoch - whole).count());
    // The seconds of any era, modulo 2^32.
    const auto low = static_cast<std::uint64_t>(whole.count()) & 0xFFFF'FFFFULL;
    // Rounded both ways, so that a microsecond survives the round trip.
    return (low << 32) | (((fraction << 32) + 500'000) / 1'000'000);
}

UtcInstant InstantOfNtpTimestamp(NtpTimestamp timestamp, UtcInstant near) {
    const auto low = static_cast<long long>(timestamp >> 32);
    const auto fraction =
        static_cast<long long>(((timestamp & 0xFFFF'FFFFULL) * 1'000'000 + (1ULL << 31)) >> 32);
    // The era that puts the seconds nearest to the PC's clock.
    const long long nearSeconds = floor<seconds>(near.time_since_epoch() + kNtpEpochOffset).count();
    long long era = (nearSeconds - low) / kEra;
    long long best = low + era * kEra;
    for (long long candidate : {best - kEra, best + kEra}) {
        if (std::llabs(candidate - nearSeconds) < std::llabs(best - nearSeconds)) best = candidate;
    }
    return UtcInstant{seconds{best} - kNtpEpochOffset + microseconds{fraction}};
}

NtpSample SampleOf(const NtpAnswer& answer, UtcInstant sent, UtcInstant arrived) {
    const UtcInstant received = InstantOfNtpTimestamp(answer.received, sent);
    const UtcInstant transmitted = InstantOfNtpTimestamp(answer.transmitted, sent);
    // RFC 5905: the offset is the mean of the two one-way differences; the
    // delay the round trip less the time the server held the request.
    const microseconds offset = ((received - sent) + (transmitted - arrived)) / 2;
    const microseconds delay = (arrived - sent) - (transmitted - received);
    // How far the true time can be: half the round trip (the answer may have
    // spent any part of it on either way) and the server's own distance
    // from its reference.
    const microseconds precision =
        std::max(delay, microseconds{0}) / 2 + answer.rootDelay / 2 + answer.rootDispersion;
    return NtpSample{arrived + offset, delay, precision};
}

}  // namespace horvane
