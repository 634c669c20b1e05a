#include "platform/settings_store.h"

#include <QSettings>

namespace horvane {

SettingsStore::SettingsStore(const QString& appName)
    : settings_(std::make_unique<QSettings>(QSettings::NativeFormat, QSettings::UserScope, appName,
                                            appName)) {}

SettingsStore::~SettingsStore() = default;

QString SettingsStore::GetSetting(const QString& section, const QString& key,
                                  const QString& defaultValue) const {
    return settings_->value(section + "/" + key, defaultValue).toString();
}

void SettingsStore::SaveSetting(const QString& section, const QString& key, const QString& value) {
    settings_->setValue(section + "/" + key, value);
}

bool SettingsStore::Flush() {
    settings_->sync();
    return settings_->status() == QSettings::NoError;
}

QString SettingsStore::FileName() const { return settings_->fileName(); }

}  // namespace horvane
