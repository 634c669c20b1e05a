#pragma once
// Clearing away what lies in the way of a lock file of ours: a folder, link,
// pipe or a stranger's file that no run of ours made. Removals happen only
// under a lock on the folder and only while the very thing seen still lies
// there, so a start or a save never removes a lock file that another one has
// just made and locked in its place.

#include <QByteArray>

#include <sys/stat.h>

namespace horvane {

// Removes `seen` from `name` in `folder`; 0, or the errno why not. Waits at
// most about a second for the folder's lock.
int RemoveIfStillThere(const QByteArray& folder, const QByteArray& name, const struct stat& seen);

}  // namespace horvane
