/*
 * Accepts only valid http or https URLs that name a host.
 */
#include "web_address.h"

namespace horvane {

bool IsWebAddress(const QUrl& url) {
    return url.isValid() && (url.scheme() == u"http" || url.scheme() == u"https") &&
           !url.host().isEmpty();
}

}  // namespace horvane
