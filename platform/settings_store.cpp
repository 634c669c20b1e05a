#include "platform/settings_store.h"

#include <QFile>
#include <QSettings>

namespace horvane {

SettingsStore::SettingsStore(const QString& appName)
    : settings_(std::make_unique<QSettings>(QSettings::NativeFormat, QSettings::UserScope, appName,
                                            appName)) {
    // QSettings would rewrite an unparsable file with only what it could read:
    // keep the original next to it, under a name no earlier copy has taken.
    if (settings_->status() != QSettings::FormatError) return;
    const QString original = settings_->fileName();
    for (int n = 1; n < 1000; ++n) {
        const QString copy = original + (n == 1 ? QString(".unreadable") : QString(".unreadable.%1").arg(n));
        if (QFile::exists(copy)) continue;
        if (QFile::copy(original, copy)) unparsableCopy_ = copy;
        break;
    }
}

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
