#include "platform/settings_store.h"

#include <QFile>
#include <QFileInfo>
#include <QLockFile>
#include <QSettings>
#include <QStringList>
#include <QUuid>

#include <cstdio>

#ifndef _WIN32
#include <cerrno>
#include <csignal>
#include <cstring>

#include <sys/stat.h>
#include <unistd.h>

#include "platform/clear_away.h"
#endif

namespace horvane {

namespace {

// A value as the text the user wrote. QSettings reads an unquoted value with
// commas ("a,b" written by hand) as a list, whose toString() is empty.
QString TextOf(const QVariant& value) {
    if (value.typeId() == QMetaType::QStringList) return value.toStringList().join(u',');
    return value.toString();
}

}  // namespace

#ifdef _WIN32

namespace {

// The registry has no lock file that anything could stand in the way of.
QString InTheWayOfSaving(const QString&) { return {}; }

}  // namespace

// Windows keeps per-user settings in the registry:
// HKEY_CURRENT_USER\Software\<app>\<app>, one subkey per section, the same
// sections, keys and texts as the file on Linux. The registry has no file
// to lose or to find unparsable. Like the file, the key is the only place
// read: no fallback to the organisation's or the machine's keys.
SettingsStore::SettingsStore(const QString& appName)
    : appName_(appName),
      settings_(std::make_unique<QSettings>(QSettings::NativeFormat, QSettings::UserScope, appName, appName)) {
    settings_->setFallbacksEnabled(false);
    fileName_ = settings_->fileName();
}

QString SettingsStore::peek(const QString& appName, const QString& section, const QString& key,
                            const QString& defaultValue) {
    QSettings settings(QSettings::NativeFormat, QSettings::UserScope, appName, appName);
    settings.setFallbacksEnabled(false);
    return TextOf(settings.value(section + "/" + key, defaultValue));
}

#else

namespace {

// The user's settings folder as QSettings sees it (QSettings::setPath, else
// XDG_CONFIG_HOME). Asked for a file of a name no one uses, so that no
// existing file is opened on the way.
QString UserSettingsFolder() {
    const QSettings probe(QSettings::NativeFormat, QSettings::UserScope,
                          QUuid::createUuid().toString(QUuid::WithoutBraces));
    return QFileInfo(probe.fileName()).path();
}

// Copies `original` next to itself under a name no earlier copy has taken;
// the copy's name, or empty when no copy could be made.
QString CopyAside(const QString& original) {
    for (int n = 1; n < 1000; ++n) {
        const QString copy = original + (n == 1 ? QString(".unreadable") : QString(".unreadable.%1").arg(n));
        if (QFile::exists(copy)) continue;
        return QFile::copy(original, copy) ? copy : QString();
    }
    return {};
}

// The longest a save waits for another program that is writing the file.
constexpr int kLongestWaitMs = 2000;

// Whether QSettings may take its lock file at `lockPath` now: it waits on that
// lock without a time limit, so whatever is there must first be one it can
// take at once or within the bound. Anything that is not a lock file of ours
// (a folder, pipe, link, a stranger's file) is cleared away; what cannot be
// cleared fails the save at once. Empty when the way is clear, else why not.
QString ClearWayToLock(const QString& lockPath) {
    const QByteArray name = QFile::encodeName(lockPath);
    struct stat found {};
    if (::lstat(name.constData(), &found) != 0) return {};
    if (!S_ISREG(found.st_mode) || found.st_uid != ::geteuid()) {
        const int error = RemoveIfStillThere(QFile::encodeName(QFileInfo(lockPath).path()), name, found);
        if (error != 0) {
            return QString("%1 is in the way and cannot be removed: %2")
                .arg(lockPath, QString::fromLocal8Bit(std::strerror(error)));
        }
        return {};
    }
    // A lock file: of a run that ended (QLockFile clears it), or of a program
    // writing the file now, which may take a moment.
    QLockFile lock(lockPath);
    if (!lock.tryLock(kLongestWaitMs)) return QString("%1 is held by another program").arg(lockPath);
    lock.unlock();
    return {};
}

// What keeps the settings file `fileName` from being saved now; empty when nothing does.
QString InTheWayOfSaving(const QString& fileName) { return ClearWayToLock(fileName + ".lock"); }

// The settings file of `appName`.
QString SettingsFileName(const QString& appName) {
    return UserSettingsFolder() + "/" + appName + "/" + appName + ".conf";
}

}  // namespace

SettingsStore::SettingsStore(const QString& appName) : appName_(appName), fileName_(SettingsFileName(appName)) {
    // Under a file-size limit the kernel would end the program in the middle
    // of a save; ignored, the write fails and the save is reported as failed.
    std::signal(SIGXFSZ, SIG_IGN);

    // Reading a FIFO or a device would block the start, or read endless data.
    const QFileInfo info(fileName_);
    if (info.exists() && !info.isFile()) {
        reportOnce(QString("%1 is not a regular file; starting with default settings, which will not be saved")
                       .arg(fileName_));
        return;
    }
    settings_ = std::make_unique<QSettings>(fileName_, QSettings::IniFormat);
    // QSettings parses a section only when a key of it is first asked for:
    // asking for every key finds a broken line now, before any save.
    for (const QString& key : settings_->allKeys()) settings_->value(key);
    if (settings_->status() != QSettings::FormatError) return;

    // QSettings would rewrite an unparsable file with only what it could
    // read: keep the original aside first, or leave it alone for this run.
    unparsableCopy_ = CopyAside(fileName_);
    if (unparsableCopy_.isEmpty()) {
        settings_.reset();
        reportOnce(QString("%1 cannot be read and could not be copied aside; starting with default settings, "
                           "and the file is left as it is")
                       .arg(fileName_));
        return;
    }
    // A format error stays in QSettings' status for good and would hide
    // whether later saves work: start a clean store holding what was readable.
    // The readable values are written with the next save.
    for (const QString& key : settings_->allKeys()) pending_.insert(key, TextOf(settings_->value(key)));
    settings_.reset();
    QFile::remove(fileName_);
    settings_ = std::make_unique<QSettings>(fileName_, QSettings::IniFormat);
}

QString SettingsStore::peek(const QString& appName, const QString& section, const QString& key,
                            const QString& defaultValue) {
    const QString fileName = SettingsFileName(appName);
    // Reading a FIFO or a device would block, or read endless data.
    if (!QFileInfo(fileName).isFile()) return defaultValue;
    // QSettings writes, and takes its lock file, only after a change.
    const QSettings settings(fileName, QSettings::IniFormat);
    return TextOf(settings.value(section + "/" + key, defaultValue));
}

#endif

SettingsStore::~SettingsStore() = default;

QString SettingsStore::value(const QString& section, const QString& key,
                                  const QString& defaultValue) const {
    const QString path = section + "/" + key;
    const auto set = pending_.constFind(path);
    if (set != pending_.cend()) return *set;
    if (!settings_) return defaultValue;
    return TextOf(settings_->value(path, defaultValue));
}

void SettingsStore::setValue(const QString& section, const QString& key, const QString& value) {
    pending_.insert(section + "/" + key, value);
}

bool SettingsStore::flush() {
    if (!settings_) return false;  // the reason was told at the start
    const QString inTheWay = InTheWayOfSaving(fileName_);
    if (inTheWay.isEmpty()) {
        // QSettings gets the values only now: a QSettings holding unsaved
        // values saves them on its own, from the event loop or when it is
        // destroyed, and would wait there on whatever is in the way.
        for (auto it = pending_.cbegin(); it != pending_.cend(); ++it) settings_->setValue(it.key(), it.value());
        pending_.clear();
        settings_->sync();
        // Only a write that failed counts: a format error was dealt with at the start.
        if (settings_->status() != QSettings::AccessError) return true;
    }
    reportOnce(QString("the settings could not be saved to %1%2; changes made now will not be kept")
                   .arg(fileName_, inTheWay.isEmpty() ? QString() : " (" + inTheWay + ")"));
    return false;
}

void SettingsStore::reportOnce(const QString& problem) {
    if (!problem_.isEmpty()) return;
    problem_ = problem;
    std::fprintf(stderr, "%s: %s\n", qUtf8Printable(appName_), qUtf8Printable(problem));
}

}  // namespace horvane
