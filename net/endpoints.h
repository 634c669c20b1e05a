#pragma once
// The internet addresses of the time check, read from the settings store's
// "Network" section. The program never writes them. A key that is absent or
// empty means the default; a value that is not usable (not an http or https
// address, or for NTP not host[:port]) is passed over and named in a warning:
// a mistyped local server must not turn into a request to a public default.
//
//   TimePage    a page showing the UTC time of day; when set, the one source
//               of the check, as it always was. No default.
//   NtpServers  NTP servers, comma-separated host[:port] (an IPv6 address in
//               brackets). Default: the build's pool name (HORVANE_NTP_POOL).
//   DateSites   web sites whose Date headers confirm the time, comma-separated
//               addresses. Default: three sites of different organisations.
//   MakerPage   the page that announces a newer version. Default: the
//               build's (HORVANE_MAKER_PAGE), normally none: no update check.
//   ProbeSite   asked whether the internet is reachable before a check chosen
//               from the menu.

#include <QList>
#include <QString>
#include <QUrl>
#include <optional>

#include "platform/settings_store.h"

namespace horvane {

struct NtpServer {
    QString host;
    quint16 port = 123;

    friend bool operator==(const NtpServer&, const NtpServer&) = default;
};

// The build's defaults.
extern const char kDefaultNtpServers[];
extern const char kDefaultMakerPage[];
inline constexpr char kDefaultDateSites[] =
    "https://www.debian.org/,https://www.wikipedia.org/,https://www.kernel.org/";
inline constexpr char kDefaultProbeSite[] = "https://www.debian.org/";

struct Endpoints {
    // Set when the settings name a time page; an empty address when that
    // value is no web address (the check then fails).
    std::optional<QUrl> timePage;
    QList<NtpServer> ntpServers;
    QList<QUrl> dateSites;
    QUrl makerPage;  // empty: no update check, and no request
    QUrl probeSite;
};

Endpoints ReadEndpoints(const SettingsStore& store);

// "host[:port]" entries, comma-separated; `key` names them in warnings.
QList<NtpServer> ReadNtpServers(const QString& list, const char* key);

}  // namespace horvane
