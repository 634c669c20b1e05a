#pragma once
// Downloader, the downloader control (the clock window's downloader): reads
// URLs into memory in the background, each under a caller-chosen key, and
// reports every read as exactly one Complete or NoImage, with Progress before.
// Signals arrive on the thread that owns the control.

#include <QByteArray>
#include <QHash>
#include <QObject>
#include <QString>
#include <chrono>
#include <memory>

class QNetworkAccessManager;
class QNetworkReply;

namespace horvane {

class Downloader : public QObject {
    Q_OBJECT

  public:
    // CacheMode flag: the newest version from the server, never a cached copy.
    static constexpr int kReadNewest = 16;
    static constexpr std::chrono::milliseconds kDefaultTransferTimeout{30000};
    static constexpr qint64 kDefaultMaxBodyBytes = 1024 * 1024;
    static constexpr int kMaxRedirects = 5;

    explicit Downloader(QObject* parent = nullptr);
    ~Downloader() override;

    // Starts reading `picture_url` under `Key`; a read still running under the
    // same key is cancelled and only the new one reports. A URL that is not an
    // http or https address fails at once: NoImage is raised before this returns.
    void DownloadFile(const QString& picture_url, int CacheMode, const QString& Key);

    // Bounds for reads started afterwards, so that a silent, slow or hostile
    // server cannot hold a read open or fill memory. A read still unfinished
    // after the timeout, or whose body (counted after decompression) grows past
    // the size, ends as NoImage.
    void SetTransferTimeout(std::chrono::milliseconds timeout) { transferTimeout_ = timeout; }
    void SetMaxBodyBytes(qint64 bytes) { maxBodyBytes_ = bytes; }

    // The keys of the reads in progress: a NUL, then each key followed by a NUL.
    const QString& PendingKeys() const { return pendingKeys_; }

  signals:
    void finished(QString URL, QByteArray Data, QString Key);
    void failed(QString id);
    void progress(QString id, qint32 BytesMax, qint32 BytesDone);

  private:
    struct Read {
        QNetworkReply* reply = nullptr;
        QString url;
        QByteArray data;
    };

    bool AddPendingKey(const QString& Key);
    void RemovePendingKey(const QString& Key);

    // The access manager lives only while reads run: an idle clock keeps no
    // network thread or connection.
    QNetworkAccessManager& Manager();
    void ReleaseManagerWhenIdle();

    bool StartRead(const QString& url, int CacheMode, const QString& key);
    void CancelRead(const QString& key);
    // The read running under `key`, if `reply` is still the one serving it.
    Read* Current(const QString& key, const QNetworkReply* reply);
    void TakeArrivedBytes(const QString& key, QNetworkReply* reply);
    void FinishRead(const QString& key, QNetworkReply* reply);
    void FailRead(const QString& key, QNetworkReply* reply);

    std::unique_ptr<QNetworkAccessManager> manager_;
    QString pendingKeys_;
    QHash<QString, Read> reads_;
    std::chrono::milliseconds transferTimeout_ = kDefaultTransferTimeout;
    qint64 maxBodyBytes_ = kDefaultMaxBodyBytes;
};

}  // namespace horvane
