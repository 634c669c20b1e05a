#pragma once
// Windows keeps the per-user settings in the registry, where a temporary
// folder cannot stand in for the user's own. For its lifetime this object puts
// a fresh, empty key in the place of HKEY_CURRENT_USER for this process, and
// removes it afterwards: the user's own settings are never opened.

#include <windows.h>

#include <QUuid>

#include <string>

namespace horvane::test_support {

class RegistrySandbox {
  public:
    RegistrySandbox()
        : name_(L"Software\\HorvaneTestSandbox-" +
                QUuid::createUuid().toString(QUuid::WithoutBraces).toStdWString()) {
        // Made under the real user key, before it is replaced.
        RegOverridePredefKey(HKEY_CURRENT_USER, nullptr);
        HKEY key = nullptr;
        if (RegCreateKeyExW(HKEY_CURRENT_USER, name_.c_str(), 0, nullptr, REG_OPTION_NON_VOLATILE,
                            KEY_ALL_ACCESS, nullptr, &key, nullptr) != ERROR_SUCCESS) {
            return;
        }
        // The system keeps its own reference to the key.
        active_ = RegOverridePredefKey(HKEY_CURRENT_USER, key) == ERROR_SUCCESS;
        RegCloseKey(key);
    }
    ~RegistrySandbox() {
        RegOverridePredefKey(HKEY_CURRENT_USER, nullptr);
        RegDeleteTreeW(HKEY_CURRENT_USER, name_.c_str());
        RegDeleteKeyW(HKEY_CURRENT_USER, name_.c_str());
    }
    RegistrySandbox(const RegistrySandbox&) = delete;
    RegistrySandbox& operator=(const RegistrySandbox&) = delete;

    // True while HKEY_CURRENT_USER is the sandbox.
    bool IsActive() const { return active_; }

  private:
    std::wstring name_;
    bool active_ = false;
};

}  // namespace horvane::test_support
