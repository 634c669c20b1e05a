#include "connectivity_probe.h"

#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QPointer>
#include <QTimer>
#include <utility>

#include "net/web_address.h"

namespace horvane {

namespace {

bool HasAnswered(const QNetworkReply& reply) {
    return reply.attribute(QNetworkRequest::HttpStatusCodeAttribute).isValid();
}

}  // namespace

ConnectivityProbe::ConnectivityProbe(QObject* parent) : QObject(parent) {}

ConnectivityProbe::~ConnectivityProbe() {
    // Probes still running end silently with the prober.
    for (QNetworkReply* reply : std::as_const(running_)) reply->disconnect(this);
}

void ConnectivityProbe::check(const QUrl& site) {
    if (!IsWebAddress(site)) {
        QTimer::singleShot(0, this, [this] { emit finished(false); });
        return;
    }
    if (!manager_) manager_ = std::make_unique<QNetworkAccessManager>();
    QNetworkRequest request(site.resolved(QUrl("/")));
    // A redirect is an answer too; following it would only cost time.
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute,
                         QNetworkRequest::ManualRedirectPolicy);
    QNetworkReply* reply = manager_->get(request);
    running_.insert(reply);
    // The status line is all the probe needs; the page itself is not read.
    connect(reply, &QNetworkReply::metaDataChanged, this, [this, reply] {
        if (HasAnswered(*reply)) report(reply, true);
    });
    connect(reply, &QNetworkReply::finished, this,
            [this, reply] { report(reply, HasAnswered(*reply)); });
    QTimer::singleShot(timeout_, reply, [this, reply] { report(reply, false); });
}

void ConnectivityProbe::report(QNetworkReply* reply, bool connected) {
    // The first of answer, end and timeout reports; the others find nothing to do.
    if (!running_.remove(reply)) return;
    reply->disconnect(this);
    // This may run inside one of the reply's own signals: aborting it there
    // makes Qt end it twice, so it ends on the next turn of the event loop.
    QTimer::singleShot(0, this, [this, reply = QPointer<QNetworkReply>(reply)] { release(reply); });
    emit finished(connected);
}

void ConnectivityProbe::release(QNetworkReply* reply) {
    // Gone already when an earlier release took the manager with it.
    if (reply != nullptr) {
        reply->abort();
        delete reply;
    }
    // The manager and its threads go with the last probe.
    if (running_.isEmpty()) manager_.reset();
}

}  // namespace horvane
