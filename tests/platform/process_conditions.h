#pragma once
// Conditions the store and lock tests start their helper programs under:
// without root's right to ignore file permissions, under a file-size limit,
// and on a small disk of their own.

#include <QByteArray>
#include <QFile>
#include <QProcess>
#include <QString>
#include <QStringList>

#include <cctype>
#include <string>

#include <sched.h>
#include <sys/mount.h>
#include <unistd.h>

namespace horvane::test_support {

// Writes a whole file; false when it could not be written.
inline bool WriteFile(const QString& path, const QByteArray& bytes) {
    QFile f(path);
    return f.open(QIODevice::WriteOnly) && f.write(bytes) == bytes.size();
}

// A case name as a test name: its letters and digits only.
inline std::string TestNameOf(const char* caseName) {
    std::string name;
    for (const char* p = caseName; *p; ++p) {
        if (std::isalnum(static_cast<unsigned char>(*p))) name += *p;
    }
    return name;
}

// A command prefix that runs a program with the file permissions an ordinary
// user has: root drops all its capabilities, anyone else has none to drop.
inline QStringList WithoutFileRights() {
    if (::geteuid() != 0) return {};
    return {"setpriv", "--bounding-set=-all", "--inh-caps=-all", "--"};
}

// A command prefix that limits the size of every file the program writes.
inline QStringList WithFileSizeLimit(int bytes) { return {"prlimit", QString("--fsize=%1").arg(bytes), "--"}; }

// A command prefix that runs a program as the unprivileged user "nobody"
// (uid 65534); only root can do that.
inline QStringList AsNobody() {
    return {"setpriv", "--reuid=65534", "--regid=65534", "--clear-groups", "--inh-caps=-all", "--"};
}

// Mounts a tmpfs with `options` ("size=64k", "ro") on `folder`, in a mount
// namespace of this test process alone: nothing outside it sees the disk,
// and it goes with the process. False where that is not allowed (then the
// case is skipped).
inline bool MountTmpfs(const QString& folder, const char* options) {
    static const bool ownNamespace =
        ::unshare(CLONE_NEWNS) == 0 && ::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) == 0;
    return ownNamespace && ::mount("tmpfs", QFile::encodeName(folder).constData(), "tmpfs", 0, options) == 0;
}

inline bool MountSmallDisk(const QString& folder, int kilobytes) {
    return MountTmpfs(folder, ("size=" + QByteArray::number(kilobytes) + "k").constData());
}

// Writes zeros to `file` until its disk is full.
inline void FillDisk(const QString& file) {
    QFile filler(file);
    if (!filler.open(QIODevice::WriteOnly | QIODevice::Unbuffered)) return;
    const QByteArray block(1024, '\0');
    while (filler.write(block) == block.size()) {
    }
    while (filler.write(block.left(1)) == 1) {
    }
}

struct Finished {
    bool inTime = false;  // false: it hung, and was killed
    bool crashed = false;
    QString out;
    QString err;
};

// Runs `prefix` + `program` + `arguments` with `environment`, killing it
// after `timeoutMs`.
inline Finished RunWithTimeout(const QStringList& prefix, const QString& program, const QStringList& arguments,
                               const QProcessEnvironment& environment, int timeoutMs = 10000) {
    QStringList command = prefix;
    command << program << arguments;
    QProcess process;
    process.setProcessEnvironment(environment);
    process.start(command.takeFirst(), command);
    Finished result;
    result.inTime = process.waitForFinished(timeoutMs);
    if (!result.inTime) {
        process.kill();
        process.waitForFinished();
    }
    result.crashed = process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0;
    result.out = QString::fromUtf8(process.readAllStandardOutput());
    result.err = QString::fromUtf8(process.readAllStandardError());
    return result;
}

}  // namespace horvane::test_support
