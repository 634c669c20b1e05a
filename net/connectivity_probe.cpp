#include "connectivity_probe.h"

#include <QNetworkReply>
#include <QNetworkRequest>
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

void ConnectivityProbe::Check(const QUrl& site) {
    if (!IsWebAddress(site)) {
        QTimer::singleShot(0, this, [this] { emit Finished(false); });
        return;
    }
    QNetworkRequest request(site.resolved(QUrl("/")));
    // A redirect is an answer too; following it would only cost time.
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute,
                         QNetworkRequest::ManualRedirectPolicy);
    QNetworkReply* reply = manager_.get(request);
    running_.insert(reply);
    // The status line is all the probe needs; the page itself is not read.
    connect(reply, &QNetworkReply::metaDataChanged, this, [this, reply] {
        if (HasAnswered(*reply)) Report(reply, true);
    });
    connect(reply, &QNetworkReply::finished, this,
            [this, reply] { Report(reply, HasAnswered(*reply)); });
    QTimer::singleShot(timeout_, reply, [this, reply] { Report(reply, false); });
}

void ConnectivityProbe::Report(QNetworkReply* reply, bool connected) {
    // The first of answer, end and timeout reports; the others find nothing to do.
    if (!running_.remove(reply)) return;
    reply->abort();
    reply->deleteLater();
    emit Finished(connected);
}

}  // namespace horvane
