#include "local_http_server.h"

#include <QDateTime>
#include <QHostAddress>
#include <QLocale>
#include <QList>
#include <QSslServer>
#include <QTcpSocket>
#include <QTimer>
#include <algorithm>
#include <functional>
#include <memory>
#include <utility>

#include "gzip.h"

namespace horvane::test_support {

namespace {

// Limit on the request head: ReadRequest aborts a connection once 64 KiB have arrived without a
// blank line.
constexpr qsizetype kMaxRequestHead = 64 * 1024;
// Socket property that holds the request path, so the disconnected handler can name it in
// ConnectionClosed; it stays empty when the head never parsed.
constexpr const char* kPathProperty = "requestPath";

// Statuses not listed here get the word "Status", so the 400 that ReadRequest sends goes out as
// "400 Status".
QByteArray ReasonPhrase(int status) {
    switch (status) {
        case 200:
            return "OK";
        case 204:
            return "No Content";
        case 301:
            return "Moved Permanently";
        case 302:
            return "Found";
        case 404:
            return "Not Found";
        case 500:
            return "Internal Server Error";
        default:
            return "Status";
    }
}

std::optional<ReceivedRequest> ParseHead(const QByteArray& head) {
    const QList<QByteArray> lines = head.split('\n');
    const QList<QByteArray> requestLine = lines.first().trimmed().split(' ');
    if (requestLine.size() != 3) return std::nullopt;
    ReceivedRequest request;
    request.method = requestLine[0];
    request.path = requestLine[1].split('?').first();
    for (qsizetype i = 1; i < lines.size(); ++i) {
        const qsizetype colon = lines[i].indexOf(':');
        if (colon < 0) continue;
        request.headers.insert(lines[i].left(colon).trimmed().toLower(),
                               lines[i].mid(colon + 1).trimmed());
    }
    return request;
}

// Three chunks, so that the reader has to join them.
QByteArray Chunked(const QByteArray& body) {
    QByteArray out;
    // The step is a third of the size, rounded up, so there are at most three chunks: a 10-byte
    // body gives a step of 4 and chunks of 4, 4 and 2. An empty body gives a step of 1 but no data
    // chunk, only the terminator.
    const qsizetype step = std::max<qsizetype>(1, (body.size() + 2) / 3);
    for (qsizetype i = 0; i < body.size(); i += step) {
        const QByteArray chunk = body.mid(i, step);
        // Each chunk is its size in lower-case hex, CRLF, the data and CRLF; the "0" line and the
        // blank line appended after the loop end the body.
        out += QByteArray::number(chunk.size(), 16) + "\r\n" + chunk + "\r\n";
    }
    return out + "0\r\n\r\n";
}

// Writes one body byte per tick. The timer is parented to the socket, so it dies with the socket.
// The tick after the last byte stops the timer and closes the connection, so n bytes take n+1
// intervals and an empty body closes on the first tick.
void SendDripping(QTcpSocket* socket, const QByteArray& body, std::chrono::milliseconds interval) {
    auto* timer = new QTimer(socket);
    QObject::connect(timer, &QTimer::timeout, socket,
                     [socket, timer, body, sent = qsizetype{0}]() mutable {
                         if (sent == body.size()) {
                             timer->stop();
                             socket->disconnectFromHost();
                             return;
                         }
                         socket->write(body.mid(sent++, 1));
                     });
    timer->start(interval);
}

// One chunk with no terminating zero chunk, so repeated calls keep the chunked stream open.
QByteArray AsChunk(const QByteArray& data) {
    return QByteArray::number(data.size(), 16) + "\r\n" + data + "\r\n";
}

// Keeps the socket's send queue topped up with `next()` until the reader closes.
void SendWithoutEnd(QTcpSocket* socket, std::function<QByteArray()> next) {
    // Keeps about 256 KiB queued. Refilling on bytesWritten paces the writes to what the reader
    // drains, and the loop stops once the socket leaves ConnectedState.
    constexpr qint64 kQueued = 256 * 1024;
    auto topUp = [socket, next = std::move(next)](qint64) {
        while (socket->state() == QAbstractSocket::ConnectedState &&
               socket->bytesToWrite() < kQueued) {
            socket->write(next());
        }
    };
    QObject::connect(socket, &QTcpSocket::bytesWritten, socket, topUp);
    // The first fill is done by hand, because bytesWritten only fires after something has been
    // written.
    topUp(0);
}

void SendEndless(QTcpSocket* socket, const Route& route) {
    using Delivery = Route::Delivery;
    // The same 64 KiB block is sent again and again for the plain and chunked endless bodies.
    const QByteArray block(64 * 1024, 'x');
    switch (route.delivery) {
        case Delivery::kEndless:
            SendWithoutEnd(socket, [block] { return block; });
            return;
        case Delivery::kEndlessChunked:
            SendWithoutEnd(socket, [chunk = AsChunk(block)] { return chunk; });
            return;
        case Delivery::kEndlessGzip: {
            // The stream is shared so it lives on in the copied lambda after this call returns.
            // Each refill hands Next another megabyte of zeros and sends whatever Next returns as
            // one chunk.
            auto stream = std::make_shared<OpenGzipStream>();
            // Never written, so its pages cost the process no memory.
            static const char kZeros[1024 * 1024] = {};
            // fromRawData wraps the static array without copying it.
            const QByteArray zeros = QByteArray::fromRawData(kZeros, sizeof kZeros);
            SendWithoutEnd(socket, [stream, zeros] { return AsChunk(stream->Next(zeros)); });
            return;
        }
        // Only kTrickle reaches this branch among the deliveries IsEndless admits. It writes one
        // "x" per dripInterval until the socket, which parents the timer, goes away.
        default: {
            auto* timer = new QTimer(socket);
            QObject::connect(timer, &QTimer::timeout, socket, [socket] { socket->write("x"); });
            timer->start(route.dripInterval);
        }
    }
}

// Deliveries that SendEndless handles; for these, Answer sends no finite body after the head.
bool IsEndless(Route::Delivery delivery) {
    using Delivery = Route::Delivery;
    return delivery == Delivery::kEndless || delivery == Delivery::kEndlessChunked ||
           delivery == Delivery::kEndlessGzip || delivery == Delivery::kTrickle;
}

}  // namespace

Route Page(QByteArray body, Route::Delivery delivery) {
    Route route;
    route.body = std::move(body);
    route.delivery = delivery;
    return route;
}

// Built on Page, so the body goes out whole unless the caller changes delivery.
Route Status(int status, QByteArray body) {
    Route route = Page(std::move(body));
    route.status = status;
    return route;
}

// A 302 with an empty body and a Location header.
Route Redirect(QByteArray location) {
    Route route = Status(302);
    route.location = std::move(location);
    return route;
}

Route Drip(QByteArray body, std::chrono::milliseconds interval) {
    Route route = Page(std::move(body), Route::Delivery::kDrip);
    route.dripInterval = interval;
    return route;
}

// contentLength changes only the Content-Length header; Answer still sends all of body, whether
// that is more or less than announced.
Route LyingLength(qint64 announced, QByteArray body) {
    Route route = Page(std::move(body));
    route.contentLength = announced;
    return route;
}

// Answer returns at once for kNeverAnswer, so the connection stays open with nothing written.
Route Silent() {
    return Page({}, Route::Delivery::kNeverAnswer);
}

Route Endless(Route::Delivery delivery) {
    return Page({}, delivery);
}

// The text is made at each call from the current UTC time plus ahead. QLocale::c keeps the month
// abbreviation in English whatever the system locale.
Route UtcTimePage(std::chrono::seconds ahead) {
    Route route;
    route.makeBody = [ahead] {
        const QDateTime shown = QDateTime::currentDateTimeUtc().addSecs(ahead.count());
        return "<html><BR>" + QLocale::c().toString(shown, "MMM. dd, hh:mm:ss").toLatin1() +
               " UTC<BR>Universal Time</html>";
    };
    return route;
}

// Only dateAhead is set, so the body is empty and Answer works out the Date header as it sends.
Route DatePage(std::chrono::milliseconds ahead) {
    Route route;
    route.dateAhead = ahead;
    return route;
}

Route DateText(QByteArray date) {
    Route route;
    route.dateText = std::move(date);
    return route;
}

// Starts with a plain QTcpServer; StartTls swaps in a TLS server before listening.
LocalHttpServer::LocalHttpServer(QObject* parent)
    : QObject(parent), server_(std::make_unique<QTcpServer>()) {}

bool LocalHttpServer::Start(quint16 port) {
    return Listen(port);
}

// The new server replaces server_, so Listen must come after the swap, because it connects to
// whatever server_ holds.
bool LocalHttpServer::StartTls(const QSslConfiguration& tls, quint16 port) {
    auto server = std::make_unique<QSslServer>();
    server->setSslConfiguration(tls);
    server_ = std::move(server);
    tls_ = true;
    return Listen(port);
}

bool LocalHttpServer::Listen(quint16 port) {
    // A connection counts once its TLS handshake, if any, is done.
    connect(server_.get(), &QTcpServer::pendingConnectionAvailable, this, &LocalHttpServer::Accept);
    return server_->listen(QHostAddress::LocalHost, port);
}

QString LocalHttpServer::Url(const QString& path) const {
    return QStringLiteral("%1://127.0.0.1:%2%3").arg(tls_ ? "https" : "http").arg(Port()).arg(path);
}

// Drains every pending connection, because one signal may cover several.
void LocalHttpServer::Accept() {
    while (QTcpSocket* socket = server_->nextPendingConnection()) {
        ++openConnections_;
        connect(socket, &QTcpSocket::disconnected, this, [this, socket] {
            --openConnections_;
            emit ConnectionClosed(socket->property(kPathProperty).toByteArray());
        });
        // deleteLater defers the deletion, so the handler above can still read the socket's path
        // property.
        connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
        connect(socket, &QTcpSocket::readyRead, this, [this, socket] { ReadRequest(socket); });
    }
}

void LocalHttpServer::ReadRequest(QTcpSocket* socket) {
    // peek leaves the bytes in the socket, so a head that arrives over several readyRead calls is
    // searched again from the start each time.
    const QByteArray pending = socket->peek(kMaxRequestHead);
    const qsizetype end = pending.indexOf("\r\n\r\n");
    if (end < 0) {
        if (pending.size() >= kMaxRequestHead) socket->abort();
        return;
    }
    // One request per connection: later bytes are not read.
    disconnect(socket, &QTcpSocket::readyRead, this, nullptr);
    // end + 4 takes the head together with its blank line; any body bytes stay unread.
    const std::optional<ReceivedRequest> request = ParseHead(socket->read(end + 4));
    if (!request) {
        // A malformed head gets a 400 without being recorded or signalled.
        Answer(socket, Status(400), false);
        return;
    }
    requests_.push_back(*request);
    socket->setProperty(kPathProperty, request->path);
    emit RequestReceived(request->method, request->path);
    const auto route = routes_.constFind(request->path);
    // The lookup uses the path without its query, so "/a?x=1" uses the route for "/a". HEAD gets
    // the same headers, including the full Content-Length, but no body.
    Answer(socket, route != routes_.cend() ? *route : Status(404, "not found"),
           request->method == "HEAD");
}

void LocalHttpServer::Answer(QTcpSocket* socket, const Route& route, bool headOnly) {
    using Delivery = Route::Delivery;
    // Nothing is written or closed; only the client ends this connection.
    if (route.delivery == Delivery::kNeverAnswer) return;
    // Each wait re-enters Answer with a copy whose wait is cleared, so every wait happens once.
    // The socket is the timer's context, so deleting the socket cancels the pending call.
    if (route.waitBeforeBody > std::chrono::milliseconds::zero()) {
        Route now = route;
        now.waitBeforeBody = {};
        QTimer::singleShot(route.waitBeforeBody, socket,
                           [this, socket, now, headOnly] { Answer(socket, now, headOnly); });
        return;
    }
    // The body is made after waitBeforeBody and before waitAfterBody: with 3000 and 250, the page
    // shows the time about 3 s after the request and is sent 250 ms later.
    const QByteArray plain = route.makeBody ? route.makeBody() : route.body;
    if (route.waitAfterBody > std::chrono::milliseconds::zero()) {
        // The made body is fixed in the copy, so the later call sends this text instead of making
        // it again.
        Route made = route;
        made.makeBody = nullptr;
        made.body = plain;
        made.waitAfterBody = {};
        QTimer::singleShot(route.waitAfterBody, socket,
                           [this, socket, made, headOnly] { Answer(socket, made, headOnly); });
        return;
    }
    // Only kGzip is compressed here; kEndlessGzip makes its stream in SendEndless.
    const QByteArray body = route.delivery == Delivery::kGzip ? Gzip(plain) : plain;

    QByteArray head =
        "HTTP/1.1 " + QByteArray::number(route.status) + " " + ReasonPhrase(route.status) + "\r\n";
    head += "Content-Type: text/html\r\nConnection: close\r\n";
    if (route.dateAhead) {
        // dateAhead takes precedence over dateText. The C locale keeps the day and month names
        // English in the HTTP date form.
        const QDateTime now = QDateTime::currentDateTimeUtc().addMSecs(route.dateAhead->count());
        head += "Date: " +
                QLocale::c().toString(now, "ddd, dd MMM yyyy hh:mm:ss 'GMT'").toLatin1() + "\r\n";
    } else if (!route.dateText.isEmpty()) {
        head += "Date: " + route.dateText + "\r\n";
    }
    if (!route.location.isEmpty()) head += "Location: " + route.location + "\r\n";
    // kEndlessGzip gets both this header and the chunked one below.
    const bool gzip = route.delivery == Delivery::kGzip || route.delivery == Delivery::kEndlessGzip;
    if (gzip) head += "Content-Encoding: gzip\r\n";
    if (route.delivery == Delivery::kChunked || route.delivery == Delivery::kEndlessChunked ||
        route.delivery == Delivery::kEndlessGzip) {
        head += "Transfer-Encoding: chunked\r\n";
    } else if (route.delivery == Delivery::kEndless || route.delivery == Delivery::kTrickle) {
        // The end of the body would be the end of the connection.
    } else {
        // The announced length is contentLength when set; otherwise it is the size of body, which
        // is the compressed size for kGzip and the full size for kCloseMidBody even though only
        // half is sent.
        head += "Content-Length: " + QByteArray::number(route.contentLength.value_or(body.size())) +
                "\r\n";
    }
    socket->write(head + "\r\n");
    // A HEAD request closes right after the head, whatever the delivery, so endless and dripping
    // routes end here too.
    if (headOnly) {
        socket->disconnectFromHost();
        return;
    }
    if (IsEndless(route.delivery)) {
        SendEndless(socket, route);
        return;
    }

    switch (route.delivery) {
        case Delivery::kDrip:
            SendDripping(socket, body, route.dripInterval);
            return;
        case Delivery::kChunked:
            socket->write(Chunked(body));
            break;
        case Delivery::kCloseMidBody:
            // Half, rounded down: a 4-byte body sends 2 bytes, and a 1-byte body sends none.
            socket->write(body.left(body.size() / 2));
            break;
        default:
            socket->write(body);
    }
    // disconnectFromHost closes only after the queued bytes have been written.
    socket->disconnectFromHost();
}

quint16 UnusedLocalPort() {
    // Below 1024, outside the range that listen(port 0) hands out, so no
    // test server started meanwhile can take it. Port 9 ("discard") is
    // normally closed; a machine that serves it gets a free ephemeral port.
    QTcpSocket socket;
    socket.connectToHost(QHostAddress::LocalHost, 9);
    // A connection that is refused, or not made within a second, means nothing listens on port 9.
    if (!socket.waitForConnected(1000)) return 9;
    QTcpServer probe;
    // 0 when not even an ephemeral port can be had.
    if (!probe.listen(QHostAddress::LocalHost, 0)) return 0;
    return probe.serverPort();  // closed again when `probe` goes
}

}  // namespace horvane::test_support
