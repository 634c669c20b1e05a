// The settings store under conditions where it cannot keep the user's
// choices: it must start, never block, never crash, never damage or replace
// the user's file, leave no lock file behind, and tell the user once.
#include <QDir>
#include <QFile>
#include <QProcessEnvironment>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <string>

#include <sys/stat.h>
#include <unistd.h>

#include "process_conditions.h"

#ifndef SETTINGS_PROBE
#error "SETTINGS_PROBE must name the helper program"
#endif

namespace horvane {
namespace {

using namespace test_support;

// The three paths each case works on, all under the test's own temporary folder, so that
// XDG_CONFIG_HOME can point at config for the probe alone.
struct Folder {
    QString config;  // XDG_CONFIG_HOME
    QString settings;  // its Horvane folder
    QString file;  // the settings file
};

// An absent or unopenable file reads as empty.
QByteArray Read(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// A file that cannot be parsed: a section header that never closes, then
// `size` bytes of binary.
QByteArray Unparsable(int size) {
    // The bracket never closes, so the whole file is unparsable, and size sets how big its copy
    // aside must be. The cases pick a size larger than the limit or disk they set up.
    QByteArray bytes("[Geome");
    for (int i = 0; i < size; ++i) bytes.append(static_cast<char>((i * 97 + 13) % 256));
    return bytes;
}

const QByteArray kValid = "[FRAME]\nSTYLE=3\n";

// prefix goes in front of the probe's command, for example a prlimit or setpriv call from
// process_conditions.h, and read is what the probe prints after "read ".
struct FailureCase {
    const char* name;
    // Puts the settings in place; false when this machine cannot set the case up.
    std::function<bool(const Folder&)> prepare;
    QStringList prefix;
    const char* read;  // the frame style the store gives
    const char* told;  // words of the one message on standard error
};

void PrintTo(const FailureCase& c, std::ostream* out) { *out << c.name; }

class SettingsStoreFailures : public ::testing::TestWithParam<FailureCase> {};

TEST_P(SettingsStoreFailures, StartKeepTheFileAndTellOnce) {
    const FailureCase& c = GetParam();
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const Folder folder{dir.path() + "/config", dir.path() + "/config/Horvane",
                        dir.path() + "/config/Horvane/Horvane.conf"};
    ASSERT_TRUE(QDir().mkpath(folder.settings));
    if (!c.prepare(folder)) GTEST_SKIP() << "this machine cannot set up: " << c.name;
    QFileInfo before(folder.file);
    const bool wasRegular = before.isFile();
    // The file's state is taken after prepare and before the run. A regular file must keep its
    // exact bytes, and anything else (a fifo, a folder, a link to a fifo) must not be turned into
    // a regular file.
    const QByteArray original = wasRegular ? Read(folder.file) : QByteArray();

    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("XDG_CONFIG_HOME", folder.config);
    // RunWithTimeout's default of ten seconds bounds the run, and a probe that blocks is killed
    // and leaves inTime false.
    const Finished run = RunWithTimeout(c.prefix, SETTINGS_PROBE, {}, env);

    ASSERT_TRUE(run.inTime) << "the store blocked";
    EXPECT_FALSE(run.crashed) << run.err.toStdString();
    // Both saves must fail while the probe still exits normally with code 0 and prints exactly
    // these three lines.
    EXPECT_EQ(run.out, QString("read %1\nnot saved\nnot saved\n").arg(c.read));
    // One newline on standard error means the two failed saves together produced a single message.
    EXPECT_EQ(run.err.count('\n'), 1) << run.err.toStdString();
    EXPECT_TRUE(run.err.startsWith("Horvane: ")) << run.err.toStdString();
    EXPECT_TRUE(run.err.contains(c.told)) << run.err.toStdString();
    EXPECT_FALSE(QFile::exists(folder.file + ".lock")) << "a stale lock stayed behind";
    if (wasRegular) {
        EXPECT_EQ(Read(folder.file), original) << "the user's file changed";
    } else {
        EXPECT_FALSE(QFileInfo(folder.file).isFile()) << "something else was replaced by a file";
    }
    // The pattern matches the copy-aside name and every numbered variant, so a copy cut short by a
    // limit or a full disk must have been removed.
    EXPECT_EQ(QDir(folder.settings).entryList({"Horvane.conf.unreadable*"}, QDir::AllEntries | QDir::Hidden),
              QStringList())
        << "a partial copy stayed behind";
}

// 0555 keeps the folder listable and enterable but not writable. Under WithoutFileRights even root
// is held to that.
bool ReadOnly(const QString& path) { return ::chmod(QFile::encodeName(path).constData(), 0555) == 0; }

// read is "default" where the file could not be parsed or is not a regular file. It is "3" where
// kValid was written and only the save fails.
const FailureCase kFailureCases[] = {
    {"unparsable file whose copy does not fit under a file size limit",
     [](const Folder& f) {
         // 200 KiB of file against a 64 KiB file size limit, so the copy aside has to stop
         // partway.
         EXPECT_TRUE(WriteFile(f.file, Unparsable(200 * 1024)));
         return true;
     },
     WithFileSizeLimit(64 * 1024), "default", "could not be copied aside"},
    {"unparsable file whose copy does not fit on a nearly full disk",
     [](const Folder& f) {
         // On a 512 KiB tmpfs the 300 KiB file fits, but a second 300 KiB copy beside it does not.
         if (!MountSmallDisk(f.settings, 512)) return false;
         EXPECT_TRUE(WriteFile(f.file, Unparsable(300 * 1024)));
         return true;
     },
     {}, "default", "could not be copied aside"},
    {"fifo", [](const Folder& f) { return ::mkfifo(QFile::encodeName(f.file).constData(), 0600) == 0; }, {},
     "default", "not a regular file"},
    {"folder", [](const Folder& f) { return QDir().mkdir(f.file); }, {}, "default", "not a regular file"},
    {"symbolic link to a fifo",
     [](const Folder& f) {
         // The settings path is a symbolic link, not a fifo itself, and the test still expects the
         // "not a regular file" message for it.
         return ::mkfifo(QFile::encodeName(f.settings + "/pipe").constData(), 0600) == 0 &&
                QFile::link(f.settings + "/pipe", f.file);
     },
     {}, "default", "not a regular file"},
    {"read-only file",
     [](const Folder& f) {
         EXPECT_TRUE(WriteFile(f.file, kValid));
         return ::chmod(QFile::encodeName(f.file).constData(), 0444) == 0;
     },
     WithoutFileRights(), "3", "could not be saved"},
    {"read-only folder",
     [](const Folder& f) {
         EXPECT_TRUE(WriteFile(f.file, kValid));
         return ReadOnly(f.settings);
     },
     WithoutFileRights(), "3", "could not be saved"},
    {"file of another user",
     [](const Folder& f) {
         EXPECT_TRUE(WriteFile(f.file, kValid));
         // As root the file is handed to uid 65534, and WithoutFileRights then takes away root's
         // right to write it anyway.
         return ::getuid() != 0 || ::chown(QFile::encodeName(f.file).constData(), 65534, 65534) == 0;
     },
     WithoutFileRights(), "3", "could not be saved"},
    {"full disk",
     [](const Folder& f) {
         // A 64 KiB disk that FillDisk fills to the last byte, so the old file stays intact but no
         // new bytes fit.
         if (!MountSmallDisk(f.settings, 64)) return false;
         EXPECT_TRUE(WriteFile(f.file, kValid));
         FillDisk(f.settings + "/filler");
         return true;
     },
     {}, "3", "could not be saved"},
    {"file size limit",
     [](const Folder& f) {
         // An 8-byte limit is below the 16 bytes kValid takes, so even a save of the same size
         // cannot be written.
         EXPECT_TRUE(WriteFile(f.file, kValid));
         return true;
     },
     WithFileSizeLimit(8), "3", "could not be saved"},
};

// Test names are the case names reduced to letters and digits, so "read-only file" becomes
// readonlyfile.
INSTANTIATE_TEST_SUITE_P(Cases, SettingsStoreFailures, ::testing::ValuesIn(kFailureCases),
                         [](const ::testing::TestParamInfo<FailureCase>& param) {
                             return test_support::TestNameOf(param.param.name);
                         });

}  // namespace
}  // namespace horvane
