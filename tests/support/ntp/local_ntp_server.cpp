/*
 * Answers NTP requests on a UDP socket, shaping each reply by the Behaviour set when it arrives.
 * The constructor connects readyRead to Serve, so replies are sent from the Qt event loop once
 * Start has bound the socket. Serve counts and signals each request of at least 48 bytes. It
 * builds a 48-byte reply from clock_ plus the configured lead and sends it once, many times, or
 * from the second socket other_, depending on the answer. The helpers encode times in NTP's 32.32
 * fixed-point form and write big-endian fields.
 */
#include "local_ntp_server.h"

#include <QNetworkDatagram>

namespace horvane::test_support {

namespace {

using namespace std::chrono;

// Seconds between NTP's 1900 origin and the Unix epoch; adding it turns Unix seconds into NTP
// seconds.
constexpr long long kSecondsFrom1900To1970 = 2'208'988'800LL;

// 64-bit NTP time: seconds since 1900 above, the fraction below.
quint64 NtpTime(UtcInstant instant) {
    const auto us = instant.time_since_epoch().count();
    // The count is treated as microseconds here.
    const auto secondsSince1970 = us / 1'000'000;
    const auto fraction = static_cast<quint64>(us % 1'000'000);
    // Example: half a second past 1970 gives us = 500000, so the upper word is 2208988800 and the
    // lower is (500000 << 32) / 1000000 = 2147483648, that is 0x80000000.
    return (static_cast<quint64>(secondsSince1970 + kSecondsFrom1900To1970) << 32) |
           ((fraction << 32) / 1'000'000);
}

// Writes the low `bytes` bytes of value from offset `at`, most significant first, as NTP's network
// byte order needs; callers keep the field inside the 48 bytes.
void Put(QByteArray& packet, int at, quint64 value, int bytes) {
    for (int i = 0; i < bytes; ++i) {
        packet[at + i] = static_cast<char>((value >> (8 * (bytes - 1 - i))) & 0xFF);
    }
}

quint64 TransmitOf(const QByteArray& request) {
    quint64 value = 0;
    // Bytes 40 to 47 hold the client's transmit timestamp; Serve calls this only after checking
    // that the request has 48 bytes.
    for (int i = 40; i < 48; ++i) value = (value << 8) | static_cast<quint8>(request[i]);
    return value;
}

}  // namespace

LocalNtpServer::LocalNtpServer(std::function<UtcInstant()> clock, QObject* parent)
    : QObject(parent), clock_(std::move(clock)) {
    connect(&socket_, &QUdpSocket::readyRead, this, &LocalNtpServer::Serve);
}

bool LocalNtpServer::Start(const QHostAddress& address, quint16 port) {
    return socket_.bind(address, port);
}

QString LocalNtpServer::HostAndPort() const {
    return QStringLiteral("%1:%2").arg(Address().toString()).arg(Port());
}

void LocalNtpServer::Serve() {
    using enum Answer;
    // Drains every queued datagram, since one readyRead can stand for several requests.
    while (socket_.hasPendingDatagrams()) {
        const QNetworkDatagram request = socket_.receiveDatagram();
        // Short datagrams are dropped before counting, so Requests() and RequestReceived see only
        // full NTP packets.
        if (request.data().size() < 48) continue;
        ++requests_;
        emit RequestReceived();
        const Behaviour b = behaviour_;
        // Silent requests are still counted and signalled, so a test can tell that the client
        // asked.
        if (b.answer == Silent) continue;

        const UtcInstant now = clock_() + b.ahead;
        QByteArray packet(48, '\0');
        const int leap = b.answer == LeapAlarm ? 3 : 0;
        const int version = b.answer == Version3 ? 3 : 4;
        const int mode = b.answer == ClientMode ? 3 : 4;
        // Leap indicator in the top two bits, version in the next three, mode in the low three: a
        // good answer is (0 << 6) | (4 << 3) | 4 = 0x24.
        packet[0] = static_cast<char>((leap << 6) | (version << 3) | mode);
        packet[1] = static_cast<char>(b.answer == KissOfDeath ? 0 : b.answer == Stratum16 ? 16 : 2);
        packet[2] = 6;                       // poll
        packet[3] = static_cast<char>(-20);  // precision, about a microsecond
        Put(packet, 4, 0x0000'0010, 4);      // root delay, 0.24 ms
        Put(packet, 8, 0x0000'0010, 4);      // root dispersion
        if (b.answer == KissOfDeath) {
            // The kiss code takes the reference-ID field, padded with spaces or cut to four bytes.
            packet.replace(12, 4, b.kissCode.leftJustified(4, ' ', true));
        } else {
            Put(packet, 12, 0x7F00'0001, 4);  // reference: 127.0.0.1
        }
        Put(packet, 16, NtpTime(now - 16s), 8);  // reference time
        const quint64 origin = TransmitOf(request.data());
        // The origin field normally echoes the request's transmit time; XOR with 0x5A5A changes
        // low bits of it so the echo no longer matches.
        Put(packet, 24,
            b.answer == WrongOrigin || b.answer == FloodOfForgeries ? origin ^ 0x5A5A : origin, 8);
        Put(packet, 32, NtpTime(now), 8);
        Put(packet, 40, b.answer == ZeroTransmit ? 0 : NtpTime(now), 8);

        const QHostAddress to = request.senderAddress();
        const quint16 port = static_cast<quint16>(request.senderPort());
        switch (b.answer) {
            case FromAnotherPort:
            case FromAnotherAddress: {
                other_.close();
                // other_ is closed and rebound for each such reply, to a free port on the server's
                // own address or on 127.0.0.2.
                other_.bind(b.answer == FromAnotherPort ? Address() : QHostAddress("127.0.0.2"), 0);
                other_.writeDatagram(packet, to, port);
                break;
            }
            case FloodOfForgeries:
                for (int i = 0; i < b.floodCount; ++i) socket_.writeDatagram(packet, to, port);
                break;
            case GoodThenFlood:
                // The <= sends floodCount + 1 packets, the good answer and then floodCount copies,
                // whereas FloodOfForgeries above sends exactly floodCount.
                for (int i = 0; i <= b.floodCount; ++i) socket_.writeDatagram(packet, to, port);
                break;
            default:
                socket_.writeDatagram(packet, to, port);
        }
    }
}

}  // namespace horvane::test_support
