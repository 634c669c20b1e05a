/*
 * Checks how ReadEndpoints turns the Network group of a SettingsStore into an Endpoints value.
 * Missing or empty keys give the defaults, and stored values are parsed and normalised when
 * present. A single bad address or list entry is dropped with a warning, never replaced by a
 * default. Each test writes keys through the store and then reads them back with one call. The
 * fixture points native user-scope settings at a temporary folder before the store is built, so
 * every test starts from an empty store.
 */
#include "net/endpoints.h"

#include <gtest/gtest.h>

#include <QSettings>
#include <QTemporaryDir>
#include <string>

#include "caught_warnings.h"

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
        // Redirects native user-scope settings into the temporary folder; it has to come before
        // the store is made on the next line.
        QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, folder.path());
        store = std::make_unique<SettingsStore>("Horvane");
    }

    QTemporaryDir folder;
#ifdef _WIN32
    test_support::RegistrySandbox registry;  // the store's place on Windows
#endif
    // Held by pointer so it can be built in SetUp, after the path has been redirected.
    std::unique_ptr<SettingsStore> store;
};

QList<QUrl> Urls(const char* list) {
    QList<QUrl> urls;
    // The default date sites are a comma-separated string, the same form as a stored value, so
    // they are split the same way for comparison.
    for (const QString& url : QString(list).split(',')) urls.append(QUrl(url));
    return urls;
}

TEST_F(EndpointsTest, DefaultsWhenNothingIsStored) {
    const Endpoints endpoints = ReadEndpoints(*store);
    // No time page: NTP confirmed over HTTPS.
    EXPECT_FALSE(endpoints.timePage);
    // With no port given, the NTP port 123 is assumed.
    EXPECT_EQ(endpoints.ntpServers, (QList<NtpServer>{{"pool.ntp.org", 123}}));
    EXPECT_EQ(endpoints.dateSites, Urls(kDefaultDateSites));
    EXPECT_EQ(endpoints.dateSites.size(), 3);
    for (const QUrl& site : endpoints.dateSites) EXPECT_EQ(site.scheme(), "https");
    // No update check unless the build names a page.
    EXPECT_EQ(endpoints.makerPage, QUrl(kDefaultMakerPage));
    EXPECT_TRUE(endpoints.makerPage.isEmpty());
    EXPECT_EQ(endpoints.probeSite, QUrl(kDefaultProbeSite));
}

TEST_F(EndpointsTest, StoredValuesOverrideTheDefaults) {
    store->setValue("Network", "TimePage", "http://127.0.0.1:8080/cgi-bin/timer.pl");
    // Blanks after commas are trimmed, a missing port becomes 123, and a bracketed IPv6 host comes
    // back without its brackets.
    store->setValue("Network", "NtpServers", "ntp.example.org, 127.0.0.1:11123,[::1]:1234");
    store->setValue("Network", "DateSites", "https://a.example/, http://127.0.0.1:8080/date");
    // Expected back with scheme and host in lower case, as QUrl normalises them.
    store->setValue("Network", "MakerPage", "HTTPS://Example.org/horvane/");
    store->setValue("Network", "ProbeSite", "http://[::1]:81/");
    const Endpoints endpoints = ReadEndpoints(*store);
    EXPECT_EQ(endpoints.timePage, QUrl("http://127.0.0.1:8080/cgi-bin/timer.pl"));
    EXPECT_EQ(endpoints.ntpServers,
              (QList<NtpServer>{{"ntp.example.org", 123}, {"127.0.0.1", 11123}, {"::1", 1234}}));
    EXPECT_EQ(endpoints.dateSites,
              (QList<QUrl>{QUrl("https://a.example/"), QUrl("http://127.0.0.1:8080/date")}));
    EXPECT_EQ(endpoints.makerPage, QUrl("https://example.org/horvane/"));
    EXPECT_EQ(endpoints.probeSite, QUrl("http://[::1]:81/"));
}

TEST_F(EndpointsTest, AnEmptyValueMeansTheDefault) {
    // An empty string counts the same as a missing key for all five keys, and the time page then
    // stays unset.
    for (const char* key : {"TimePage", "NtpServers", "DateSites", "MakerPage", "ProbeSite"}) {
        store->setValue("Network", key, "");
    }
    const Endpoints endpoints = ReadEndpoints(*store);
    EXPECT_FALSE(endpoints.timePage);
    EXPECT_EQ(endpoints.ntpServers, (QList<NtpServer>{{"pool.ntp.org", 123}}));
    EXPECT_EQ(endpoints.dateSites, Urls(kDefaultDateSites));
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
    // Each round first sets all three single addresses to usable loopback values and then spoils
    // only the one under test. This shows that a bad value empties only its own field.
    for (const char* key : {"TimePage", "MakerPage", "ProbeSite"}) {
        for (const char* value : rejected) {
            SCOPED_TRACE(std::string(key) + "=" + value);
            store->setValue("Network", "TimePage", "http://127.0.0.1:8080/cgi-bin/timer.pl");
            store->setValue("Network", "MakerPage", "http://127.0.0.1:8080/");
            store->setValue("Network", "ProbeSite", "http://127.0.0.1:8081/");
            store->setValue("Network", key, value);
            const Endpoints endpoints = ReadEndpoints(*store);
            const std::string k = key;
            // A time page set, if unusable, is still the check's one source.
            ASSERT_TRUE(endpoints.timePage);
            // A spoiled time page is present but empty, so there is no source at all instead of a
            // fallback to NTP.
            EXPECT_EQ(endpoints.timePage->isEmpty(), k == "TimePage");
            EXPECT_EQ(endpoints.makerPage.isEmpty(), k == "MakerPage");
            EXPECT_EQ(endpoints.probeSite.isEmpty(), k == "ProbeSite");
        }
    }
}

TEST_F(EndpointsTest, ListEntriesThatAreNotUsableArePassedOverAndNamed) {
    // Six of the eight entries are rejected: a blank inside a host, a scheme, port 0, a port above
    // 65535, a path and a user part. "e.example:", with an empty port, is kept with port 123.
    store->setValue("Network", "NtpServers",
                    "good.example, bad host, ntp://x, a.example:0, b.example:99999, "
                    "c.example:123/path, user@d.example, e.example:");
    // The trailing comma leaves an empty entry, which is skipped without a warning; only the file
    // address and "hello" are counted.
    store->setValue("Network", "DateSites", "https://good.example/, file:///etc/passwd, hello,");
    test_support::CaughtWarnings warnings;
    const Endpoints endpoints = ReadEndpoints(*store);
    EXPECT_EQ(endpoints.ntpServers, (QList<NtpServer>{{"good.example", 123}, {"e.example", 123}}));
    EXPECT_EQ(endpoints.dateSites, QList<QUrl>{QUrl("https://good.example/")});
    EXPECT_EQ(warnings.Count("Network/NtpServers holds an entry that is not host[:port]"), 6);
    EXPECT_EQ(
        warnings.Count("Network/DateSites holds an entry that is not an http or https address"), 2);
    // Nothing usable at all: no server, never the default.
    store->setValue("Network", "NtpServers", "bad host");
    EXPECT_TRUE(ReadEndpoints(*store).ntpServers.isEmpty());
}

TEST_F(EndpointsTest, ReadingWritesNothing) {
    ReadEndpoints(*store);
    // Flushing first means anything written would already be on disk, so no file shows that
    // reading stored no defaults.
    ASSERT_TRUE(store->flush());
    EXPECT_FALSE(QFile::exists(store->fileName()));
}

}  // namespace
}  // namespace horvane
