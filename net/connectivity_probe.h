#pragma once
// Asks whether the internet is reachable before a time check chosen from the
// menu: the probe site's root page is requested in the background, and any
// HTTP answer, whatever its status, means connected.

#include <QNetworkAccessManager>
#include <QObject>
#include <QSet>
#include <QUrl>
#include <chrono>

class QNetworkReply;

namespace horvane {

class ConnectivityProbe : public QObject {
    Q_OBJECT

  public:
    static constexpr std::chrono::milliseconds kDefaultTimeout{10000};

    explicit ConnectivityProbe(QObject* parent = nullptr);
    ~ConnectivityProbe() override;

    // Starts one probe of `site`'s root page; Finished follows once for each call,
    // never before this returns.
    void Check(const QUrl& site);
    void SetTimeout(std::chrono::milliseconds timeout) { timeout_ = timeout; }

  signals:
    void Finished(bool connected);

  private:
    void Report(QNetworkReply* reply, bool connected);

    QNetworkAccessManager manager_;
    QSet<QNetworkReply*> running_;
    std::chrono::milliseconds timeout_ = kDefaultTimeout;
};

}  // namespace horvane
