#include "endpoints.h"

#include "net/web_address.h"

namespace horvane {

namespace {

QUrl ReadAddress(const SettingsStore& store, const char* key, const char* fallback) {
    const QUrl url(store.GetSetting("Network", key, QString()), QUrl::StrictMode);
    return IsWebAddress(url) ? url : QUrl(fallback);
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
