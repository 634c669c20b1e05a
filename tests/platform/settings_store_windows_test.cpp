// The settings store on Windows: the registry key of the user, in a sandbox
// that stands in for HKEY_CURRENT_USER.
#include <windows.h>

#include <gtest/gtest.h>

#include <string>

#include "platform/settings_store.h"
#include "tests/support/registry_sandbox.h"

namespace horvane {
namespace {

// A value as the registry holds it, read without Qt; "<absent>" when there is none.
std::wstring RegistryText(const wchar_t* key, const wchar_t* name) {
    wchar_t text[256];
    DWORD size = sizeof text;
    if (RegGetValueW(HKEY_CURRENT_USER, key, name, RRF_RT_REG_SZ, nullptr, text, &size) != ERROR_SUCCESS) {
        return L"<absent>";
    }
    return text;
}

class SettingsStoreWindowsTest : public ::testing::Test {
  protected:
    void SetUp() override { ASSERT_TRUE(registry_.IsActive()); }

  private:
    test_support::RegistrySandbox registry_;
};

TEST_F(SettingsStoreWindowsTest, ValuesAreTextsUnderTheUsersKeyInTheLinuxFilesSectionsAndKeys) {
    {
        SettingsStore store("Horvane");
        EXPECT_EQ(store.fileName(), "\\HKEY_CURRENT_USER\\Software\\Horvane\\Horvane");
        EXPECT_EQ(store.value("Geometry", "Left", "0"), "0");
        store.setValue("Geometry", "Left", "120");
        store.setValue("Geometry", "showCmd", "1");
        store.setValue("FRAME", "STYLE", "3");
        EXPECT_TRUE(store.flush());
        EXPECT_TRUE(store.problem().isEmpty());
    }
    EXPECT_EQ(RegistryText(L"Software\\Horvane\\Horvane\\Geometry", L"Left"), L"120");
    EXPECT_EQ(RegistryText(L"Software\\Horvane\\Horvane\\Geometry", L"showCmd"), L"1");
    EXPECT_EQ(RegistryText(L"Software\\Horvane\\Horvane\\FRAME", L"STYLE"), L"3");

    SettingsStore again("Horvane");
    EXPECT_EQ(again.value("Geometry", "Left", "0"), "120");
    EXPECT_EQ(again.value("FRAME", "STYLE", "0"), "3");
}

TEST_F(SettingsStoreWindowsTest, OnlyTheProgramsOwnKeyIsRead) {
    // What Qt would otherwise fall back to: the organisation's key and the machine's.
    HKEY organisation = nullptr;
    ASSERT_EQ(RegCreateKeyExW(HKEY_CURRENT_USER, L"Software\\Horvane\\Geometry", 0, nullptr, 0, KEY_ALL_ACCESS,
                              nullptr, &organisation, nullptr),
              ERROR_SUCCESS);
    const wchar_t left[] = L"77";
    ASSERT_EQ(RegSetValueExW(organisation, L"Left", 0, REG_SZ, reinterpret_cast<const BYTE*>(left), sizeof left),
              ERROR_SUCCESS);
    RegCloseKey(organisation);

    SettingsStore store("Horvane");
    EXPECT_EQ(store.value("Geometry", "Left", "0"), "0");
}

}  // namespace
}  // namespace horvane
