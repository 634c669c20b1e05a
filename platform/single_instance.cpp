#include "platform/single_instance.h"

#include <QDir>
#include <QStandardPaths>

namespace horvane {

SingleInstanceGuard::SingleInstanceGuard(const QString& appName) {
    QString dir = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    if (dir.isEmpty()) dir = QDir::tempPath();
    QDir().mkpath(dir);
    path_ = dir + "/" + appName.toLower() + ".lock";
    lock_ = std::make_unique<QLockFile>(path_);
    // A lock is never stale by age: only a dead owner frees it.
    lock_->setStaleLockTime(0);
}

bool SingleInstanceGuard::TryAcquire() {
    if (lock_->isLocked()) return true;
    return lock_->tryLock(0);
}

}  // namespace horvane
