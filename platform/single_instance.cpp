#include "platform/single_instance.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>

#include <cerrno>
#include <cstdio>
#include <cstring>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace horvane {

namespace {

QString ErrorText(int error) { return QString::fromLocal8Bit(std::strerror(error)); }

bool SameThing(const struct stat& a, const struct stat& b) {
    return a.st_dev == b.st_dev && a.st_ino == b.st_ino && a.st_mode == b.st_mode && a.st_uid == b.st_uid &&
           a.st_ctim.tv_sec == b.st_ctim.tv_sec && a.st_ctim.tv_nsec == b.st_ctim.tv_nsec;
}

// Removes `seen` from `name` in `folder`; 0, or why not. Removals happen
// only under a lock on the folder and only while the very thing seen still
// lies there, so a start never removes a lock file that another start has
// just made and locked in its place.
int RemoveIfStillThere(const QByteArray& folder, const QByteArray& name, const struct stat& seen) {
    const int folderFd = ::open(folder.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (folderFd < 0) return errno;
    int result = EWOULDBLOCK;
    // Others hold the folder's lock only for a removal: a second is plenty.
    for (int wait = 0; wait < 100 && result == EWOULDBLOCK; ++wait) {
        if (::flock(folderFd, LOCK_EX | LOCK_NB) == 0) {
            result = 0;
        } else if ((result = errno) == EWOULDBLOCK) {
            ::usleep(10000);
        }
    }
    if (result == 0) {
        struct stat now {};
        if (::lstat(name.constData(), &now) == 0 && SameThing(now, seen)) {
            const int removed = S_ISDIR(now.st_mode) ? ::rmdir(name.constData()) : ::unlink(name.constData());
            if (removed != 0) result = errno;
        }
    }
    ::close(folderFd);
    return result;
}

}  // namespace

SingleInstanceGuard::SingleInstanceGuard(const QString& appName) : appName_(appName) {
    QString dir = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    if (dir.isEmpty()) dir = QDir::tempPath();
    QDir().mkpath(dir);
    path_ = dir + "/" + appName.toLower() + ".lock";
}

SingleInstanceGuard::~SingleInstanceGuard() {
    // The file stays: removing it could let a start that opened it just now
    // lock a file no later start sees.
    if (fd_ >= 0) ::close(fd_);
}

bool SingleInstanceGuard::tryAcquire() {
    if (fd_ >= 0 || !problem_.isEmpty()) return true;
    // Each retry follows a change at the path: something in the way cleared,
    // or the file replaced between our open and our lock.
    for (int attempt = 0; attempt < 5; ++attempt) {
        switch (tryOnce()) {
            case Outcome::Held:
            case Outcome::Failed:
                return true;
            case Outcome::HeldElsewhere:
                return false;
            case Outcome::Retry:
                break;
        }
    }
    fail("the lock file keeps changing");
    return true;
}

SingleInstanceGuard::Outcome SingleInstanceGuard::tryOnce() {
    const QByteArray name = QFile::encodeName(path_);
    const QByteArray folder = QFile::encodeName(QFileInfo(path_).path());
    struct stat found {};
    const bool exists = ::lstat(name.constData(), &found) == 0;
    if (exists && !S_ISREG(found.st_mode)) {
        // A folder, link, pipe or device was never made by a running clock:
        // clear it away rather than open it.
        const int error = RemoveIfStillThere(folder, name, found);
        if (error == 0) return Outcome::Retry;
        fail(QString("something that is not a lock file is in the way: %1").arg(ErrorText(error)));
        return Outcome::Failed;
    }

    constexpr int kFlags = O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC;
    int fd = ::open(name.constData(), O_RDWR | O_CREAT | kFlags, 0600);
    int error = errno;
    // A lock file we may only read (someone else's, or in a read-only
    // folder) can still be locked.
    if (fd < 0 && (error == EACCES || error == EPERM || error == EROFS)) {
        fd = ::open(name.constData(), O_RDONLY | kFlags);
        if (fd < 0 && errno != ENOENT) error = errno;
    }
    if (fd < 0) {
        // A file we may not even read cannot be held by a clock of ours.
        if (exists && (error == EACCES || error == EPERM) && RemoveIfStillThere(folder, name, found) == 0) {
            return Outcome::Retry;
        }
        fail(ErrorText(error));
        return Outcome::Failed;
    }
    if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
        error = errno;
        ::close(fd);
        if (error == EWOULDBLOCK) return Outcome::HeldElsewhere;
        fail(ErrorText(error));
        return Outcome::Failed;
    }
    // The lock counts only on the file the path names now, not on one that
    // was cleared away between our open and our lock.
    struct stat held {};
    struct stat named {};
    if (::fstat(fd, &held) != 0 || ::stat(name.constData(), &named) != 0 || held.st_dev != named.st_dev ||
        held.st_ino != named.st_ino) {
        ::close(fd);
        return Outcome::Retry;
    }
    fd_ = fd;
    return Outcome::Held;
}

void SingleInstanceGuard::fail(const QString& why) {
    problem_ = why;
    std::fprintf(stderr, "%s: cannot take the single-instance lock %s (%s); starting anyway\n",
                 qUtf8Printable(appName_), qUtf8Printable(path_), qUtf8Printable(why));
}

}  // namespace horvane
