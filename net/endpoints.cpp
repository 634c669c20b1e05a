/*
 * Turns the settings store's "Network" section into an Endpoints value. ReadEndpoints reads each
 * key in turn, using Stored to fall back to the build's default when the stored text is empty. It
 * hands that text to ReadAddress, ReadAddresses or ReadNtpServers, which keep what parses as
 * usable and warn about the rest. TimePage alone has no default: when it is absent the optional
 * stays unset.
 */
#include "endpoints.h"

#include <QtGlobal>

#include "net/web_address.h"

namespace horvane {

const char kDefaultNtpServers[] = HORVANE_DEFAULT_NTP_SERVERS;
const char kDefaultMakerPage[] = HORVANE_DEFAULT_MAKER_PAGE;

namespace {

constexpr char kSection[] = "Network";

// One address, or none: an empty address stands for a disabled request.
QUrl ReadAddress(const QString& text, const char* key) {
    // StrictMode keeps QUrl from quietly correcting malformed text, so a mistyped address is
    // turned down instead of becoming some other request.
    const QUrl url(text.trimmed(), QUrl::StrictMode);
    if (IsWebAddress(url)) return url;
    qWarning("Horvane: the setting %s/%s is not an http or https address; that request is disabled",
             kSection, key);
    return QUrl();
}

void WarnUnusableEntry(const char* key, const char* expected) {
    qWarning("Horvane: the setting %s/%s holds an entry that is not %s; it is passed over",
             kSection, key, expected);
}

QList<QUrl> ReadAddresses(const QString& list, const char* key) {
    QList<QUrl> addresses;
    for (const QString& entry : list.split(u',', Qt::SkipEmptyParts)) {
        // SkipEmptyParts drops only truly empty pieces; a blank piece such as the middle of "a,
        // ,b" survives the split and is skipped here without a warning.
        if (entry.trimmed().isEmpty()) continue;
        const QUrl url(entry.trimmed(), QUrl::StrictMode);
        if (IsWebAddress(url)) {
            addresses.append(url);
        } else {
            WarnUnusableEntry(key, "an http or https address");
        }
    }
    return addresses;
}

// An empty stored value counts as absent, so an empty value cannot turn a default off.
QString Stored(const SettingsStore& store, const char* key, const char* fallback) {
    const QString stored = store.value(kSection, key, QString());
    return stored.isEmpty() ? QString::fromUtf8(fallback) : stored;
}

}  // namespace

QList<NtpServer> ReadNtpServers(const QString& list, const char* key) {
    QList<NtpServer> servers;
    for (const QString& entry : list.split(u',', Qt::SkipEmptyParts)) {
        const QString text = entry.trimmed();
        if (text.isEmpty()) continue;
        // Read as the authority of an address: a name or address, an IPv6
        // address in brackets, an optional port; nothing else.
        const QUrl url(QStringLiteral("ntp://") + text, QUrl::StrictMode);
        // port(123) gives 123 when the entry names no port: "pool.example" yields port 123 and
        // "pool.example:4123" yields 4123; port 0 fails the check below.
        const int port = url.port(123);
        if (!url.isValid() || url.host().isEmpty() || !url.path().isEmpty() ||
            !url.userInfo().isEmpty() || url.hasQuery() || url.hasFragment() || port <= 0) {
            WarnUnusableEntry(key, "host[:port]");
            continue;
        }
        servers.append({url.host(), static_cast<quint16>(port)});
    }
    return servers;
}

Endpoints ReadEndpoints(const SettingsStore& store) {
    Endpoints endpoints;
    const QString timePage = store.value(kSection, "TimePage", QString());
    // Only a stored value sets the optional; an unusable one leaves it set to an empty address.
    if (!timePage.isEmpty()) endpoints.timePage = ReadAddress(timePage, "TimePage");
    endpoints.ntpServers =
        ReadNtpServers(Stored(store, "NtpServers", kDefaultNtpServers), "NtpServers");
    endpoints.dateSites = ReadAddresses(Stored(store, "DateSites", kDefaultDateSites), "DateSites");
    const QString makerPage = Stored(store, "MakerPage", kDefaultMakerPage);
    // The build's default may be empty; skipping ReadAddress then avoids a warning for a page that
    // was never configured.
    if (!makerPage.isEmpty()) endpoints.makerPage = ReadAddress(makerPage, "MakerPage");
    endpoints.probeSite = ReadAddress(Stored(store, "ProbeSite", kDefaultProbeSite), "ProbeSite");
    return endpoints;
}

}  // namespace horvane
