#pragma once
// Is another instance of the program running? The answer is a kernel lock
// (flock) on a file in a folder private to the user (the runtime folder, else
// one under the cache folder), on Windows a named mutex in the user's session:
// of two starts at the same moment exactly one gets it, and it ends with its
// process, so whatever a crashed run or anything else left in the file never
// keeps the clock from starting. Only a live holder of the lock does, and only
// on a file of the user's own.

#include <QString>

namespace horvane {

class SingleInstanceGuard {
public:
    explicit SingleInstanceGuard(const QString& appName);
    ~SingleInstanceGuard();
    SingleInstanceGuard(const SingleInstanceGuard&) = delete;
    SingleInstanceGuard& operator=(const SingleInstanceGuard&) = delete;

    // False only when another instance holds the lock. When the lock cannot
    // be taken for any other reason the program runs anyway (a second clock
    // harms less than none): true, with the reason on standard error.
    bool tryAcquire();
    // The lock file, or on Windows the mutex's name; empty when the user has
    // no private folder for the lock file.
    QString lockPath() const { return path_; }
    // The private folder that holds the lock file, with every link on the
    // way to it followed: the channel of second starts lives there too.
    // Empty on Windows, or when the user has no private folder.
    QString folder() const { return folder_; }
    // Why the lock could not be taken although no other instance holds it;
    // empty otherwise.
    QString problem() const { return problem_; }

private:
    enum class Outcome { Held, HeldElsewhere, Retry, Failed };
    Outcome tryOnce();
    void fail(const QString& why);

    QString appName_;
    QString folder_;
    QString path_;
#ifdef _WIN32
    void* mutex_ = nullptr;  // the mutex's HANDLE while held
#else
    QString folderProblem_;  // why there is no path
    int fd_ = -1;
#endif
    QString problem_;
};

}  // namespace horvane
