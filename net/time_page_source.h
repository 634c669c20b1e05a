#pragma once
// The time page named in the settings as the source of the time check, as
// it always was: a page showing the UTC time of day (time_page.h), read in
// the background. The page gives no date: the PC's clock supplies it. Its
// reading is the middle of the second it shows, plus half the round trip.

#include <QObject>
#include <QUrl>
#include <chrono>
#include <optional>

#include "net/time_reading.h"

class QByteArray;

namespace horvane {

class Downloader;
class TimeSource;

class TimePageSource : public QObject {
    Q_OBJECT

  public:
    // `time` must outlive the source. An empty `page` stands for an address
    // in the settings that is no web address: every read fails.
    TimePageSource(const TimeSource& time, QUrl page, std::chrono::milliseconds readTimeout,
                   QObject* parent = nullptr);
    ~TimePageSource() override;

    // Reads the page; finished follows once, never before this returns. A
    // read while one is under way starts it anew, and only the new one reports.
    void read();
    const QUrl& page() const { return page_; }

  signals:
    void finished(const horvane::SourceAnswer& answer);

  private:
    void pageRead(const QByteArray& body);
    void fail(const char* reason);

    const TimeSource& time_;
    QUrl page_;
    Downloader* downloader_;
    // When the page was asked for; none while no request is out.
    std::optional<std::chrono::steady_clock::time_point> asked_;
};

}  // namespace horvane
