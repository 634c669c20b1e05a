#pragma once
// The three internet addresses of the time check, read from the settings
// store's "Network" section. The program never writes them. A key that is
// absent or empty means the default; any other value that is not an http or
// https address disables that request (an empty address) and is named in a
// warning: a mistyped local server must not turn into a request to the
// public default.

#include <QUrl>

#include "platform/settings_store.h"

namespace horvane {

inline constexpr char kDefaultTimePage[] = "https://tycho.usno.navy.mil/cgi-bin/timer.pl";
inline constexpr char kDefaultMakerPage[] = "https://horvane.github.io/";
inline constexpr char kDefaultProbeSite[] = "https://www.debian.org/";

struct Endpoints {
    QUrl timePage;   // download key "1"
    QUrl makerPage;  // download key "2", also opened in the browser
    QUrl probeSite;  // asked before a check chosen from the menu
};

Endpoints ReadEndpoints(const SettingsStore& store);

}  // namespace horvane
