#pragma once
// The per-user settings store: text values addressed by application name,
// section and key, with a default when the key is absent. On Linux this is an
// INI file under $XDG_CONFIG_HOME/<app>/<app>.conf, saved atomically (a new
// file renamed over the old); on Windows the registry key
// HKEY_CURRENT_USER\Software\<app>\<app> with the same sections and keys.
// A save changes only the lines of the values set (ini_text.h): keys,
// sections, comments and bytes the program does not own stay as they were,
// and changes made to the file meanwhile are kept.
//
// The user's file is never lost: an unparsable file is copied aside before
// the program ever writes over it, and when that copy fails, or the path holds
// something other than a regular file, the store keeps this run's values in
// memory only and never writes the file. A save never waits long on whatever
// stands where it puts its lock file. Problems are told once per run on
// standard error.

#include <QByteArray>
#include <QString>

#include <map>
#include <memory>
#include <optional>
#include <utility>

#ifdef _WIN32
class QSettings;
#else
#include "platform/ini_text.h"
#endif

namespace horvane {

class SettingsStore {
public:
    explicit SettingsStore(const QString& appName);
    ~SettingsStore();
    SettingsStore(const SettingsStore&) = delete;
    SettingsStore& operator=(const SettingsStore&) = delete;

    QString value(const QString& section, const QString& key, const QString& defaultValue) const;
    // One value of `appName`'s file, read without a store: nothing is
    // repaired, copied, locked or written, for a program that must leave the
    // file to the one that runs. `defaultValue` when the key is absent or the
    // file is not a regular file.
    static QString peek(const QString& appName, const QString& section, const QString& key,
                        const QString& defaultValue);
    void setValue(const QString& section, const QString& key, const QString& value);
    // Writes pending values to disk; returns false when the store could not be written.
    bool flush();
    // The file, or on Windows the registry key, that holds the settings.
    QString fileName() const { return fileName_; }
    // Where an unparsable settings file was copied before it could be
    // overwritten; empty when the file was fine.
    QString unparsableCopy() const { return unparsableCopy_; }
    // The first problem of this run with the settings file, as told on
    // standard error; empty while there has been none.
    QString problem() const { return problem_; }

private:
    void reportOnce(const QString& problem);

    QString appName_;
    QString fileName_;
#ifdef _WIN32
    std::unique_ptr<QSettings> settings_;
#else
    // Saves the values set into the file as it is now; empty when saved,
    // else why not.
    QString save();
    // Whether `content`, which has lines that cannot be parsed, is kept in
    // a copy, made now if it was not made before.
    bool keptAside(const QByteArray& content);

    // The file as last read or saved; nothing while it must not be written.
    std::optional<IniText> file_;
    // The digest of the content last copied aside.
    QByteArray copiedAside_;
#endif
    // Values set since the last save that reached the file, by section and
    // key; all of them while the file must not be written.
    std::map<std::pair<QString, QString>, QString> pending_;
    QString unparsableCopy_;
    QString problem_;
};

}  // namespace horvane
