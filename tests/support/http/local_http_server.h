#pragma once
// A small HTTP/1.1 server on 127.0.0.1 for tests, plain or over TLS: each
// path answers with a configured route, well-behaved or hostile. One request
// per connection; every answer ends by closing the connection. An answer to
// HEAD has no body.

#include <QByteArray>
#include <QHash>
#include <QObject>
#include <QSslConfiguration>
#include <QString>
#include <QTcpServer>
#include <chrono>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "../wait_limit.h"

class QTcpSocket;

namespace horvane::test_support {

struct Route {
    enum class Delivery {
        kWhole,         // headers and body at once
        kDrip,          // headers, then one body byte per drip interval
        kNeverAnswer,   // reads the request and stays silent
        kCloseMidBody,  // announces the whole body, sends half of it, closes
        kChunked,       // chunked transfer encoding, no length announced
        kGzip,          // the body gzip-compressed, with Content-Encoding: gzip
        // Bodies that never end; each is sent as fast as the reader takes it
        // until the reader closes the connection.
        kEndless,         // no length announced, body bytes without end
        kEndlessChunked,  // chunk after chunk, never the last one
        kEndlessGzip,     // chunked gzip stream of zeros, inflating without end
        kTrickle,         // no length announced, one byte per drip interval without end
    };
    int status = 200;
    QByteArray body;
    Delivery delivery = Delivery::kWhole;
    std::optional<qint64> contentLength;  // announced instead of the true length
    QByteArray location;                  // Location header, for redirects
    std::chrono::milliseconds dripInterval{20};
    std::function<QByteArray()> makeBody;  // when set, the body is made as each request comes
    // A slow page: waits this long before the body is made (a time page then
    // shows a later time), and this long between making and sending it.
    std::chrono::milliseconds waitBeforeBody{0};
    std::chrono::milliseconds waitAfterBody{0};
    // A Date header: the server's clock `dateAhead` ahead as the request is
    // read, in the preferred form, or else `dateText` as it is; none when
    // neither is set.
    std::optional<std::chrono::milliseconds> dateAhead;
    QByteArray dateText;
};

// Shorthands for the routes tests use most.
Route Page(QByteArray body, Route::Delivery delivery = Route::Delivery::kWhole);
Route Status(int status, QByteArray body = {});
Route Redirect(QByteArray location);
Route Drip(QByteArray body, std::chrono::milliseconds interval);
Route LyingLength(qint64 announced, QByteArray body);
Route Silent();
Route Endless(Route::Delivery delivery);
// A time page showing this server's own UTC time, `ahead` later, at each request.
Route UtcTimePage(std::chrono::seconds ahead = {});
// An empty page whose Date header shows this server's clock, `ahead` later.
Route DatePage(std::chrono::milliseconds ahead = {});
// An empty page with this Date header.
Route DateText(QByteArray date);

struct ReceivedRequest {
    QByteArray method;
    QByteArray path;                        // without the query
    QHash<QByteArray, QByteArray> headers;  // names in lower case
};

class LocalHttpServer : public QObject {
    Q_OBJECT

  public:
    explicit LocalHttpServer(QObject* parent = nullptr);

    // Listens on 127.0.0.1; port 0 picks a free one.
    bool Start(quint16 port = 0);
    // The same over TLS, with `tls`'s certificate and key.
    bool StartTls(const QSslConfiguration& tls, quint16 port = 0);
    quint16 Port() const { return server_->serverPort(); }
    // "http://127.0.0.1:<port>" (https: over TLS) followed by `path`.
    QString Url(const QString& path) const;

    // Paths without a route answer 404.
    void SetRoute(const QByteArray& path, Route route) { routes_.insert(path, std::move(route)); }
    const std::vector<ReceivedRequest>& Requests() const { return requests_; }
    // Connections the server has accepted and the client has not closed.
    int OpenConnections() const { return openConnections_; }

  signals:
    void RequestReceived(const QByteArray& method, const QByteArray& path);
    // The connection that asked for `path` is closed, by either side.
    void ConnectionClosed(const QByteArray& path);

  private:
    bool Listen(quint16 port);
    void Accept();
    void ReadRequest(QTcpSocket* socket);
    void Answer(QTcpSocket* socket, const Route& route, bool headOnly);

    std::unique_ptr<QTcpServer> server_;
    bool tls_ = false;
    QHash<QByteArray, Route> routes_;
    std::vector<ReceivedRequest> requests_;
    int openConnections_ = 0;
};

// A port on 127.0.0.1 where nothing listens: connections to it are refused.
quint16 UnusedLocalPort();

}  // namespace horvane::test_support
