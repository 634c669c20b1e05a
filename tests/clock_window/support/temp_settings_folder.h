#pragma once
// Points the per-user settings store at a fresh temporary folder for the
// lifetime of this object, so no test reads or writes the real user's
// settings. On Windows, where the store is the registry, at a fresh
// registry key in place of the user's.

#include <QSettings>
#include <QString>
#include <QTemporaryDir>

#ifdef _WIN32
#include "tests/support/registry_sandbox.h"
#endif

namespace horvane::test_support {

class TempSettingsFolder {
  public:
    TempSettingsFolder() {
        QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, dir_.path());
        QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, dir_.path());
    }
#ifdef _WIN32
    bool IsValid() const { return dir_.isValid() && registry_.IsActive(); }
    // True when `file`, the store's registry key, lies in the sandbox.
    bool Holds(const QString& file) const {
        return registry_.IsActive() && file.startsWith("\\HKEY_CURRENT_USER\\");
    }
#else
    bool IsValid() const { return dir_.isValid(); }
    // True when `file` lies inside the temporary folder.
    bool Holds(const QString& file) const { return file.startsWith(dir_.path() + '/'); }
#endif

  private:
    QTemporaryDir dir_;
#ifdef _WIN32
    RegistrySandbox registry_;
#endif
};

}  // namespace horvane::test_support
