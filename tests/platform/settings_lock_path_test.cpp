// Whatever stands where a save puts its lock file, the save ends within a
// couple of seconds: what can be cleared away is, and the settings are
// saved; what cannot fails the save at once, told once.
#include <QDir>
#include <QFile>
#include <QLockFile>
#include <QProcessEnvironment>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <functional>
#include <ostream>

#include <sys/stat.h>
#include <unistd.h>

#include "process_conditions.h"

#ifndef SETTINGS_PROBE
#error "SETTINGS_PROBE must name the helper program"
#endif

namespace horvane {
namespace {

using namespace test_support;

struct LockPathCase {
    const char* name;
    // Puts something at the lock path; false when this machine cannot set the case up.
    std::function<bool(const QString& lock)> prepare;
    bool heldMeanwhile;  // this test holds the store's lock while the store saves
    bool saved;
    const char* told;  // words of the one message on standard error when not saved
};

void PrintTo(const LockPathCase& c, std::ostream* out) { *out << c.name; }

class SettingsLockPath : public ::testing::TestWithParam<LockPathCase> {};

TEST_P(SettingsLockPath, SavesOrFailsWithoutWaiting) {
    const LockPathCase& c = GetParam();
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString settings = dir.path() + "/Horvane";
    const QString file = settings + "/Horvane.conf";
    const QString lock = file + ".lock";
    ASSERT_TRUE(QDir().mkpath(settings));
    ASSERT_TRUE(WriteFile(file, "[FRAME]\nSTYLE=3\n"));
    QLockFile heldByAnotherProgram(lock);
    if (c.heldMeanwhile) {
        ASSERT_TRUE(heldByAnotherProgram.tryLock(0));
    }
    if (!c.prepare(lock)) GTEST_SKIP() << "this machine cannot set up: " << c.name;

    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("XDG_CONFIG_HOME", dir.path());
    // Two saves of about two seconds at most each.
    const Finished run = RunWithTimeout({}, SETTINGS_PROBE, {}, env, 8000);

    ASSERT_TRUE(run.inTime) << "a save waited on the lock path";
    EXPECT_FALSE(run.crashed) << run.err.toStdString();
    if (c.saved) {
        EXPECT_EQ(run.out, "read 3\nsaved\nsaved\n");
        EXPECT_EQ(run.err, "");
        QFile saved(file);
        ASSERT_TRUE(saved.open(QIODevice::ReadOnly));
        EXPECT_TRUE(saved.readAll().contains("STYLE=6"));
        struct stat left {};
        EXPECT_NE(::lstat(QFile::encodeName(lock).constData(), &left), 0) << "the lock path was not cleared";
    } else {
        EXPECT_EQ(run.out, "read 3\nnot saved\nnot saved\n");
        EXPECT_EQ(run.err.count('\n'), 1) << run.err.toStdString();
        EXPECT_TRUE(run.err.contains("could not be saved")) << run.err.toStdString();
        EXPECT_TRUE(run.err.contains(c.told)) << run.err.toStdString();
    }
}

bool Nothing(const QString&) { return true; }

const LockPathCase kLockPathCases[] = {
    {"empty folder", [](const QString& lock) { return QDir().mkdir(lock); }, false, true, nullptr},
    {"fifo", [](const QString& lock) { return ::mkfifo(QFile::encodeName(lock).constData(), 0600) == 0; }, false, true,
     nullptr},
    {"dangling symbolic link", [](const QString& lock) { return QFile::link(lock + ".nowhere", lock); }, false, true,
     nullptr},
    {"lock file of another user",
     [](const QString& lock) {
         return ::geteuid() == 0 && WriteFile(lock, "1\nHorvane\nhost\n") &&
                ::chown(QFile::encodeName(lock).constData(), 65534, 65534) == 0;
     },
     false, true, nullptr},
    {"lock of a process that ended", [](const QString& lock) { return WriteFile(lock, "999999999\nHorvane\n\n"); },
     false, true, nullptr},
    {"folder with a file in it",
     [](const QString& lock) { return QDir().mkdir(lock) && WriteFile(lock + "/file", "x"); }, false, false,
     "in the way"},
    {"lock held by a running program", Nothing, true, false, "held by another program"},
};

INSTANTIATE_TEST_SUITE_P(Cases, SettingsLockPath, ::testing::ValuesIn(kLockPathCases),
                         [](const ::testing::TestParamInfo<LockPathCase>& param) {
                             return TestNameOf(param.param.name);
                         });

}  // namespace
}  // namespace horvane
