#include "platform/single_instance.h"

#include <QDir>
#include <QtGlobal>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>

#include "platform/clear_away.h"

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

// A folder only this user can enter: nobody else can make, hold or replace a
// file in it.
bool IsPrivateFolder(const QByteArray& path) {
    struct stat found {};
    return ::stat(path.constData(), &found) == 0 && S_ISDIR(found.st_mode) && found.st_uid == ::geteuid() &&
           (found.st_mode & 0777) == 0700;
}

// The folder `path` names, every link on the way followed; `path` itself
// when it does not exist.
QString Resolved(const QString& path) {
    const QString resolved = QFileInfo(path).canonicalFilePath();
    return resolved.isEmpty() ? path : resolved;
}

// The user's runtime folder when it is private to the user. Else a folder of
// the user's own under the cache folder, made private; never a shared folder
// such as /tmp, where any user could hold a lock in the clock's name. Empty,
// with the reason in `why`, when there is none. The folder is named as it
// is, links followed, so that the lock and the channel beside it check the
// very folder they use.
QString PrivateLockFolder(const QString& appName, QString* why) {
    const QString runtime = qEnvironmentVariable("XDG_RUNTIME_DIR");
    const QString runtimeFolder = runtime.isEmpty() ? QString() : Resolved(runtime);
    if (!runtimeFolder.isEmpty() && IsPrivateFolder(QFile::encodeName(runtimeFolder))) return runtimeFolder;
    const QString cache = QStandardPaths::writableLocation(QStandardPaths::GenericCacheLocation);
    if (cache.isEmpty()) {
        *why = "no runtime or cache folder of the user's own";
        return {};
    }
    QDir().mkpath(cache);
    const QString folder = Resolved(cache) + "/" + appName.toLower();
    const QByteArray name = QFile::encodeName(folder);
    if (::mkdir(name.constData(), 0700) != 0 && errno != EEXIST) {
        const int error = errno;
        *why = QString("cannot make %1: %2").arg(folder, ErrorText(error));
        return {};
    }
    struct stat found {};
    if (::lstat(name.constData(), &found) != 0 || !S_ISDIR(found.st_mode) || found.st_uid != ::geteuid()) {
        *why = QString("%1 is not a folder of the user's own").arg(folder);
        return {};
    }
    if ((found.st_mode & 0777) != 0700) ::chmod(name.constData(), 0700);
    if (!IsPrivateFolder(name)) {
        *why = QString("%1 cannot be made private to the user").arg(folder);
        return {};
    }
    return folder;
}

}  // namespace

SingleInstanceGuard::SingleInstanceGuard(const QString& appName) : appName_(appName) {
    folder_ = PrivateLockFolder(appName, &folderProblem_);
    if (!folder_.isEmpty()) path_ = folder_ + "/" + appName.toLower() + ".lock";
}

SingleInstanceGuard::~SingleInstanceGuard() {
    // The file stays: removing it could let a start that opened it just now
    // lock a file no later start sees.
    if (fd_ >= 0) ::close(fd_);
}

bool SingleInstanceGuard::tryAcquire() {
    if (fd_ >= 0 || !problem_.isEmpty()) return true;
    if (path_.isEmpty()) {
        fail(folderProblem_);
        return true;
    }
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
    if (exists && (!S_ISREG(found.st_mode) || found.st_uid != ::geteuid())) {
        // A folder, link, pipe or device was never made by a running clock,
        // and another user's file is a stranger's, whoever holds it: clear it
        // away rather than open it.
        const int error = RemoveIfStillThere(folder, name, found);
        if (error == 0) return Outcome::Retry;
        fail(QString("something that is not a lock file is in the way: %1").arg(ErrorText(error)));
        return Outcome::Failed;
    }

    constexpr int kFlags = O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC;
    int fd = ::open(name.constData(), O_RDWR | O_CREAT | kFlags, 0600);
    int error = errno;
    // A lock file of ours that we may only read (its mode changed, or in a
    // read-only folder) can still be locked.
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
    struct stat opened {};
    if (::fstat(fd, &opened) != 0 || opened.st_uid != ::geteuid()) {
        // Swapped for a stranger's file since we looked: never obeyed.
        ::close(fd);
        return Outcome::Retry;
    }
    if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
        error = errno;
        ::close(fd);
        if (error == EWOULDBLOCK) return Outcome::HeldElsewhere;
        fail(ErrorText(error));
        return Outcome::Failed;
    }
    // The lock counts only on a file of ours that the path names now, not on
    // one that was cleared away or swapped for a stranger's between our look
    // and our lock.
    struct stat held {};
    struct stat named {};
    if (::fstat(fd, &held) != 0 || ::lstat(name.constData(), &named) != 0 || held.st_dev != named.st_dev ||
        held.st_ino != named.st_ino || held.st_uid != ::geteuid()) {
        ::close(fd);
        return Outcome::Retry;
    }
    fd_ = fd;
    return Outcome::Held;
}

void SingleInstanceGuard::fail(const QString& why) {
    problem_ = why;
    const QString lock = path_.isEmpty() ? QString() : path_ + " ";
    std::fprintf(stderr, "%s: cannot take the single-instance lock %s(%s); starting anyway\n",
                 qUtf8Printable(appName_), qUtf8Printable(lock), qUtf8Printable(why));
}

}  // namespace horvane
