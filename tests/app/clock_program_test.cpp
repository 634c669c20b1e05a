// The clock as the program wires it: what the time check finds reaches the
// window, and what the user chooses in the window reaches the time check or
// the desktop. Pages come from servers started here on 127.0.0.1; the clock
// setter only records.
#include "app/program/clock_program.h"

#include <gtest/gtest.h>

#include <QDesktopServices>
#include <QTest>
#include <QUrl>
#include <memory>
#include <set>
#include <vector>

#include "fake_time_source.h"
#include "http/local_http_server.h"
#include "http/recording_clock_setter.h"
#include "http/test_certificates.h"
#include "ntp/local_ntp_server.h"
#include "platform/settings_store.h"
#include "tests/clock_window/support/temp_settings_folder.h"

namespace horvane {
namespace {

using namespace std::chrono_literals;
using test_support::kWaitMs;
using test_support::LocalHttpServer;
using test_support::Page;

// SetUp serves the time page at this path and stores its URL as the TimePage setting.
constexpr char kTimePath[] = "/cgi-bin/timer.pl";

// Catches what the program asks the desktop to open, so no browser starts.
class OpenedUrls : public QObject {
    Q_OBJECT

  public:
    // Registers this object for the scheme, so QDesktopServices::openUrl hands such URLs to the
    // slot named "Open" and no browser starts; the string must match the slot's name.
    explicit OpenedUrls(const QString& scheme) : scheme_(scheme) {
        QDesktopServices::setUrlHandler(scheme_, this, "Open");
    }
    // Removes the handler, so QDesktopServices is left with no pointer to this object once it is
    // destroyed.
    ~OpenedUrls() override { QDesktopServices::unsetUrlHandler(scheme_); }

    std::vector<QUrl> urls;

  public slots:
    void Open(const QUrl& url) { urls.push_back(url); }

  private:
    QString scheme_;
};

// One call of the showInformation callback, with its two arguments in the same order: text, then
// title.
struct ShownMessage {
    QString text;
    QString title;
};

class ClockProgramTest : public ::testing::Test {
  protected:
    void SetUp() override {
        ASSERT_TRUE(folder_.IsValid());
        ASSERT_TRUE(server.Start());
        server.SetRoute(kTimePath, Page("<BR>Dec. 12, 03:48:10 UTC"));
        server.SetRoute("/", Page("<html>Horvane 1.1</html>"));
        store_ = std::make_unique<SettingsStore>("Horvane");
        // Makes sure the store's file lies inside the temporary folder before any value is
        // written, so the tests never write to the user's own settings.
        ASSERT_TRUE(folder_.Holds(store_->fileName()));
        store_->setValue("Network", "TimePage", server.Url(kTimePath));
        store_->setValue("Network", "MakerPage", server.Url("/"));
        // By default the probe site is a port on which nothing listens, so the program finds no
        // internet connection; a test that needs one points ProbeSiteAt at a live server.
        ProbeSiteAt(QString("http://127.0.0.1:%1/").arg(test_support::UnusedLocalPort()));
    }
    void TearDown() override {
        // The program goes first because Make hands it the raw pointer store_.get().
        program_.reset();
        store_.reset();
    }

    void ProbeSiteAt(const QString& url) { store_->setValue("Network", "ProbeSite", url); }

    // Wires the program to the fixture's fake clock, its recording setter, its store and the
    // informations list. Calling it again replaces the earlier program.
    ClockProgram& Make(TimeCheckTimings timings = {}, TimeCheckNetwork network = {}) {
        ClockSurroundings surroundings;
        surroundings.network = std::move(network);
        surroundings.time = &clock;
        surroundings.settings = store_.get();
        surroundings.clockSetter = &setter;
        surroundings.showInformation = [this](const QString& text, const QString& title) {
            informations.push_back({text, title});
        };
        surroundings.timings.timeCheck = timings;
        program_ = std::make_unique<ClockProgram>(std::move(surroundings));
        return *program_;
    }

    bool WaitForTitle(ClockProgram& program, const QString& title) {
        return QTest::qWaitFor([&] { return program.window().windowTitle() == title; }, kWaitMs);
    }

    LocalHttpServer server;
    test_support::FakeTimeSource clock;
    test_support::RecordingClockSetter setter;
    std::vector<ShownMessage> informations;

  private:
    // Declared before store_, so it is built before the store and destroyed after it, since
    // members are destroyed in reverse order.
    test_support::TempSettingsFolder folder_;  // outlives the store

  protected:
    std::unique_ptr<SettingsStore> store_;
    std::unique_ptr<ClockProgram> program_;
};

TEST_F(ClockProgramTest, StartShowsTheWindowAndTheFirstCheckShowsItsNotice) {
    ClockProgram& program = Make(TimeCheckTimings{50ms, 30min, 30s});
    program.start();
    EXPECT_TRUE(program.window().isVisible());
    ASSERT_TRUE(WaitForTitle(program, "UTC  sync ok"));
    EXPECT_EQ(setter.calls.size(), 1u);
    // The maker's page announced a newer version: the entry offers it.
    ASSERT_TRUE(QTest::qWaitFor([&] { return program.window().menu().newVersion->isVisible(); }, kWaitMs));
    // The page at "/" reads "Horvane 1.1", and the menu entry offers that version.
    EXPECT_EQ(program.window().menu().newVersion->text().toStdString(), "Download Horvane 1.1");
}

TEST_F(ClockProgramTest, AFailedCheckShowsTheRedNotice) {
    // A non-empty refusal makes the recording setter fail, so the check ends with the failed
    // notice.
    setter.refusal = "no right to set the time";
    ClockProgram& program = Make();
    program.start();
    program.timeCheck().check();
    ASSERT_TRUE(WaitForTitle(program, "UTC  sync failed"));
}

TEST_F(ClockProgramTest, TheUpdateEntryOpensTheMakersPage) {
    // Set before Make, so the program is built with the "/maker/" URL.
    store_->setValue("Network", "MakerPage", server.Url("/maker/"));
    OpenedUrls opened("http");
    ClockProgram& program = Make();
    program.start();
    program.window().showUpdate("Horvane 1.1");
    program.window().menu().newVersion->trigger();
    ASSERT_EQ(opened.urls.size(), 1u);
    EXPECT_EQ(opened.urls[0].toString().toStdString(), server.Url("/maker/").toStdString());
    // Opening the page is not a download.
    EXPECT_TRUE(server.Requests().empty());
}

TEST_F(ClockProgramTest, SynchronizeWithoutAConnectionOnlyShowsTheMessage) {
    ClockProgram& program = Make();
    program.start();
    // With the probe site dead, the item only shows the message: no request reaches the time page
    // and the title never shows a sync notice.
    program.window().menu().checkTime->trigger();
    ASSERT_TRUE(QTest::qWaitFor([&] { return !informations.empty(); }, kWaitMs));
    ASSERT_EQ(informations.size(), 1u);
    EXPECT_EQ(informations[0].text.toStdString(), "No internet connection found");
    EXPECT_EQ(informations[0].title.toStdString(), "Horvane");
    // The extra 100 ms gives any request that might still be under way time to reach the server
    // before the requests are counted.
    QTest::qWait(100);
    EXPECT_TRUE(server.Requests().empty());
    EXPECT_FALSE(program.window().windowTitle().startsWith("UTC  sync"));
}

TEST_F(ClockProgramTest, SynchronizeWithAConnectionChecksTheTime) {
    LocalHttpServer probeSite;
    ASSERT_TRUE(probeSite.Start());
    probeSite.SetRoute("/", Page("<html>up</html>"));
    ProbeSiteAt(probeSite.Url("/"));
    ClockProgram& program = Make();
    program.start();
    program.window().menu().checkTime->trigger();
    ASSERT_TRUE(WaitForTitle(program, "UTC  sync ok"));
    // The probe site is asked once, then the time check sets the clock once and shows no message.
    EXPECT_EQ(probeSite.Requests().size(), 1u);
    EXPECT_EQ(setter.calls.size(), 1u);
    EXPECT_TRUE(informations.empty());
}

// The update check is no check of the time: a maker's page that answers 404
// leaves a right clock with the green notice alone, and the tooltip tells of it.
TEST_F(ClockProgramTest, AMakersPageThatAnswers404LeavesARightClockGreen) {
    test_support::TestCertificates certificates;
    if (!certificates.Make()) GTEST_SKIP() << certificates.error().toStdString();
    const auto realNow = [] {
        return std::chrono::time_point_cast<std::chrono::microseconds>(
            std::chrono::system_clock::now());
    };
    test_support::LocalNtpServer ntp(realNow);
    ASSERT_TRUE(ntp.Start());
    LocalHttpServer site;
    ASSERT_TRUE(site.StartTls(certificates.ServerTls()));
    site.SetRoute("/", test_support::DatePage());
    server.SetRoute("/", test_support::Status(404));
    // With TimePage empty, the check uses the NTP server and the HTTPS date site, as the expected
    // tooltip says.
    store_->setValue("Network", "TimePage", "");
    store_->setValue("Network", "NtpServers", ntp.HostAndPort());
    store_->setValue("Network", "DateSites", site.Url("/"));
    // The PC's clock right to the millisecond, running.
    const UtcInstant now = realNow();
    const auto second = std::chrono::floor<std::chrono::seconds>(now);
    // Seeds the fake clock with the current whole second, its local time and the milliseconds past
    // it, so it agrees with the NTP server's realNow and nothing needs setting.
    clock.Set(second, test_support::LocalOf(second),
              static_cast<int>(std::chrono::duration_cast<std::chrono::milliseconds>(now - second).count()));
    clock.Run();
    // The program's network is given the test certificate authority, so it accepts the TLS
    // certificate served by the local site.
    ClockProgram& program = Make({}, TimeCheckNetwork{certificates.Authority(), {}});
    program.window().load();
    std::set<QString> titles;
    // Records every title the window takes, so a failed notice shown even briefly would be caught.
    QObject::connect(&program.window(), &QWidget::windowTitleChanged,
                     [&](const QString& title) { titles.insert(title); });
    program.timeCheck().check();
    ASSERT_TRUE(WaitForTitle(program, "UTC  sync ok"));
    ASSERT_TRUE(QTest::qWaitFor(
        [&] { return program.window().menu().checkTime->toolTip().contains("update check"); },
        kWaitMs));
    // The extra 200 ms lets a later change of title show up in the set before it is checked.
    QTest::qWait(200);
    EXPECT_FALSE(titles.contains("UTC  sync failed"));
    EXPECT_TRUE(setter.calls.empty());
    EXPECT_TRUE(program.window().menu().checkTime->toolTip().endsWith(
        "from 1 NTP server, confirmed over HTTPS; update check: the page could not be read"))
        << program.window().menu().checkTime->toolTip().toStdString();
    EXPECT_EQ(ntp.Requests(), 1);
    EXPECT_EQ(server.Requests().size(), 1u);  // the maker's page alone
}

}  // namespace
}  // namespace horvane

#include "clock_program_test.moc"
