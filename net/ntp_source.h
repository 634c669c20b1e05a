#pragma once
// NTP servers as a source of the time check (SNTP, RFC 4330). Each server's
// name is resolved and up to four of its addresses are asked at once, each
// from a port of its own and with a random number the answer must echo. An
// answer is used only when it comes from the very address and port asked,
// passes every check of ReadNtpReply and arrives within a second; the first
// such answer of each server counts, anything after it is ignored. Of the
// servers that answered, the median of the majority that agrees within
// 100 ms is the reading.
//
// The pool's rules are kept: no address is asked more than once a minute (a
// check within the minute reuses that address's last answer), and a server
// that answers with a kiss-o'-death RATE, DENY or RSTR is left alone for the
// rest of the run. What goes wrong with a server is written to the error
// output once.

#include <QHash>
#include <QHostAddress>
#include <QList>
#include <QObject>
#include <QString>
#include <chrono>
#include <functional>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "net/endpoints.h"
#include "net/ntp_packet.h"
#include "net/time_reading.h"

class QUdpSocket;

namespace horvane {

class TimeSource;

class NtpSource : public QObject {
    Q_OBJECT

  public:
    // Resolves `name` and calls `done` with its addresses (none when it
    // cannot), never after `context` is gone.
    using Resolver = std::function<void(const QString& name, QObject* context,
                                        std::function<void(const QList<QHostAddress>&)> done)>;

    static constexpr int kAddressesPerName = 4;
    static constexpr std::chrono::seconds kLeastInterval{60};
    static constexpr std::chrono::seconds kLongestRoundTrip{1};
    static constexpr std::chrono::milliseconds kAgreement{100};

    // `time` must outlive the source. Without `resolve`, the system's resolver.
    NtpSource(const TimeSource& time, QList<NtpServer> servers, Resolver resolve = {},
              QObject* parent = nullptr);
    ~NtpSource() override;

    // Asks the servers; finished follows once, never before this returns. A
    // read while one is under way adds none: the running one reports.
    void read();

  signals:
    void finished(const horvane::SourceAnswer& answer);

  private:
    // One request to one address.
    struct Query {
        QString server;  // "address:port", the key of its record
        QHostAddress address;
        quint16 port = 0;
        NtpTimestamp nonce = 0;
        UtcInstant sent;  // the PC's clock when the request left
        std::chrono::steady_clock::time_point sentSteady;
        bool ignoredAnswers = false;  // packets came that were not its answer
    };
    // What is remembered of an address for the whole run.
    struct Record {
        std::optional<std::chrono::steady_clock::time_point> lastAsked;
        std::optional<TimeReading> lastReading;
        bool banned = false;
        // What was written of it since it last answered well.
        std::set<std::string> logged;
    };

    void resolved(const NtpServer& server, const QList<QHostAddress>& addresses);
    void ask(const QHostAddress& address, quint16 port);
    void readAnswers(QUdpSocket* socket);
    // The end of one query: its reading, or what went wrong (empty: nothing
    // to say, it is only silent).
    void conclude(QUdpSocket* socket, std::optional<TimeReading> reading, bool answered);
    void finishWhenDone();
    void logOnce(const QString& server, const std::string& what);

    const TimeSource& time_;
    QList<NtpServer> servers_;
    Resolver resolve_;
    QHash<QString, Record> records_;
    QHash<QUdpSocket*, Query> queries_;

    // The read under way.
    bool reading_ = false;
    bool starting_ = false;  // inside read(), which never reports itself
    int namesPending_ = 0;
    QList<QString> askedNow_;
    std::vector<TimeReading> readings_;
    bool anyAnswered_ = false;  // some server answered, if not usably
};

}  // namespace horvane
