#pragma once
// Asks whether the internet is reachable before a time check chosen from the
// menu: the probe site's root page is requested in the background, and any
// HTTP answer, whatever its status, means connected. The network objects
// exist only while a probe runs: an idle clock keeps no network threads.

#include <QObject>
#include <QSet>
#include <QUrl>
#include <chrono>
#include <memory>

class QNetworkAccessManager;
class QNetworkReply;

namespace horvane {

class ConnectivityProbe : public QObject {
    Q_OBJECT

  public:
    static constexpr std::chrono::milliseconds kDefaultTimeout{10000};

    explicit ConnectivityProbe(QObject* parent = nullptr);
    ~ConnectivityProbe() override;

    // Starts one probe of `site`'s root page; finished follows once for each call,
    // never before this returns.
    void check(const QUrl& site);
    void setTimeout(std::chrono::milliseconds timeout) { timeout_ = timeout; }
    // True while network objects are held: from the first check until the
    // last running probe has ended.
    bool holdsNetwork() const { return manager_ != nullptr; }

  signals:
    void finished(bool connected);

  private:
    void report(QNetworkReply* reply, bool connected);
    void release(QNetworkReply* reply);

    std::unique_ptr<QNetworkAccessManager> manager_;
    QSet<QNetworkReply*> running_;
    std::chrono::milliseconds timeout_ = kDefaultTimeout;
};

}  // namespace horvane
