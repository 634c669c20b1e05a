#pragma once
// Addresses the program may read or open: http and https only. Anything else
// (file:, javascript:, a program path) could read local files or run code.

#include <QUrl>

namespace horvane {

bool IsWebAddress(const QUrl& url);

}  // namespace horvane
