/*
 * Asks a list of NTP servers over UDP and reports one agreed time reading through finished. read()
 * starts the lookup of every server name. Each lookup's callback passes up to kAddressesPerName
 * new addresses to ask(), which opens one socket per address, sends a request carrying a random
 * nonce and arms a timeout. readAnswers() and the timeout both end a query in conclude(), and
 * finishWhenDone() reports only once no lookup is pending and no query is open. records_ outlives
 * each read and holds, per "address:port", the time last asked, the last reading, a ban flag and
 * what was logged.
 */
#include "net/ntp_source.h"

#include <QHostInfo>
#include <QNetworkDatagram>
#include <QRandomGenerator>
#include <QTimer>
#include <QUdpSocket>
#include <QtGlobal>
#include <utility>

#include "net/agreement.h"
#include "platform/time_source.h"

namespace horvane {

namespace {

using namespace std::chrono;

// A failed lookup is passed on as an empty list, which resolved() logs as an unresolvable name.
// Because the lookup is tied to `context`, Qt does not call back once that object is destroyed.
void ResolveWithTheSystem(const QString& name, QObject* context,
                          std::function<void(const QList<QHostAddress>&)> done) {
    QHostInfo::lookupHost(name, context, [done = std::move(done)](const QHostInfo& info) {
        done(info.error() == QHostInfo::NoError ? info.addresses() : QList<QHostAddress>());
    });
}

QString ServerKey(const QHostAddress& address, quint16 port) {
    // An IPv6 address gets brackets so that its own colons cannot be confused with the colon
    // before the port.
    const QString host = address.protocol() == QAbstractSocket::IPv6Protocol
                             ? QStringLiteral("[%1]").arg(address.toString())
                             : address.toString();
    return QStringLiteral("%1:%2").arg(host).arg(port);
}

// Turns a rejection into its log text; a value not listed in the switch yields an empty text.
std::string RejectionText(const NtpReply& reply) {
    switch (reply.rejection) {
        case NtpRejection::kNotOurAnswer:
            return "an answer that does not echo our request was ignored";
        case NtpRejection::kWrongMode:
            return "its answer is not a server's (wrong mode)";
        case NtpRejection::kWrongVersion:
            return "its answer is not NTP version 4";
        case NtpRejection::kKissOfDeath:
            // Only the wording depends on the code here; the ban itself is recorded in
            // readAnswers().
            return KissCodeBansServer(reply.kissCode)
                       ? "it answered with the kiss-o'-death " + reply.kissCode +
                             "; it is left alone from now on"
                       : "it answered with the kiss-o'-death " + reply.kissCode;
        case NtpRejection::kUnsynchronised:
            return "its clock is not synchronised (stratum 16 or more, or leap indicator 3)";
        case NtpRejection::kNoTransmitTime:
            return "its answer has no transmit time";
        case NtpRejection::kBadTimestamps:
            return "its answer was sent before our request arrived";
    }
    return {};
}

}  // namespace

NtpSource::NtpSource(const TimeSource& time, QList<NtpServer> servers, Resolver resolve,
                     QObject* parent)
    : QObject(parent),
      time_(time),
      servers_(std::move(servers)),
      resolve_(resolve ? std::move(resolve) : Resolver(ResolveWithTheSystem)) {}

NtpSource::~NtpSource() = default;

void NtpSource::read() {
    // A second call during a read does nothing, and the running read reports for both.
    if (reading_) return;
    reading_ = true;
    // Only the state of this read is reset; records_ keeps its rate limits, bans and logs.
    readings_.clear();
    askedNow_.clear();
    anyAnswered_ = false;
    namesPending_ = static_cast<int>(servers_.size());
    // A resolver may call back before it returns. starting_ keeps finishWhenDone() from emitting
    // inside read() in that case, and the zero-delay call below then reports from the event loop.
    starting_ = true;
    for (const NtpServer& server : servers_) {
        // The server is captured by value because the callback may run long after this loop.
        resolve_(server.host, this, [this, server](const QList<QHostAddress>& addresses) {
            resolved(server, addresses);
        });
    }
    starting_ = false;
    // Nothing to ask, or every name answered at once: still from the event loop.
    QTimer::singleShot(0, this, &NtpSource::finishWhenDone);
}

void NtpSource::resolved(const NtpServer& server, const QList<QHostAddress>& addresses) {
    // Each callback counts one name off namesPending_, even when the name gave no addresses.
    --namesPending_;
    if (addresses.isEmpty()) {
        logOnce(server.host, "the name could not be resolved");
    }
    // An address already asked under another name is skipped without counting toward the limit.
    // For example, a name whose five addresses include one already asked by another name gets the
    // other four asked.
    int taken = 0;
    for (const QHostAddress& address : addresses) {
        if (taken == kAddressesPerName) break;
        const QString key = ServerKey(address, server.port);
        if (askedNow_.contains(key)) continue;  // two names of one address
        askedNow_.append(key);
        ++taken;
        ask(address, server.port);
    }
    // Needed when nothing was asked for this name, because no query will end and call it later.
    finishWhenDone();
}

void NtpSource::ask(const QHostAddress& address, quint16 port) {
    const QString key = ServerKey(address, port);
    Record& record = records_[key];
    // A banned address is skipped without a log line and adds no reading.
    if (record.banned) return;
    const steady_clock::time_point now = time_.steadyNow();
    // For example, an address last asked 40 s ago (under 60 s) adds its last reading again, if it
    // had one. If its last query failed, it adds nothing this time.
    if (record.lastAsked && now - *record.lastAsked < kLeastInterval) {
        // Asked within the minute: its answer then stands for it now.
        if (record.lastReading) readings_.push_back(*record.lastReading);
        return;
    }
    // The address counts as asked from here on, so it is not asked again within the minute even
    // when the bind below fails.
    record.lastAsked = now;
    record.lastReading.reset();

    auto* socket = new QUdpSocket(this);
    const bool v6 = address.protocol() == QAbstractSocket::IPv6Protocol;
    // Port 0 lets the system pick a free port, so each query has a port of its own.
    if (!socket->bind(v6 ? QHostAddress::AnyIPv6 : QHostAddress::AnyIPv4, 0)) {
        logOnce(key, "no port to ask it from: " + socket->errorString().toStdString());
        socket->deleteLater();
        return;
    }
    Query query{key, address, port, QRandomGenerator::system()->generate64(), {}, {}, false};
    connect(socket, &QUdpSocket::readyRead, this, [this, socket] { readAnswers(socket); });
    // No answer within the longest round trip allowed: it has none to give.
    QTimer::singleShot(kLongestRoundTrip, socket, [this, socket] {
        // Returns when an answer has already ended the query.
        if (!queries_.contains(socket)) return;
        const Query& waited = queries_[socket];
        // Packets that were not its answer have been told already.
        if (!waited.ignoredAnswers) logOnce(waited.server, "it did not answer within a second");
        // Silence does not count as an answer, which selects the "no NTP server answered" text.
        conclude(socket, std::nullopt, false);
    });
    // The PC's clock dates the sample; the steady clock measures the round trip, unaffected by
    // clock changes.
    query.sent = time_.nowUtcInstant();
    query.sentSteady = time_.steadyNow();
    const NtpPacket request = NtpRequest(query.nonce);
    // The query is registered before the datagram goes out, so any answer finds it.
    queries_.insert(socket, query);
    socket->writeDatagram(reinterpret_cast<const char*>(request.data()),
                          static_cast<qint64>(request.size()), address, port);
}

void NtpSource::readAnswers(QUdpSocket* socket) {
    // After conclude() removes the query, the remaining datagrams are left unread.
    while (queries_.contains(socket) && socket->hasPendingDatagrams()) {
        const QNetworkDatagram datagram = socket->receiveDatagram();
        const steady_clock::time_point arrivedSteady = time_.steadyNow();
        Query& query = queries_[socket];
        // TolerantConversion treats an IPv4-mapped IPv6 sender as equal to the IPv4 address asked.
        if (!datagram.senderAddress().isEqual(query.address, QHostAddress::TolerantConversion) ||
            datagram.senderPort() != query.port) {
            logOnce(query.server, "an answer from another address or port was ignored");
            query.ignoredAnswers = true;
            continue;
        }
        const QByteArray bytes = datagram.data();
        const NtpReply reply =
            ReadNtpReply(std::span(reinterpret_cast<const std::uint8_t*>(bytes.constData()),
                                   static_cast<std::size_t>(bytes.size())),
                         query.nonce);
        // Apart from a packet that does not echo the nonce, a rejection ends the query. It counts
        // as answered, so the report says no usable answer instead of no answer.
        if (!reply.answer) {
            logOnce(query.server, RejectionText(reply));
            // Whoever did not see the request cannot answer it: wait on for the real answer.
            if (reply.rejection == NtpRejection::kNotOurAnswer) {
                query.ignoredAnswers = true;
                continue;
            }
            if (reply.rejection == NtpRejection::kKissOfDeath &&
                KissCodeBansServer(reply.kissCode)) {
                records_[query.server].banned = true;
            }
            conclude(socket, std::nullopt, true);
            return;
        }
        const auto roundTrip = duration_cast<microseconds>(arrivedSteady - query.sentSteady);
        // For example, a round trip of 1.2 s is dropped even though the packet passed every check.
        if (roundTrip > kLongestRoundTrip) {
            logOnce(query.server, "its answer took more than a second");
            conclude(socket, std::nullopt, true);
            return;
        }
        // The arrival time is the send time plus the steady round trip. For example, a send at T
        // with 80 ms elapsed gives T + 80 ms, even if the PC's clock jumped in between.
        const NtpSample sample = SampleOf(*reply.answer, query.sent, query.sent + roundTrip);
        TimeReading reading;
        reading.source = TimeSourceKind::Ntp;
        reading.trueTime = sample.trueTime;
        reading.at = arrivedSteady;
        reading.precision = sample.precision;
        reading.roundTrip = roundTrip;
        conclude(socket, reading, true);
        return;
    }
}

void NtpSource::conclude(QUdpSocket* socket, std::optional<TimeReading> reading, bool answered) {
    // take() removes the query, so the timeout and readAnswers() both see it as finished.
    const Query query = queries_.take(socket);
    // Whatever else arrives on its port is not read.
    socket->close();
    socket->deleteLater();
    anyAnswered_ = anyAnswered_ || answered;
    if (reading) {
        readings_.push_back(*reading);
        records_[query.server].lastReading = reading;
        // After a good answer, any later trouble with this address is logged again.
        records_[query.server].logged.clear();
    }
    finishWhenDone();
}

void NtpSource::finishWhenDone() {
    // Reports only when a read is under way, read() has returned, every name has called back and
    // no query is open.
    if (!reading_ || starting_ || namesPending_ > 0 || !queries_.isEmpty()) return;
    // reading_ is cleared before the signal, so a slot may start the next read at once.
    reading_ = false;
    SourceAnswer answer;
    if (servers_.isEmpty()) {
        answer.reason = "no NTP server is configured";
    } else if (readings_.empty()) {
        answer.reason =
            anyAnswered_ ? "no NTP server gave a usable answer" : "no NTP server answered";
    } else {
        // The agreement of the readings, within kAgreement, decides the reading; no agreement
        // reports Disagree.
        answer.reading = AgreedReading(readings_, kAgreement);
        if (!answer.reading) {
            answer.why = NoReading::Disagree;
            answer.reason = "the NTP servers disagree";
        }
    }
    readings_.clear();
    emit finished(answer);
}

void NtpSource::logOnce(const QString& server, const std::string& what) {
    // Every half hour brings the same trouble; the log gets it once.
    if (!records_[server].logged.insert(what).second) return;
    qWarning("Horvane: NTP server %s: %s", qPrintable(server), what.c_str());
}

}  // namespace horvane
