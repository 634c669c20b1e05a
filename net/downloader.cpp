#include "net/downloader.h"

#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QTimer>
#include <QUrl>
#include <algorithm>
#include <limits>
#include <utility>

#include "net/web_address.h"

namespace horvane {

namespace {

// Body bytes Qt may hold for a read before it is taken: the network thread
// stops reading the connection until then, so a body is counted as it arrives
// and an endless one cannot pile up unseen.
constexpr qint64 kReadBufferBytes = 64 * 1024;

qint32 ToInt32(qint64 value) {
    return static_cast<qint32>(std::clamp<qint64>(value, 0, std::numeric_limits<qint32>::max()));
}

// Transport errors and HTTP error answers alike: neither is the page asked for.
bool IsPage(const QNetworkReply& reply) {
    if (reply.error() != QNetworkReply::NoError) return false;
    const int status = reply.attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    return status >= 200 && status <= 299;
}

}  // namespace

Downloader::Downloader(QObject* parent) : QObject(parent) {}

Downloader::~Downloader() {
    // Reads still running end silently with the downloader.
    for (const Read& read : std::as_const(reads_)) read.reply->disconnect(this);
}

void Downloader::download(QUrl url, int cacheMode, int key) {
    if (!addPendingKey(key)) cancelRead(key);
    if (!startRead(url, cacheMode, key)) {
        removePendingKey(key);
        releaseManagerWhenIdle();
        emit failed(key);
    }
}

bool Downloader::addPendingKey(int key) {
    if (pendingKeys_.contains(key)) return false;
    pendingKeys_.append(key);
    return true;
}

void Downloader::removePendingKey(int key) {
    pendingKeys_.removeOne(key);
}

QNetworkAccessManager& Downloader::manager() {
    if (!manager_) manager_ = std::make_unique<QNetworkAccessManager>();
    return *manager_;
}

void Downloader::releaseManagerWhenIdle() {
    if (!manager_ || !reads_.isEmpty()) return;
    // Not inside a signal of one of its replies, and not if a handler has
    // started the next read meanwhile: once the event loop runs again.
    QTimer::singleShot(0, this, [this] {
        if (reads_.isEmpty()) manager_.reset();
    });
}

bool Downloader::startRead(const QUrl& url, int cacheMode, int key) {
    if (!IsWebAddress(url)) return false;

    QNetworkRequest request(url);
    request.setMaximumRedirectsAllowed(kMaxRedirects);
    if ((cacheMode & kReadNewest) != 0) {
        request.setAttribute(QNetworkRequest::CacheLoadControlAttribute,
                             QNetworkRequest::AlwaysNetwork);
        request.setRawHeader("Cache-Control", "no-cache");
        request.setRawHeader("Pragma", "no-cache");
    }
    // Every body goes through the bounded read buffer, none into a buffer
    // sized by what the server announces.
    request.setAttribute(QNetworkRequest::MaximumDownloadBufferSizeAttribute, 0);
    // A compressed body is inflated before it is counted: past the bound, Qt
    // itself stops inflating one that expands like an archive bomb.
    request.setDecompressedSafetyCheckThreshold(maxBodyBytes_);
    QNetworkReply* reply = manager().get(request);
    reply->setReadBufferSize(kReadBufferBytes);
    // Room for the largest body at once: pages are only used as bytes
    // arrive, and growing never copies a body that is nearly at the bound.
    QByteArray body;
    body.reserve(maxBodyBytes_);
    reads_.insert(key, Read{reply, url, body});

    connect(reply, &QNetworkReply::readyRead, this,
            [this, key, reply] { takeArrivedBytes(key, reply); });
    connect(reply, &QNetworkReply::downloadProgress, this,
            [this, key, reply](qint64 done, qint64 total) {
                if (current(key, reply) == nullptr) return;
                emit progress(key, ToInt32(total), ToInt32(done));
            });
    connect(reply, &QNetworkReply::finished, this, [this, key, reply] { finishRead(key, reply); });
    QTimer::singleShot(transferTimeout_, reply, [this, key, reply] { failRead(key, reply); });
    return true;
}

void Downloader::cancelRead(int key) {
    const auto it = reads_.find(key);
    if (it == reads_.end()) return;
    QNetworkReply* reply = it->reply;
    reads_.erase(it);
    reply->abort();
    reply->deleteLater();
}

Downloader::Read* Downloader::current(int key, const QNetworkReply* reply) {
    const auto it = reads_.find(key);
    return it != reads_.end() && it->reply == reply ? &*it : nullptr;
}

void Downloader::takeArrivedBytes(int key, QNetworkReply* reply) {
    Read* read = current(key, reply);
    if (read == nullptr) return;
    if (read->data.size() + reply->bytesAvailable() > maxBodyBytes_) {
        failRead(key, reply);
        return;
    }
    read->data += reply->readAll();
}

void Downloader::finishRead(int key, QNetworkReply* reply) {
    Read* running = current(key, reply);
    if (running == nullptr) return;
    Read read = std::move(*running);
    reads_.remove(key);
    reply->deleteLater();
    releaseManagerWhenIdle();
    // The key is free before the events, so a handler may start the next read under it.
    removePendingKey(key);
    if (!IsPage(*reply)) {
        emit failed(key);
        return;
    }
    read.data += reply->readAll();
    if (read.data.size() > maxBodyBytes_) {
        emit failed(key);
        return;
    }
    emit finished(read.url.toString(QUrl::FullyEncoded), read.data, key);
}

void Downloader::failRead(int key, QNetworkReply* reply) {
    if (current(key, reply) == nullptr) return;
    reads_.remove(key);
    // Aborting closes the connection: nothing more of the body is read.
    reply->abort();
    reply->deleteLater();
    releaseManagerWhenIdle();
    removePendingKey(key);
    emit failed(key);
}

}  // namespace horvane
