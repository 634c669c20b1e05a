#pragma once
// Is another instance of the program running? A lock file in the user's
// runtime folder answers it: creating it is atomic, so of two starts at the
// same moment exactly one wins, and a lock left by a crashed run (its process
// is gone) is taken over.

#include <QLockFile>
#include <QString>

#include <memory>

namespace horvane {

class SingleInstanceGuard {
public:
    explicit SingleInstanceGuard(const QString& appName);
    // True when this process now holds the lock; false when another instance runs.
    bool TryAcquire();
    QString LockPath() const { return path_; }

private:
    QString path_;
    std::unique_ptr<QLockFile> lock_;
};

}  // namespace horvane
