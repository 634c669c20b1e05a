#pragma once
// Web sites as a source of the time check: the Date header of their answers
// (HEAD requests, never from a cache, redirects not followed). Over HTTPS the
// time is authenticated: whoever sits on the path cannot change it. A site
// named with plain http: is asked too when the settings name one, but its
// time is not authenticated. A certificate's period of validity is the one
// thing not held against it: a PC whose clock is far off sees every
// certificate as expired or not yet valid.
//
// To confirm another source's time one answer of each site is enough. On its
// own the Date header is refined below the second: requests timed to reach
// the site as its next second begins narrow the bounds on the true time
// (DateBounds) to about the round trip. Of the sites that answered, the
// median of the majority agreeing within a second plus the round trip is the
// reading. What goes wrong with a site is written to the error output once.

#include <QList>
#include <QObject>
#include <QSslCertificate>
#include <QUrl>
#include <chrono>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "net/date_bounds.h"
#include "net/time_reading.h"

class QNetworkAccessManager;
class QNetworkReply;

namespace horvane {

class TimeSource;

class DateSource : public QObject {
    Q_OBJECT

  public:
    enum class Mode {
        Confirm,  // one answer from each site
        Refine,   // requests across the second until the bounds are about the round trip
    };

    static constexpr int kMostRequests = 10;  // of one site in one read
    // A site's bounds are narrow enough at twice the round trip and this.
    static constexpr std::chrono::milliseconds kRefinedWithin{10};
    static constexpr std::chrono::seconds kRequestTimeout{10};

    // `time` must outlive the source. `extraAuthorities` are trusted beside
    // the system's certificate authorities: only tests name any, for their
    // local HTTPS servers.
    DateSource(const TimeSource& time, QList<QUrl> sites, QList<QSslCertificate> extraAuthorities,
               QObject* parent = nullptr);
    ~DateSource() override;

    // Asks the sites; finished follows once, never before this returns. A
    // read while one is under way adds none: the running one reports.
    void read(Mode mode);

  signals:
    void finished(const horvane::SourceAnswer& answer);

  private:
    struct Site {
        QUrl url;
        std::string lastLogged;
        // The read under way.
        DateBounds bounds;
        int requests = 0;
        bool done = true;
        std::chrono::microseconds lastRoundTrip{0};
        std::chrono::steady_clock::time_point lastAnswered;
        std::optional<TimeReading> reading;
    };

    void ask(std::size_t site);
    void answered(std::size_t site, QNetworkReply* reply,
                  std::chrono::steady_clock::time_point sent);
    // `failure` empty: the site's reading is ready.
    void siteDone(std::size_t site, const std::string& failure);
    void finishWhenDone();

    const TimeSource& time_;
    QList<QSslCertificate> extraAuthorities_;
    std::vector<Site> sites_;
    Mode mode_ = Mode::Confirm;
    bool reading_ = false;
    // Only while a read runs: an idle clock keeps no network thread.
    std::unique_ptr<QNetworkAccessManager> manager_;
};

}  // namespace horvane
