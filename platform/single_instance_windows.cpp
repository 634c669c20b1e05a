// The single-instance lock on Windows: a named mutex, which the system
// releases when its process ends however it ends.
#include "platform/single_instance.h"

#include <windows.h>

#include <cstdio>

namespace horvane {

SingleInstanceGuard::SingleInstanceGuard(const QString& appName)
    : appName_(appName), path_("Local\\" + appName.toLower() + ".lock") {}

SingleInstanceGuard::~SingleInstanceGuard() {
    if (mutex_) CloseHandle(mutex_);
}

bool SingleInstanceGuard::tryAcquire() {
    if (mutex_ || !problem_.isEmpty()) return true;
    return tryOnce() != Outcome::HeldElsewhere;
}

SingleInstanceGuard::Outcome SingleInstanceGuard::tryOnce() {
    // Whoever creates the name first holds it; anyone opening an existing one
    // learns that another instance runs.
    HANDLE mutex = CreateMutexW(nullptr, FALSE, reinterpret_cast<const wchar_t*>(path_.utf16()));
    const DWORD error = GetLastError();
    if (mutex && error != ERROR_ALREADY_EXISTS) {
        mutex_ = mutex;
        return Outcome::Held;
    }
    if (mutex) {
        CloseHandle(mutex);
        return Outcome::HeldElsewhere;
    }
    // The name exists but this process may not open it: an instance started
    // with other rights holds it.
    if (error == ERROR_ACCESS_DENIED) return Outcome::HeldElsewhere;
    fail(QString("error %1").arg(error));
    return Outcome::Failed;
}

void SingleInstanceGuard::fail(const QString& why) {
    problem_ = why;
    std::fprintf(stderr, "%s: cannot take the single-instance lock %s (%s); starting anyway\n",
                 qUtf8Printable(appName_), qUtf8Printable(path_), qUtf8Printable(why));
}

}  // namespace horvane
