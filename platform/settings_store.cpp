#include "platform/settings_store.h"

#include <QFile>
#include <QFileInfo>
#include <QSettings>
#include <QStringList>
#include <QUuid>

#include <csignal>
#include <cstdio>

namespace horvane {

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
    QMap<QString, QString> readable;
    for (const QString& key : settings_->allKeys()) readable.insert(key, settings_->value(key).toString());
    settings_.reset();
    QFile::remove(fileName_);
    settings_ = std::make_unique<QSettings>(fileName_, QSettings::IniFormat);
    for (auto it = readable.cbegin(); it != readable.cend(); ++it) settings_->setValue(it.key(), it.value());
}

SettingsStore::~SettingsStore() = default;

QString SettingsStore::peek(const QString& appName, const QString& section, const QString& key,
                            const QString& defaultValue) {
    const QString fileName = SettingsFileName(appName);
    // Reading a FIFO or a device would block, or read endless data.
    if (!QFileInfo(fileName).isFile()) return defaultValue;
    // QSettings writes, and takes its lock file, only after a change.
    const QSettings settings(fileName, QSettings::IniFormat);
    return settings.value(section + "/" + key, defaultValue).toString();
}

QString SettingsStore::value(const QString& section, const QString& key,
                                  const QString& defaultValue) const {
    const QString path = section + "/" + key;
    if (!settings_) return memory_.value(path, defaultValue);
    return settings_->value(path, defaultValue).toString();
}

void SettingsStore::setValue(const QString& section, const QString& key, const QString& value) {
    const QString path = section + "/" + key;
    if (!settings_) {
        memory_.insert(path, value);
        return;
    }
    settings_->setValue(path, value);
}

bool SettingsStore::flush() {
    if (!settings_) return false;  // the reason was told at the start
    settings_->sync();
    if (settings_->status() == QSettings::NoError) return true;
    reportOnce(QString("the settings could not be saved to %1; changes made now will not be kept").arg(fileName_));
    return false;
}

void SettingsStore::reportOnce(const QString& problem) {
    if (!problem_.isEmpty()) return;
    problem_ = problem;
    std::fprintf(stderr, "%s: %s\n", qUtf8Printable(appName_), qUtf8Printable(problem));
}

}  // namespace horvane
