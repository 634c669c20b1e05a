#include "endpoints.h"

#include <QtGlobal>

#include "net/web_address.h"

namespace horvane {

namespace {

QUrl ReadAddress(const SettingsStore& store, const char* key, const char* fallback) {
    const QString stored = store.value("Network", key, QString());
    if (stored.isEmpty()) return QUrl(fallback);
    const QUrl url(stored, QUrl::StrictMode);
    if (IsWebAddress(url)) return url;
    qWarning(
        "Horvane: the setting Network/%s is not an http or https address; "
        "that request is disabled",
        key);
    return QUrl();
}

}  // namespace

Endpoints ReadEndpoints(const SettingsStore& store) {
    return Endpoints{
        ReadAddress(store, "TimePage", kDefaultTimePage),
        ReadAddress(store, "MakerPage", kDefaultMakerPage),
        ReadAddress(store, "ProbeSite", kDefaultProbeSite),
    };
}

}  // namespace horvane
