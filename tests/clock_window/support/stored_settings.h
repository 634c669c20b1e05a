#pragma once
// The settings where the store keeps them, read and written past the store:
// the file on Linux; on Windows the registry key, in the sandbox that
// TempSettingsFolder puts in the user's place. `where` is the store's
// fileName(), the file's path or the key's.

#include <QByteArray>
#include <QFile>
#include <QSettings>
#include <QString>
#include <QStringList>
#include <string>

#ifdef _WIN32
#include <QTemporaryDir>
#else
#include <QDir>
#include <QFileInfo>
#endif

namespace horvane::test_support {

// A stored value as text, "<absent>" when the key is not there.
inline std::string ValueOnDisk(const QString& where, const QString& key) {
    // With a path, the native format is the file on Linux and the key on Windows.
    const QSettings stored(where, QSettings::NativeFormat);
    return stored.value(key, "<absent>").toString().toStdString();
}

// Every stored key, "Section/Key".
inline QStringList KeysOnDisk(const QString& where) {
    const QSettings stored(where, QSettings::NativeFormat);
    return stored.allKeys();
}

#ifdef _WIN32

// Every key with its value, a line each: what a check that nothing was
// rewritten compares (the registry has no bytes of its own to compare).
inline QByteArray BytesOnDisk(const QString& where) {
    const QSettings stored(where, QSettings::NativeFormat);
    QByteArray lines;
    for (const QString& key : stored.allKeys()) {
        lines += key.toUtf8() + '=' + stored.value(key).toString().toUtf8() + '\n';
    }
    return lines;
}

// Stores `ini`, the text of a settings file as a hand may have left it: on
// Windows each of its values, as the text the file gives it, in the key in
// place of what was there.
inline bool WriteOnDisk(const QString& where, const QByteArray& ini) {
    const QTemporaryDir scratch;
    if (!scratch.isValid()) return false;
    const QString path = scratch.filePath("hand-written.ini");
    QFile text(path);
    if (!text.open(QIODevice::WriteOnly) || text.write(ini) != ini.size()) return false;
    text.close();
    const QSettings file(path, QSettings::IniFormat);
    QSettings stored(where, QSettings::NativeFormat);
    stored.clear();
    for (const QString& key : file.allKeys()) {
        const QVariant value = file.value(key);
        // An unquoted "a,b" reads as a list; a hand in the registry writes the text.
        stored.setValue(key, value.typeId() == QMetaType::QStringList
                                 ? value.toStringList().join(u',')
                                 : value.toString());
    }
    stored.sync();
    return stored.status() == QSettings::NoError;
}

#else

// The file's bytes; empty when there is no file.
inline QByteArray BytesOnDisk(const QString& where) {
    QFile file(where);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Writes `ini`, the text of a settings file as a hand may have left it, as the file.
inline bool WriteOnDisk(const QString& where, const QByteArray& ini) {
    QDir().mkpath(QFileInfo(where).path());
    QFile file(where);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate)) return false;
    return file.write(ini) == ini.size();
}

#endif

}  // namespace horvane::test_support
