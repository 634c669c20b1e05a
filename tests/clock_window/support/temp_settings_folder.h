#pragma once
// Points the per-user settings store at a fresh temporary folder for the
// lifetime of this object, so no test reads or writes the real user's
// settings.

#include <QSettings>
#include <QString>
#include <QTemporaryDir>

namespace horvane::test_support {

class TempSettingsFolder {
  public:
    TempSettingsFolder() {
        QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, dir_.path());
        QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, dir_.path());
    }
    bool IsValid() const { return dir_.isValid(); }
    // True when `file` lies inside the temporary folder.
    bool Holds(const QString& file) const { return file.startsWith(dir_.path() + '/'); }

  private:
    QTemporaryDir dir_;
};

}  // namespace horvane::test_support
