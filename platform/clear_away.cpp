/*
 * Removes an entry by name only while holding an exclusive flock on its folder, and only if lstat
 * still finds the same entry that was seen earlier: same device, inode, mode, owner and change
 * time.
 */
#include "platform/clear_away.h"

#include <cerrno>

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

namespace horvane {

namespace {

bool SameThing(const struct stat& a, const struct stat& b) {
    return a.st_dev == b.st_dev && a.st_ino == b.st_ino && a.st_mode == b.st_mode && a.st_uid == b.st_uid &&
           a.st_ctim.tv_sec == b.st_ctim.tv_sec && a.st_ctim.tv_nsec == b.st_ctim.tv_nsec;
}

}  // namespace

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
        // An entry that is gone or has been replaced since it was seen is left alone, and the
        // result stays 0.
        if (::lstat(name.constData(), &now) == 0 && SameThing(now, seen)) {
            // rmdir removes only an empty folder; for a folder that is not empty, its errno is
            // returned.
            const int removed = S_ISDIR(now.st_mode) ? ::rmdir(name.constData()) : ::unlink(name.constData());
            if (removed != 0) result = errno;
        }
    }
    ::close(folderFd);
    return result;
}

}  // namespace horvane
