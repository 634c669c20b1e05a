#include "platform/settings_store.h"

#include <QFile>
#include <QFileInfo>
#include <QSettings>
#include <QStringList>
#include <QUuid>

#include <cstdio>

#ifndef _WIN32
#include <csignal>
#endif

namespace horvane {

#ifdef _WIN32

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

// A value as the text the user wrote. QSettings reads an unquoted value with
// commas ("a,b" written by hand) as a list, whose toString() is empty.
QString TextOf(const QVariant& value) {
    if (value.typeId() == QMetaType::QStringList) return value.toStringList().join(u',');
    return value.toString();
}

}  // namespace

SettingsStore::SettingsStore(const QString& appName)
    : appName_(appName), fileName_(UserSettingsFolder() + "/" + appName + "/" + appName + ".conf") {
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
    for (const QString& key : settings_->allKeys()) readable.insert(key, TextOf(settings_->value(key)));
    settings_.reset();
    QFile::remove(fileName_);
    settings_ = std::make_unique<QSettings>(fileName_, QSettings::IniFormat);
    for (auto it = readable.cbegin(); it != readable.cend(); ++it) settings_->setValue(it.key(), it.value());
}

#endif

SettingsStore::~SettingsStore() = default;

QString SettingsStore::value(const QString& section, const QString& key,
                                  const QString& defaultValue) const {
    const QString path = section + "/" + key;
    if (!settings_) return memory_.value(path, defaultValue);
    return TextOf(settings_->value(path, defaultValue));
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
