#include "platform/settings_store.h"

#include <QSettings>

#include <cstdio>

#ifdef _WIN32
#include <QStringList>
#else
#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLockFile>
#include <QSaveFile>
#include <QUuid>

#include <csignal>
#include <cstring>

#include <sys/stat.h>
#include <unistd.h>

#include "platform/clear_away.h"
#endif

namespace horvane {

#ifdef _WIN32

namespace {

// A value as the text the user wrote. QSettings reads an unquoted value with
// commas ("a,b" written by hand) as a list, whose toString() is empty.
QString TextOf(const QVariant& value) {
    if (value.typeId() == QMetaType::QStringList) return value.toStringList().join(u',');
    return value.toString();
}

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

// A save takes its lock file at `lockPath`: anything there that is not a
// lock file of ours (a folder, pipe, link, a stranger's file) is cleared
// away first. Empty when the way is clear, else why not.
QString ClearWayToLock(const QString& lockPath) {
    const QByteArray name = QFile::encodeName(lockPath);
    struct stat found {};
    if (::lstat(name.constData(), &found) != 0) return {};
    if (S_ISREG(found.st_mode) && found.st_uid == ::geteuid()) return {};
    const int error = RemoveIfStillThere(QFile::encodeName(QFileInfo(lockPath).path()), name, found);
    if (error == 0) return {};
    return QString("%1 is in the way and cannot be removed: %2")
        .arg(lockPath, QString::fromLocal8Bit(std::strerror(error)));
}

// The settings file of `appName`.
QString SettingsFileName(const QString& appName) {
    return UserSettingsFolder() + "/" + appName + "/" + appName + ".conf";
}

QByteArray Digest(const QByteArray& content) {
    return QCryptographicHash::hash(content, QCryptographicHash::Sha256);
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
    // A file that cannot be read reads as empty; a save then fails rather
    // than replace it.
    QFile file(fileName_);
    const QByteArray content = file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    IniText text(content);
    if (text.hasUnparsableLines() && !keptAside(content)) {
        reportOnce(QString("%1 cannot be read and could not be copied aside; starting with default settings, "
                           "and the file is left as it is")
                       .arg(fileName_));
        return;
    }
    file_ = std::move(text);
}

bool SettingsStore::keptAside(const QByteArray& content) {
    if (!copiedAside_.isEmpty() && copiedAside_ == Digest(content)) return true;
    const QString copy = CopyAside(fileName_);
    if (copy.isEmpty()) return false;
    unparsableCopy_ = copy;
    copiedAside_ = Digest(content);
    return true;
}

QString SettingsStore::save() {
    if (pending_.empty()) return {};
    const QString folder = QFileInfo(fileName_).path();
    if (!QDir().mkpath(folder)) return QString("%1 cannot be made").arg(folder);
    const QString lockPath = fileName_ + ".lock";
    const QString inTheWay = ClearWayToLock(lockPath);
    if (!inTheWay.isEmpty()) return inTheWay;
    QLockFile lock(lockPath);
    if (!lock.tryLock(kLongestWaitMs)) {
        return lock.error() == QLockFile::LockFailedError ? QString("%1 is held by another program").arg(lockPath)
                                                          : QString("%1 cannot be made").arg(lockPath);
    }

    // Read again under the lock: what another program or the user changed
    // since the file was read stays.
    const QFileInfo info(fileName_);
    if (info.exists() && !info.isFile()) return QStringLiteral("it is no longer a regular file");
    QByteArray content;
    if (info.exists()) {
        QFile file(fileName_);
        if (!file.open(QIODevice::ReadOnly)) return file.errorString();
        content = file.readAll();
    }
    IniText text(content);
    if (text.hasUnparsableLines()) {
        if (!keptAside(content)) return QStringLiteral("it cannot be read and could not be copied aside");
        text.dropUnparsableLines();
    }
    for (const auto& [place, value] : pending_) text.setValue(place.first, place.second, value);
    const QByteArray updated = text.text();
    if (updated == content) {
        file_ = std::move(text);
        return {};
    }
    QSaveFile saved(fileName_);
    if (!saved.open(QIODevice::WriteOnly) || saved.write(updated) != updated.size() || !saved.commit()) {
        return saved.errorString();
    }
    if (!info.exists()) {
        QFile::setPermissions(fileName_, QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup | QFile::ReadOther);
    }
    file_ = std::move(text);
    return {};
}

QString SettingsStore::peek(const QString& appName, const QString& section, const QString& key,
                            const QString& defaultValue) {
    const QString fileName = SettingsFileName(appName);
    // Reading a FIFO or a device would block, or read endless data.
    if (!QFileInfo(fileName).isFile()) return defaultValue;
    QFile file(fileName);
    if (!file.open(QIODevice::ReadOnly)) return defaultValue;
    return IniText(file.readAll()).value(section, key).value_or(defaultValue);
}

#endif

SettingsStore::~SettingsStore() = default;

QString SettingsStore::value(const QString& section, const QString& key, const QString& defaultValue) const {
    const auto set = pending_.find({section, key});
    if (set != pending_.cend()) return set->second;
#ifdef _WIN32
    return TextOf(settings_->value(section + "/" + key, defaultValue));
#else
    if (!file_) return defaultValue;
    return file_->value(section, key).value_or(defaultValue);
#endif
}

void SettingsStore::setValue(const QString& section, const QString& key, const QString& value) {
    pending_[{section, key}] = value;
}

bool SettingsStore::flush() {
#ifdef _WIN32
    for (const auto& [place, value] : pending_) settings_->setValue(place.first + "/" + place.second, value);
    pending_.clear();
    settings_->sync();
    // Only a write that failed counts: the registry has no format to get wrong.
    if (settings_->status() != QSettings::AccessError) return true;
    reportOnce(QString("the settings could not be saved to %1; changes made now will not be kept").arg(fileName_));
    return false;
#else
    if (!file_) return false;  // the reason was told at the start
    const QString why = save();
    if (why.isEmpty()) {
        pending_.clear();
        return true;
    }
    reportOnce(QString("the settings could not be saved to %1 (%2); changes made now will not be kept")
                   .arg(fileName_, why));
    return false;
#endif
}

void SettingsStore::reportOnce(const QString& problem) {
    if (!problem_.isEmpty()) return;
    problem_ = problem;
    std::fprintf(stderr, "%s: %s\n", qUtf8Printable(appName_), qUtf8Printable(problem));
}

}  // namespace horvane
