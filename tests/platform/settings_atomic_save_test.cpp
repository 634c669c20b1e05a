// Killing the program at any moment while it saves leaves a whole settings
// file: the old one or the new one, never a mix or a truncated one.
#include <gtest/gtest.h>

#include <QProcess>
#include <QRandomGenerator>
#include <QSettings>
#include <QTemporaryDir>
#include <QThread>

#ifndef SETTINGS_WRITER
#error "SETTINGS_WRITER must name the helper program"
#endif

namespace {

TEST(SettingsAtomicSave, AKillDuringASaveLeavesAWholeFile) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("XDG_CONFIG_HOME", dir.path());
    const QString file = dir.path() + "/Horvane/Horvane.conf";
    long lastRound = 0;
    // 25 kills at random moments; on a slow machine (or under a sanitizer)
    // more, each a little later, until one has come after a whole save.
    for (int kill = 0; kill < 25 || (lastRound == 0 && kill < 200); ++kill) {
        QProcess writer;
        writer.setProcessEnvironment(env);
        writer.start(SETTINGS_WRITER, {});
        ASSERT_TRUE(writer.waitForStarted());
        QThread::msleep(20 + QRandomGenerator::global()->bounded(60) +
                        (kill < 25 ? 0 : 10 * (kill - 25)));
        writer.kill();
        writer.waitForFinished();

        QSettings saved(file, QSettings::IniFormat);
        ASSERT_EQ(saved.status(), QSettings::NoError) << "kill " << kill;
        const QStringList keys = saved.allKeys();
        if (keys.isEmpty()) continue;  // killed before its first save
        ASSERT_EQ(keys.size(), 13) << "kill " << kill;
        const QString round = saved.value("FRAME/STYLE").toString();
        for (const QString& key : keys)
            ASSERT_EQ(saved.value(key).toString(), round) << key.toStdString();
        lastRound = round.toLong();
    }
    EXPECT_GT(lastRound, 0) << "the writer never completed a save";
}

}  // namespace
