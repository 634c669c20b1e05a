#pragma once
// A small NTP server of the tests' own, on a loopback address: it answers
// each request as the test tells it, well or in one of the ways a hostile or
// broken server would, with the time of a clock the test gives. Its packets
// are put together here byte by byte, apart from the program's own code.

#include <QHostAddress>
#include <QObject>
#include <QUdpSocket>
#include <chrono>
#include <functional>

#include "platform/utc_instant.h"

namespace horvane::test_support {

class LocalNtpServer : public QObject {
    Q_OBJECT

  public:
    enum class Answer {
        Good,
        Silent,
        WrongOrigin,         // does not echo the request's transmit timestamp
        ClientMode,          // mode 3 instead of 4
        Version3,            // version 3 to a version 4 request
        KissOfDeath,         // stratum 0 with `kissCode`
        Stratum16,           // not synchronised
        LeapAlarm,           // leap indicator 3
        ZeroTransmit,        // no transmit time
        FromAnotherPort,     // the good answer, sent from another port
        FromAnotherAddress,  // the good answer, sent from 127.0.0.2
        FloodOfForgeries,    // `floodCount` answers that do not echo the request
        GoodThenFlood,       // the good answer, then `floodCount` copies of it
    };

    struct Behaviour {
        Answer answer = Answer::Good;
        // The server's clock: the test's clock this much ahead.
        std::chrono::microseconds ahead{0};
        QByteArray kissCode = "RATE";
        int floodCount = 500;
    };

    // `clock` is the true time as this server knows it.
    explicit LocalNtpServer(std::function<UtcInstant()> clock, QObject* parent = nullptr);

    bool Start(const QHostAddress& address = QHostAddress::LocalHost, quint16 port = 0);
    QHostAddress Address() const { return socket_.localAddress(); }
    quint16 Port() const { return socket_.localPort(); }
    // "127.0.0.1:PORT", as the settings name a server.
    QString HostAndPort() const;

    void SetBehaviour(const Behaviour& behaviour) { behaviour_ = behaviour; }
    int Requests() const { return requests_; }

  signals:
    void RequestReceived();

  private:
    void Serve();

    std::function<UtcInstant()> clock_;
    Behaviour behaviour_;
    QUdpSocket socket_;
    QUdpSocket other_;  // for answers from somewhere else
    int requests_ = 0;
};

}  // namespace horvane::test_support
