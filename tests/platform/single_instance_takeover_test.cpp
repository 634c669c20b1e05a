// Whatever lies at the single-instance lock's path, only a running instance
// keeps the clock from starting; when the lock cannot be had at all, the
// clock starts anyway and says why.
#include <QDir>
#include <QFileInfo>
#include <QFile>
#include <QProcess>
#include <QProcessEnvironment>
#include <QSysInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <ostream>
#include <string>

#include <sys/stat.h>
#include <unistd.h>

#include "platform/single_instance.h"
#include "process_conditions.h"

#ifndef INSTANCE_PROBE
#error "INSTANCE_PROBE must name the helper program"
#endif

namespace horvane {
namespace {

using namespace test_support;

// This id is given as owner and group to files and folders that are meant to belong to another
// user, and the stranger's lock is checked against it below.
constexpr uid_t kNobody = 65534;

// The lock path is fixed by the test; in running-instance cases it is checked against the guard's
// own lockPath.
struct Runtime {
    QString folder;  // XDG_RUNTIME_DIR
    QString lock;  // the lock file of "Horvane"
};

// Builds lock text as three newline-ended lines: pid, app name and host. For example, LockOf(42,
// "elsewhere") gives "42\nHorvane\nelsewhere\n".
QByteArray LockOf(qint64 pid, const QString& host) {
    return QByteArray::number(pid) + "\nHorvane\n" + host.toUtf8() + "\n";
}

// The id of a process that has ended.
qint64 DeadProcess() {
    // The pid is read between start and finish, because QProcess::processId() gives 0 once the
    // process is no longer running.
    QProcess gone;
    gone.start("true", {});
    gone.waitForStarted();
    const qint64 pid = gone.processId();
    gone.waitForFinished();
    return pid;
}

// A chmod wrapper that returns true on success.
bool Mode(const QString& path, mode_t mode) { return ::chmod(QFile::encodeName(path).constData(), mode) == 0; }

// One way the lock's path may look when a probe starts, with the outcome expected from it.
struct LockCase {
    const char* name;
    // Puts things at the lock's path; false when this machine cannot set the case up.
    std::function<bool(const Runtime&)> prepare;
    // Command words placed before the probe, such as AsNobody or WithoutFileRights; NoPrefix runs
    // the probe directly.
    std::function<QStringList()> prefix;
    bool runningInstance;  // this test holds the lock while the probe starts
    const char* outcome;  // "won": the clock starts; "lost": it refuses
    const char* told;  // words of the reason on standard error; null: nothing said
};

// Lets gtest print a case by its name in messages about it.
void PrintTo(const LockCase& c, std::ostream* out) { *out << c.name; }

class LockTakeover : public ::testing::TestWithParam<LockCase> {};

TEST_P(LockTakeover, StartsOrRefusesAsItShould) {
    const LockCase& c = GetParam();
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    ASSERT_TRUE(Mode(dir.path(), 0755));  // the probe may run as another user
    // The lock's name is the app name in lower case plus ".lock", inside the runtime folder.
    // Running-instance cases assert that the guard agrees.
    const Runtime runtime{dir.path() + "/runtime", dir.path() + "/runtime/horvane.lock"};
    ASSERT_TRUE(QDir().mkpath(runtime.folder));
    ASSERT_TRUE(Mode(runtime.folder, 0700));
    // Set for this process as well, so a guard built here uses the same runtime folder the probe
    // is given below.
    qputenv("XDG_RUNTIME_DIR", runtime.folder.toLocal8Bit());
    std::unique_ptr<SingleInstanceGuard> running;
    // The held guard lives in running until the test ends, so the lock stays held for the whole
    // probe run.
    if (c.runningInstance) {
        running = std::make_unique<SingleInstanceGuard>("Horvane");
        ASSERT_TRUE(running->tryAcquire());
        ASSERT_EQ(running->lockPath(), runtime.lock);
    }
    // prepare runs after the lock is taken, so a case can change a lock that is already held.
    // Examples are making it readable by all, or writing another host's text into it.
    if (!c.prepare(runtime)) GTEST_SKIP() << "this machine cannot set up: " << c.name;

    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("XDG_RUNTIME_DIR", runtime.folder);
    // RunWithTimeout runs the prefix, then the probe with "Horvane" and "0". It returns the
    // probe's standard output and error, whether the probe finished in time, and whether it
    // crashed.
    const Finished run = RunWithTimeout(c.prefix(), INSTANCE_PROBE, {"Horvane", "0"}, env);

    // If the probe was still running when the time ran out, the start waited on the lock instead
    // of deciding.
    ASSERT_TRUE(run.inTime) << "the start blocked";
    EXPECT_FALSE(run.crashed) << run.err.toStdString();
    EXPECT_EQ(run.out.trimmed(), c.outcome) << run.err.toStdString();
    // When a reason is expected, standard error must name it and also say the clock starts anyway;
    // otherwise standard error must be entirely empty.
    if (c.told) {
        EXPECT_TRUE(run.err.contains(c.told)) << run.err.toStdString();
        EXPECT_TRUE(run.err.contains("starting anyway")) << run.err.toStdString();
    } else {
        EXPECT_EQ(run.err, "");
    }
}

QStringList NoPrefix() { return {}; }

// Only the case with a lock this test actually holds and a probe run as this user expects "lost".
// Every other state of the path must let the probe start, and the last three cases also expect a
// reason on standard error.
const LockCase kLockCases[] = {
    {"empty file", [](const Runtime& r) { return WriteFile(r.lock, ""); }, NoPrefix, false, "won", nullptr},
    {"random bytes",
     [](const Runtime& r) {
         // 200 bytes from a fixed formula: the same on every run, and not in the layout LockOf
         // writes.
         QByteArray bytes;
         for (int i = 0; i < 200; ++i) bytes.append(static_cast<char>((i * 131 + 7) % 256));
         return WriteFile(r.lock, bytes);
     },
     NoPrefix, false, "won", nullptr},
    {"lock from another host", [](const Runtime& r) { return WriteFile(r.lock, LockOf(::getpid(), "elsewhere")); },
     NoPrefix, false, "won", nullptr},
    {"pid 0", [](const Runtime& r) { return WriteFile(r.lock, LockOf(0, QSysInfo::machineHostName())); }, NoPrefix,
     false, "won", nullptr},
    {"pid minus 1", [](const Runtime& r) { return WriteFile(r.lock, LockOf(-1, QSysInfo::machineHostName())); }, NoPrefix,
     false, "won", nullptr},
    {"dead process",
     [](const Runtime& r) { return WriteFile(r.lock, LockOf(DeadProcess(), QSysInfo::machineHostName())); }, NoPrefix,
     false, "won", nullptr},
    {"empty folder", [](const Runtime& r) { return QDir().mkdir(r.lock); }, NoPrefix, false, "won", nullptr},
    {"fifo", [](const Runtime& r) { return ::mkfifo(QFile::encodeName(r.lock).constData(), 0600) == 0; },
     NoPrefix, false, "won", nullptr},
    {"dangling symbolic link", [](const Runtime& r) { return QFile::link(r.folder + "/nowhere", r.lock); },
     NoPrefix, false, "won", nullptr},
    {"mode 000",
     [](const Runtime& r) { return WriteFile(r.lock, LockOf(DeadProcess(), "")) && Mode(r.lock, 0); },
     WithoutFileRights, false, "won", nullptr},
    {"root's lock with a dead process, started by a user",
     [](const Runtime& r) {
         // Only as root: the lock left by a dead process is created by root with mode 0600, and
         // the runtime folder is handed to kNobody. The probe, run as kNobody, therefore owns the
         // folder but cannot read the lock.
         return ::geteuid() == 0 && WriteFile(r.lock, LockOf(DeadProcess(), QSysInfo::machineHostName())) &&
                Mode(r.lock, 0600) && ::chown(QFile::encodeName(r.folder).constData(), kNobody, kNobody) == 0;
     },
     AsNobody, false, "won", nullptr},
    {"live lock of another user, readable by all",
     [](const Runtime& r) {
         // Only as root: the lock this test holds is made readable by all, and the folder is
         // handed to kNobody. The probe, run as kNobody, must still start despite root's live
         // lock.
         return ::geteuid() == 0 && Mode(r.lock, 0644) &&
                ::chown(QFile::encodeName(r.folder).constData(), kNobody, kNobody) == 0;
     },
     AsNobody, true, "won", nullptr},
    {"running instance whose lock names another host",
     [](const Runtime& r) { return WriteFile(r.lock, LockOf(4242, "elsewhere")); }, NoPrefix, true, "lost",
     nullptr},
    {"folder with files in it",
     [](const Runtime& r) { return QDir().mkpath(r.lock) && WriteFile(r.lock + "/file", "x"); }, NoPrefix, false,
     "won", "in the way"},
    {"read-only runtime folder", [](const Runtime& r) { return MountTmpfs(r.folder, "ro,mode=0700"); },
     NoPrefix, false, "won", "Read-only file system"},
    {"full runtime folder", [](const Runtime& r) { return MountTmpfs(r.folder, "nr_inodes=1,mode=0700"); },
     NoPrefix, false, "won", "No space left"},
};

// Where the runtime folder is missing or not the user's own, the lock goes to
// a folder private to the user; a lock another user holds in a folder shared
// by all never keeps the clock from starting, and is left as it is.
struct SharedFolderCase {
    // This name becomes the test's name through TestNameOf below.
    const char* name;
    // The runtime folder the clock is given ("" for none), after setting up `shared`.
    std::function<QString(const QString& shared, const QString& base)> runtime;
};

void PrintTo(const SharedFolderCase& c, std::ostream* out) { *out << c.name; }

class StrangersLock : public ::testing::TestWithParam<SharedFolderCase> {};

TEST_P(StrangersLock, InASharedFolderNeverKeepsTheClockFromStarting) {
    // The test runs as root and hands files and processes to kNobody; no other user can do that.
    if (::geteuid() != 0) GTEST_SKIP() << "needs root to act as another user";
    const SharedFolderCase& c = GetParam();
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    ASSERT_TRUE(Mode(dir.path(), 0755));
    const QString shared = dir.path() + "/shared";
    const QString home = dir.path() + "/home";
    ASSERT_TRUE(QDir().mkpath(shared) && QDir().mkpath(home));
    // 01777 lets every user create files in the folder. The sticky bit keeps each user's files
    // removable only by their owner.
    ASSERT_TRUE(Mode(shared, 01777));
    // The case may set up shared or base before it returns the folder to give as XDG_RUNTIME_DIR;
    // an empty string means none is given.
    const QString runtime = c.runtime(shared, dir.path());

    // The other user takes the lock in the shared folder and holds it.
    QProcess attacker;
    // flock, run as kNobody, creates and holds the lock in the shared folder, and prints "held"
    // only once the lock is held. Waiting for that word makes sure the probe starts while the lock
    // is taken. takeFirst splits the program from its arguments.
    QStringList command = AsNobody();
    command << "flock" << shared + "/horvane.lock" << "-c" << "echo held; exec sleep 30";
    attacker.start(command.takeFirst(), command);
    ASSERT_TRUE(attacker.waitForReadyRead(5000)) << attacker.readAllStandardError().toStdString();
    ASSERT_EQ(attacker.readAllStandardOutput().trimmed(), "held");

    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    // With XDG_RUNTIME_DIR and XDG_CACHE_HOME removed or replaced, the guard must fall back.
    // TMPDIR points it at the shared folder, and HOME points it at a folder this test can inspect.
    env.remove("XDG_RUNTIME_DIR");
    env.remove("XDG_CACHE_HOME");
    if (!runtime.isEmpty()) env.insert("XDG_RUNTIME_DIR", runtime);
    env.insert("TMPDIR", shared);
    env.insert("HOME", home);
    // There is no prefix, so the probe runs as this root process, a different user from the lock's
    // holder.
    const Finished run = RunWithTimeout({}, INSTANCE_PROBE, {"Horvane", "0"}, env);
    // The holder is killed only after the probe has finished, and then waited on so it does not
    // outlive the test.
    attacker.kill();
    attacker.waitForFinished();

    ASSERT_TRUE(run.inTime) << "the start blocked";
    EXPECT_EQ(run.out.trimmed(), "won") << run.err.toStdString();
    EXPECT_EQ(run.err, "");
    struct stat own {};
    // lstat does not follow links, so the lock must really lie inside HOME/.cache/horvane: a
    // folder, mode 0700.
    ASSERT_EQ(::lstat(QFile::encodeName(home + "/.cache/horvane").constData(), &own), 0);
    EXPECT_TRUE(S_ISDIR(own.st_mode));
    EXPECT_EQ(own.st_mode & 0777, 0700u);
    // The stranger's file must still belong to kNobody and still be empty as flock made it, so the
    // probe neither took it over nor wrote to it.
    const QFileInfo strangers(shared + "/horvane.lock");
    EXPECT_EQ(strangers.ownerId(), kNobody);
    EXPECT_EQ(strangers.size(), 0) << "the stranger's file was written";
}

const SharedFolderCase kSharedFolderCases[] = {
    {"no runtime folder, and the temporary one taken by the other user",
     [](const QString& shared, const QString&) {
         // Where a runtime folder would be made in the temporary folder.
         const QString made = shared + "/runtime-root";
         QDir().mkdir(made);
         // The result of chown is deliberately unused; the case then returns an empty string, so
         // no runtime folder is given.
         [[maybe_unused]] const int owned = ::chown(QFile::encodeName(made).constData(), kNobody, kNobody);
         return QString();
     }},
    {"runtime folder shared by all", [](const QString& shared, const QString&) { return shared; }},
    {"runtime folder of another user",
     [](const QString&, const QString& base) {
         // The folder is private with 0700, but it is handed to kNobody, so it is not the running
         // user's own.
         const QString other = base + "/other-runtime";
         QDir().mkdir(other);
         Mode(other, 0700);
         [[maybe_unused]] const int owned = ::chown(QFile::encodeName(other).constData(), kNobody, kNobody);
         return other;
     }},
};

// TestNameOf turns each case's name into the name gtest shows for that case.
INSTANTIATE_TEST_SUITE_P(Cases, StrangersLock, ::testing::ValuesIn(kSharedFolderCases),
                         [](const ::testing::TestParamInfo<SharedFolderCase>& param) {
                             return test_support::TestNameOf(param.param.name);
                         });

INSTANTIATE_TEST_SUITE_P(Cases, LockTakeover, ::testing::ValuesIn(kLockCases),
                         [](const ::testing::TestParamInfo<LockCase>& param) {
                             return test_support::TestNameOf(param.param.name);
                         });

}  // namespace
}  // namespace horvane
