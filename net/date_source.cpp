/*
 * Runs one read over all configured sites. read resets each site and sends its first HEAD request.
 * answered turns each reply into Date bounds, then either schedules a follow-up timed to the next
 * second or ends the site through siteDone. finishWhenDone waits until every site is done,
 * combines their readings by majority and emits one answer. The network manager lives only for the
 * read, and reading_ keeps reads from overlapping.
 */
#include "net/date_source.h"

#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QSslConfiguration>
#include <QSslError>
#include <QTimer>
#include <QtGlobal>
#include <algorithm>

#include "net/agreement.h"
#include "net/http_date.h"
#include "platform/printable_text.h"
#include "platform/time_source.h"

namespace horvane {

namespace {

using namespace std::chrono;

std::string_view Bytes(const QByteArray& data) {
    return std::string_view(data.constData(), static_cast<std::size_t>(data.size()));
}

}  // namespace

DateSource::DateSource(const TimeSource& time, QList<QUrl> sites,
                       QList<QSslCertificate> extraAuthorities, QObject* parent)
    : QObject(parent), time_(time), extraAuthorities_(std::move(extraAuthorities)) {
    for (QUrl& url : sites) {
        Site site;
        site.url = std::move(url);
        sites_.push_back(std::move(site));
    }
}

DateSource::~DateSource() = default;

void DateSource::read(Mode mode) {
    // A call during a read returns at once; the running read's single finished signal answers it.
    if (reading_) return;
    reading_ = true;
    mode_ = mode;
    manager_ = std::make_unique<QNetworkAccessManager>();
    manager_->setRedirectPolicy(QNetworkRequest::ManualRedirectPolicy);
    // Bounds and request counts are reset so a new read does not carry an earlier read's answers.
    for (std::size_t i = 0; i < sites_.size(); ++i) {
        Site& site = sites_[i];
        site.bounds = DateBounds();
        site.requests = 0;
        site.done = false;
        site.reading.reset();
        ask(i);
    }
    // Without sites: still from the event loop.
    QTimer::singleShot(0, this, &DateSource::finishWhenDone);
}

void DateSource::ask(std::size_t index) {
    Site& site = sites_[index];
    QNetworkRequest request(site.url);
    // A cached answer would carry a stale Date, so Qt's cache is skipped and proxies are asked for
    // a fresh answer too.
    request.setAttribute(QNetworkRequest::CacheLoadControlAttribute,
                         QNetworkRequest::AlwaysNetwork);
    request.setRawHeader("Cache-Control", "no-cache");
    request.setTransferTimeout(static_cast<int>(milliseconds(kRequestTimeout).count()));
    // Extra authorities are added to the default configuration only for HTTPS sites, and only when
    // any were given.
    if (!extraAuthorities_.isEmpty() && site.url.scheme() == u"https") {
        QSslConfiguration tls = QSslConfiguration::defaultConfiguration();
        tls.addCaCertificates(extraAuthorities_);
        request.setSslConfiguration(tls);
    }
    ++site.requests;
    // Taken before head() so the recorded send time is no later than the real one; the bounds stay
    // wide rather than wrong.
    const steady_clock::time_point sent = time_.steadyNow();
    QNetworkReply* reply = manager_->head(request);
    connect(reply, &QNetworkReply::sslErrors, reply, [reply](const QList<QSslError>& errors) {
        // A PC whose clock is far off sees every certificate as expired or
        // not yet valid: the very thing the check is to put right. The
        // certificate must still be the site's, from a trusted authority.
        const bool onlyTheClock =
            std::all_of(errors.begin(), errors.end(), [](const QSslError& error) {
                return error.error() == QSslError::CertificateExpired ||
                       error.error() == QSslError::CertificateNotYetValid;
            });
        // Any other error among them leaves every error in force, and the reply fails.
        if (onlyTheClock) reply->ignoreSslErrors(errors);
    });
    // The index is captured rather than a Site reference; sites_ only grows in the constructor.
    connect(reply, &QNetworkReply::finished, this,
            [this, index, reply, sent] { answered(index, reply, sent); });
}

void DateSource::answered(std::size_t index, QNetworkReply* reply, steady_clock::time_point sent) {
    // Read first so that work in this handler does not lengthen the measured round trip.
    const steady_clock::time_point arrived = time_.steadyNow();
    // Deletion waits for the event loop, so the reply is still read below.
    reply->deleteLater();
    Site& site = sites_[index];
    // Any answer of the server has its Date, whatever its status; no status
    // means no answer at all.
    if (!reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).isValid()) {
        siteDone(index, "it could not be asked: " +
                            EscapeControlCharacters(reply->errorString().toStdString()));
        return;
    }
    if (!reply->hasRawHeader("Date")) {
        siteDone(index, "its answer has no Date header");
        return;
    }
    const std::optional<sys_seconds> date = ReadHttpDate(Bytes(reply->rawHeader("Date")));
    if (!date) {
        siteDone(index, "its Date header is not a date");
        return;
    }
    // lastRoundTrip and lastAnswered describe the newest answer, which siteDone uses for the
    // reading's moment and round trip.
    site.bounds.add(sent, arrived, *date);
    site.lastRoundTrip = duration_cast<microseconds>(arrived - sent);
    site.lastAnswered = arrived;
    if (site.bounds.contradictory()) {
        siteDone(index, "its Date headers contradict one another");
        return;
    }
    // A 40 ms round trip, for example, accepts bounds up to 90 ms wide.
    const bool narrowEnough = site.bounds.width() <= 2 * site.lastRoundTrip + kRefinedWithin;
    // Confirm stops after one answer; Refine stops once the bounds are narrow or after ten
    // requests.
    if (mode_ == Mode::Confirm || narrowEnough || site.requests >= kMostRequests) {
        siteDone(index, {});
        return;
    }
    const steady_clock::time_point next = site.bounds.nextRequestAt(arrived, site.lastRoundTrip);
    // Rounded up so the request is never early; a moment already past gives a zero wait, and the
    // precise timer keeps millisecond timing.
    const auto wait = ceil<milliseconds>(next - time_.steadyNow());
    QTimer::singleShot(std::max(wait, milliseconds{0}), Qt::PreciseTimer, this,
                       [this, index] { ask(index); });
}

void DateSource::siteDone(std::size_t index, const std::string& failure) {
    Site& site = sites_[index];
    site.done = true;
    if (failure.empty()) {
        TimeReading reading;
        reading.source = TimeSourceKind::DateSites;
        reading.at = site.lastAnswered;
        reading.trueTime = site.bounds.trueTimeAt(site.lastAnswered);
        // Half the width, since the true time lies within that of the bounds' middle.
        reading.precision = site.bounds.width() / 2;
        reading.roundTrip = site.lastRoundTrip;
        // Authenticated by the scheme alone.
        reading.authenticated = site.url.scheme() == u"https";
        site.reading = reading;
        // Cleared on success, so a failure that returns after a good read is logged again.
        site.lastLogged.clear();
    } else if (failure != site.lastLogged) {
        // Every half hour brings the same trouble; the log gets it once.
        site.lastLogged = failure;
        qWarning("Horvane: Date site %s: %s", qPrintable(site.url.toDisplayString()),
                 failure.c_str());
    }
    // Every site's end tries to finish; only the last one gets past the check.
    finishWhenDone();
}

void DateSource::finishWhenDone() {
    // Also stops the zero-delay call scheduled by read once the read has ended.
    if (!reading_) return;
    std::vector<TimeReading> readings;
    microseconds longestTrip{0};
    for (const Site& site : sites_) {
        // One site still waiting defers the answer; sites that failed have no reading and stay out
        // of the vote.
        if (!site.done) return;
        if (site.reading) {
            readings.push_back(*site.reading);
            longestTrip = std::max(longestTrip, site.reading->roundTrip);
        }
    }
    reading_ = false;
    // The network thread goes once the last reply has been let go.
    manager_.release()->deleteLater();
    SourceAnswer answer;
    if (sites_.empty()) {
        answer.reason = "no Date site is configured";
    } else if (readings.empty()) {
        answer.reason = "no Date site answered with a date";
    } else {
        // One second for the whole-second headers plus the slowest round trip: 1.08 s when the
        // slowest site took 80 ms.
        answer.reading = AgreedReading(readings, seconds{1} + longestTrip);
        if (!answer.reading) {
            // FindTime tells sites that split apart from sites that stayed silent by this value.
            answer.why = NoReading::Disagree;
            answer.reason = "the Date sites disagree";
        }
    }
    emit finished(answer);
}

}  // namespace horvane
