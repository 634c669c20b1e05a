#pragma once
// Reads web pages into memory in the background, each under a key the caller
// chooses (a value of the caller's own enum), and reports every read exactly
// once, as finished or failed, with progress before. Signals arrive on the
// thread that owns the downloader.

#include <QByteArray>
#include <QHash>
#include <QList>
#include <QObject>
#include <QString>
#include <QUrl>
#include <chrono>
#include <memory>

class QNetworkAccessManager;
class QNetworkReply;

namespace horvane {

class Downloader : public QObject {
    Q_OBJECT

  public:
    // cacheMode flag: the newest version from the server, never a cached copy.
    static constexpr int kReadNewest = 16;
    static constexpr std::chrono::milliseconds kDefaultTransferTimeout{30000};
    static constexpr qint64 kDefaultMaxBodyBytes = 1024 * 1024;
    static constexpr int kMaxRedirects = 5;

    explicit Downloader(QObject* parent = nullptr);
    ~Downloader() override;

    // Starts reading `url` under `key`; a read still running under the same key
    // is cancelled and only the new one reports. A URL that is not an http or
    // https address fails at once: failed is emitted before this returns.
    // The address is asked for exactly as given, escapes included: it is
    // never turned into text and parsed again.
    // By value: a handler of a signal emitted meanwhile may change what a
    // reference would refer to.
    void download(QUrl url, int cacheMode, int key);

    // Bounds for reads started afterwards, so that a silent, slow or hostile
    // server cannot hold a read open or fill memory. A read still unfinished
    // after the timeout, or whose body (counted after decompression) grows past
    // the size, fails.
    void setTransferTimeout(std::chrono::milliseconds timeout) { transferTimeout_ = timeout; }
    void setMaxBodyBytes(qint64 bytes) { maxBodyBytes_ = bytes; }

    // The keys of the reads in progress, in the order they were started.
    const QList<int>& pendingKeys() const { return pendingKeys_; }

  signals:
    // `url` fully encoded, as it was asked for.
    void finished(QString url, QByteArray data, int key);
    void failed(int key);
    // Bytes read so far of `bytesTotal` (0 while the server has not said).
    void progress(int key, qint32 bytesTotal, qint32 bytesDone);

  private:
    struct Read {
        QNetworkReply* reply = nullptr;
        QUrl url;
        QByteArray data;
    };

    bool addPendingKey(int key);
    void removePendingKey(int key);

    // The access manager lives only while reads run: an idle clock keeps no
    // network thread or connection.
    QNetworkAccessManager& manager();
    void releaseManagerWhenIdle();

    bool startRead(const QUrl& url, int cacheMode, int key);
    void cancelRead(int key);
    // The read running under `key`, if `reply` is still the one serving it.
    Read* current(int key, const QNetworkReply* reply);
    void takeArrivedBytes(int key, QNetworkReply* reply);
    void finishRead(int key, QNetworkReply* reply);
    void failRead(int key, QNetworkReply* reply);

    std::unique_ptr<QNetworkAccessManager> manager_;
    QList<int> pendingKeys_;
    QHash<int, Read> reads_;
    std::chrono::milliseconds transferTimeout_ = kDefaultTransferTimeout;
    qint64 maxBodyBytes_ = kDefaultMaxBodyBytes;
};

}  // namespace horvane
