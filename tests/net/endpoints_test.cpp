#include "net/endpoints.h"

#include <gtest/gtest.h>

#include <QSettings>
#include <QTemporaryDir>
#include <string>

#ifdef _WIN32
#include "registry_sandbox.h"
#endif

namespace horvane {
namespace {

// Each test gets its own settings folder; the user's settings are never touched.
class EndpointsTest : public ::testing::Test {
  protected:
    void SetUp() override {
        ASSERT_TRUE(folder.isValid());
        QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, folder.path());
        store = std::make_unique<SettingsStore>("Horvane");
    }

    QTemporaryDir folder;
#ifdef _WIN32
    test_support::RegistrySandbox registry;  // the store's place on Windows
#endif
    std::unique_ptr<SettingsStore> store;
};

TEST_F(EndpointsTest, DefaultsWhenNothingIsStored) {
    const Endpoints endpoints = ReadEndpoints(*store);
    EXPECT_EQ(endpoints.timePage, QUrl(kDefaultTimePage));
    EXPECT_EQ(endpoints.makerPage, QUrl(kDefaultMakerPage));
    EXPECT_EQ(endpoints.probeSite, QUrl(kDefaultProbeSite));
}

TEST_F(EndpointsTest, StoredWebAddressesOverrideTheDefaults) {
    store->setValue("Network", "TimePage", "http://127.0.0.1:8080/cgi-bin/timer.pl");
    store->setValue("Network", "MakerPage", "HTTPS://Example.org/horvane/");
    store->setValue("Network", "ProbeSite", "http://[::1]:81/");
    const Endpoints endpoints = ReadEndpoints(*store);
    EXPECT_EQ(endpoints.timePage, QUrl("http://127.0.0.1:8080/cgi-bin/timer.pl"));
    EXPECT_EQ(endpoints.makerPage, QUrl("https://example.org/horvane/"));
    EXPECT_EQ(endpoints.probeSite, QUrl("http://[::1]:81/"));
}

TEST_F(EndpointsTest, AnEmptyValueMeansTheDefault) {
    for (const char* key : {"TimePage", "MakerPage", "ProbeSite"})
        store->setValue("Network", key, "");
    const Endpoints endpoints = ReadEndpoints(*store);
    EXPECT_EQ(endpoints.timePage, QUrl(kDefaultTimePage));
    EXPECT_EQ(endpoints.makerPage, QUrl(kDefaultMakerPage));
    EXPECT_EQ(endpoints.probeSite, QUrl(kDefaultProbeSite));
}

// A mistyped address must not quietly become a request to the public default.
TEST_F(EndpointsTest, AnythingElseButAWebAddressDisablesThatAddressAlone) {
    const char* rejected[] = {
        "hello",
        "file:///etc/passwd",
        "javascript:alert(1)",
        "/usr/bin/xterm",
        "C:\\Windows\\notepad.exe",
        "ftp://example.org/",
        "mailto:someone@example.org",
        "http://",
        "http://exa mple.org/",
    };
    for (const char* key : {"TimePage", "MakerPage", "ProbeSite"}) {
        for (const char* value : rejected) {
            SCOPED_TRACE(std::string(key) + "=" + value);
            store->setValue("Network", "TimePage", "http://127.0.0.1:8080/cgi-bin/timer.pl");
            store->setValue("Network", "MakerPage", "http://127.0.0.1:8080/");
            store->setValue("Network", "ProbeSite", "http://127.0.0.1:8081/");
            store->setValue("Network", key, value);
            const Endpoints endpoints = ReadEndpoints(*store);
            const std::string k = key;
            EXPECT_EQ(endpoints.timePage.isEmpty(), k == "TimePage");
            EXPECT_EQ(endpoints.makerPage.isEmpty(), k == "MakerPage");
            EXPECT_EQ(endpoints.probeSite.isEmpty(), k == "ProbeSite");
        }
    }
}

TEST_F(EndpointsTest, ReadingWritesNothing) {
    ReadEndpoints(*store);
    ASSERT_TRUE(store->flush());
    EXPECT_FALSE(QFile::exists(store->fileName()));
}

}  // namespace
}  // namespace horvane
