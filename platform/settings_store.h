#pragma once
// The per-user settings store: text values addressed by application name,
// section and key, with a default when the key is absent. On Linux this is an
// INI file under $XDG_CONFIG_HOME/<app>/<app>.conf, saved atomically (a new
// file renamed over the old); on Windows the registry. A file that cannot be
// parsed is copied aside before the program ever writes over it.

#include <QString>

#include <memory>

class QSettings;

namespace horvane {

class SettingsStore {
public:
    explicit SettingsStore(const QString& appName);
    ~SettingsStore();
    SettingsStore(const SettingsStore&) = delete;
    SettingsStore& operator=(const SettingsStore&) = delete;

    QString GetSetting(const QString& section, const QString& key, const QString& defaultValue) const;
    void SaveSetting(const QString& section, const QString& key, const QString& value);
    // Writes pending values to disk; returns false when the store could not be written.
    bool Flush();
    QString FileName() const;
    // Where an unparsable settings file was copied before it could be
    // overwritten; empty when the file was fine.
    QString UnparsableCopy() const { return unparsableCopy_; }

private:
    std::unique_ptr<QSettings> settings_;
    QString unparsableCopy_;
};

}  // namespace horvane
