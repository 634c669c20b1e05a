/*
 * Checks SingleInstanceGuard both inside one process and across processes started from
 * INSTANCE_PROBE. The probe takes an app name and a second number and prints "won" or "lost".
 * SetUp points XDG_RUNTIME_DIR at a fresh folder before any guard is built, so every lock of a
 * test lies there. Each lock is named as the race test builds it: the app name in lower case plus
 * ".lock".
 */
#include "platform/single_instance.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <functional>
#include <memory>
#include <vector>

#ifndef INSTANCE_PROBE
#error "INSTANCE_PROBE must name the helper program"
#endif

namespace horvane {
namespace {

class SingleInstanceTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(dir_.isValid());
        // Set before any guard exists, so every guard and every probe this test starts uses this
        // folder.
        qputenv("XDG_RUNTIME_DIR", dir_.path().toLocal8Bit());
    }
    QTemporaryDir dir_;
};

TEST_F(SingleInstanceTest, OnlyTheFirstGuardWins) {
    SingleInstanceGuard first("HorvaneTest");
    SingleInstanceGuard second("HorvaneTest");
    EXPECT_TRUE(first.tryAcquire());
    EXPECT_FALSE(second.tryAcquire());
    // The holder may ask again, and it keeps the lock.
    EXPECT_TRUE(first.tryAcquire());  // asking again keeps the lock
}

TEST_F(SingleInstanceTest, ALockLeftByACrashedRunIsTakenOver) {
    QProcess crashed;
    crashed.start(INSTANCE_PROBE, {"HorvaneTest", "60000"});
    // The test waits for the probe to say "won", so the lock is surely held before meanwhile tries
    // for it.
    ASSERT_TRUE(crashed.waitForReadyRead(5000));
    EXPECT_EQ(crashed.readAll().trimmed(), "won");
    SingleInstanceGuard meanwhile("HorvaneTest");
    EXPECT_FALSE(meanwhile.tryAcquire());
    // SIGKILL lets no cleanup run, so the file remains. The assertion below proves that the lock
    // is left on disk.
    crashed.kill();  // SIGKILL: the lock file stays behind
    crashed.waitForFinished();
    ASSERT_TRUE(QFile::exists(meanwhile.lockPath()));
    // Once its holder has ended, the lock file alone no longer keeps a new guard from acquiring.
    SingleInstanceGuard after("HorvaneTest");
    EXPECT_TRUE(after.tryAcquire());
}

TEST_F(SingleInstanceTest, OfManyStartsAtTheSameMomentExactlyOneRuns) {
    // Whatever a start finds at the lock's path, the ones racing to clear it
    // away and lock anew still let exactly one through.
    struct Case {
        const char* found;
        std::function<bool(const QString& lock)> prepare;
    };
    const Case cases[] = {
        {"nothing", [](const QString&) { return true; }},
        {"a lock of a dead process",
         [](const QString& lock) {
             QFile f(lock);
             return f.open(QIODevice::WriteOnly) && f.write("999999\nHorvane\nelsewhere\n") > 0;
         }},
        {"a folder", [](const QString& lock) { return QDir().mkdir(lock); }},
        {"a fifo", [](const QString& lock) { return ::mkfifo(QFile::encodeName(lock).constData(), 0600) == 0; }},
    };
    for (const Case& c : cases) {
        for (int round = 0; round < 3; ++round) {
            // Each round uses its own app name, so rounds never share a lock file.
            const QString app = QString("HorvaneRace%1").arg(round);
            ASSERT_TRUE(c.prepare(dir_.path() + "/" + app.toLower() + ".lock")) << c.found;
            std::vector<std::unique_ptr<QProcess>> starts;
            for (int i = 0; i < 10; ++i) {
                starts.push_back(std::make_unique<QProcess>());
                // All ten probes start before any is waited on, so they race for the lock.
                starts.back()->start(INSTANCE_PROBE, {app, "1500"});
            }
            int won = 0;
            for (auto& p : starts) {
                ASSERT_TRUE(p->waitForFinished(10000));
                if (p->readAll().trimmed() == "won") ++won;
            }
            // Exactly one of the ten may print "won", whatever stood at the lock's path before the
            // race.
            EXPECT_EQ(won, 1) << c.found << ", round " << round;
            QFile::remove(dir_.path() + "/" + app.toLower() + ".lock");
        }
    }
}

}  // namespace
}  // namespace horvane
