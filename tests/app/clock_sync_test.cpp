// The clock, wired as the program wires it, on a PC whose system may keep
// the clock: the notice, the "Synchronize time" item's tooltip and the
// window's tick, with a fake time service on a private D-Bus daemon and
// pages from a local server. The clock setter only records.
// DBUS_SYSTEM_BUS_ADDRESS points at the
// private daemon before anything asks for the system bus, and every test
// checks it still does: no test reaches the machine's time service.
#include <gtest/gtest.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QHelpEvent>
#include <QMenu>
#include <QTest>
#include <QToolTip>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "app/program/clock_program.h"
#include "dbus/private_system_bus_test.h"
#include "fake_time_source.h"
#include "http/local_http_server.h"
#include "platform/settings_store.h"
#include "http/recording_clock_setter.h"
#include "platform/time_sync_status.h"
#include "tests/clock_window/support/temp_settings_folder.h"

namespace horvane {
namespace {

using test_support::FakeTimeService;
using test_support::FakeTimeServiceOptions;
using test_support::LocalAt;
using test_support::LocalHttpServer;
using test_support::Page;
using test_support::UtcAt;

constexpr char kTimePath[] = "/cgi-bin/timer.pl";
constexpr int kWaitMs = 10000;

FakeTimeServiceOptions Synchronisation(bool ntp, bool synchronized) {
    FakeTimeServiceOptions options;
    options.ntp = ntp;
    options.ntpSynchronized = synchronized;
    return options;
}

class ClockSyncTest : public test_support::PrivateSystemBusTest {
  protected:
    void SetUp() override {
        PrivateSystemBusTest::SetUp();
        if (HasFatalFailure()) return;
        ASSERT_TRUE(folder_.IsValid());
        ASSERT_TRUE(server.Start());
        server.SetRoute(kTimePath, Page("<BR>Dec. 12, 03:48:10 UTC"));
        server.SetRoute("/", Page("<html>Horvane 1.0</html>"));
        store_ = std::make_unique<SettingsStore>("Horvane");
        ASSERT_TRUE(folder_.Holds(store_->fileName()));
        store_->setValue("Network", "TimePage", server.Url(kTimePath));
        store_->setValue("Network", "MakerPage", server.Url("/"));
        store_->setValue("Network", "ProbeSite", server.Url("/"));
    }
    void TearDown() override {
        program_.reset();
        store_.reset();
    }

    // The window loaded; the time check's schedule is not started, the
    // tests check when they need to.
    ClockProgram& Make() {
        ClockSurroundings surroundings;
        surroundings.time = &clock;
        surroundings.settings = store_.get();
        surroundings.clockSetter = &setter;
        surroundings.timings.noticeMs = 600000;  // the notice stays until the test has seen it
        program_ = std::make_unique<ClockProgram>(std::move(surroundings));
        program_->window().load();
        return *program_;
    }

    void PutTheClockOnThePagesTime() {
        clock.Set(UtcAt(2009, 10, 14, 3, 48, 10), LocalAt(2009, 10, 13, 23, 48, 10));
    }

    bool WaitForTitle(const QString& title) {
        return QTest::qWaitFor([&] { return program_->window().windowTitle() == title; }, kWaitMs);
    }

    QString Tooltip() const { return program_->window().menu().checkTime->toolTip(); }

    // What the open popup shows when the pointer rests on `item`: its
    // tooltip, or none.
    QString ShownTooltipOver(QAction* item) {
        QMenu& popup = *program_->window().menu().popup;
        const QPoint at = popup.actionGeometry(item).center();
        QHelpEvent rest(QEvent::ToolTip, at, popup.mapToGlobal(at));
        QApplication::sendEvent(&popup, &rest);
        return QToolTip::isVisible() ? QToolTip::text() : QString();
    }

    FakeTimeService service{*bus_, HORVANE_FAKE_TIMEDATE};
    LocalHttpServer server;
    test_support::FakeTimeSource clock;
    test_support::RecordingClockSetter setter;

  private:
    test_support::TempSettingsFolder folder_;  // outlives the store

  protected:
    std::unique_ptr<SettingsStore> store_;
    std::unique_ptr<ClockProgram> program_;
};

TEST_F(ClockSyncTest, AClockTheSystemKeepsShowsTheGreenNoticeAndIsNeverSet) {
    ASSERT_TRUE(service.Start(Synchronisation(true, true)));
    PutTheClockOnThePagesTime();
    ClockProgram& program = Make();
    const ClockMenuItems& menu = program.window().menu();
    menu.popup->popup(program.window().mapToGlobal(QPoint(0, program.window().height())));
    ASSERT_TRUE(QTest::qWaitForWindowExposed(menu.popup));
    // Before any check the item has nothing to tell; items without a
    // tooltip of their own never show their caption as one.
    EXPECT_EQ(ShownTooltipOver(menu.minimize), "");
    EXPECT_EQ(ShownTooltipOver(menu.checkTime), "");
    menu.popup->close();

    program.timeCheck().check();
    ASSERT_TRUE(WaitForTitle("UTC  sync ok"));
    EXPECT_TRUE(setter.calls.empty());
    EXPECT_TRUE(service.NtpCalls().isEmpty());
    // The page's 03:48:10 is the middle of its second, 03:48:10.5.
    const std::string expected =
        "Last check 03:48 UTC: \u22120.5 s against 127.0.0.1; the system keeps the time";
    EXPECT_EQ(Tooltip().toStdString(), expected);
    menu.popup->popup(program.window().mapToGlobal(QPoint(0, program.window().height())));
    ASSERT_TRUE(QTest::qWaitForWindowExposed(menu.popup));
    EXPECT_EQ(ShownTooltipOver(menu.minimize), "");
    EXPECT_EQ(ShownTooltipOver(menu.checkTime).toStdString(), expected);
    menu.popup->close();
}

TEST_F(ClockSyncTest, AWrongClockWhileSynchronisationIsOnButNotSynchronisedShowsTheRedNotice) {
    ASSERT_TRUE(service.Start(Synchronisation(true, false)));
    ClockProgram& program = Make();
    program.timeCheck().check();
    ASSERT_TRUE(WaitForTitle("UTC  sync failed"));
    EXPECT_TRUE(setter.calls.empty());
    EXPECT_TRUE(service.NtpCalls().isEmpty());
    EXPECT_EQ(program.timeCheck().lastCheck()->result.reason,
              "the clock was not set: automatic time synchronisation is on but not synchronised");
    // The fake PC shows 15:04:05, 11 h 15 min 54.5 s ahead of the page.
    EXPECT_EQ(Tooltip().toStdString(),
              "Last check 15:04 UTC: +11 h 15 min against 127.0.0.1; automatic time "
              "synchronisation is on but not synchronised");
}

TEST_F(ClockSyncTest, OpeningTheMenuReadsTheSynchronisationAgain) {
    ASSERT_TRUE(service.Start(Synchronisation(false, false)));
    ClockProgram& program = Make();
    program.timeCheck().check();
    // Synchronisation off: the clock is set as always.
    ASSERT_TRUE(WaitForTitle("UTC  sync ok"));
    EXPECT_EQ(setter.calls.size(), 1u);
    EXPECT_TRUE(Tooltip().endsWith("; automatic time synchronisation is off"))
        << Tooltip().toStdString();

    // Switched on since; the service sends no signal, the menu's opening asks.
    service.Stop();
    ASSERT_TRUE(service.Start(Synchronisation(true, true)));
    QTest::qWait(200);
    EXPECT_TRUE(Tooltip().endsWith("; automatic time synchronisation is off"));
    emit program.window().menu().popup->aboutToShow();
    ASSERT_TRUE(
        QTest::qWaitFor([&] { return Tooltip().endsWith("; the system keeps the time"); }, kWaitMs))
        << Tooltip().toStdString();
    // What the check found stays as it was.
    EXPECT_TRUE(Tooltip().startsWith("Last check 03:48 UTC: +11 h 15 min against 127.0.0.1"))
        << Tooltip().toStdString();
    EXPECT_EQ(setter.calls.size(), 1u);
    EXPECT_TRUE(service.NtpCalls().isEmpty());
}

TEST_F(ClockSyncTest, AHangingServiceNeverBlocksTheWindow) {
    FakeTimeServiceOptions hanging = Synchronisation(true, true);
    hanging.hangProperties = true;
    ASSERT_TRUE(service.Start(hanging));
    ClockProgram& program = Make();
    // Near the end of a second: the next two come well within the wait.
    clock.Set(UtcAt(2009, 10, 14, 15, 4, 5), LocalAt(2009, 10, 14, 11, 4, 5), 800);
    clock.Run();
    std::set<QString> titles;
    QObject::connect(&program.window(), &QWidget::windowTitleChanged,
                     [&](const QString& title) { titles.insert(title); });
    QElapsedTimer waited;
    waited.start();
    program.timeCheck().check();
    // Opening the menu meanwhile waits for nothing either.
    emit program.window().menu().popup->aboutToShow();
    EXPECT_LT(waited.elapsed(), 500);
    ASSERT_TRUE(WaitForTitle("UTC  sync ok"));
    // The service's silence ended by the reader's bounded wait; the check
    // then went on as where no synchronisation can be read.
    EXPECT_GE(waited.elapsed(), TimeSyncReader::kMaxWait.count() - 100);
    EXPECT_LT(waited.elapsed(), TimeSyncReader::kMaxWait.count() + 3000);
    EXPECT_EQ(setter.calls.size(), 1u);
    EXPECT_TRUE(Tooltip().endsWith("; the system's time synchronisation could not be read"))
        << Tooltip().toStdString();
    // The time went on each second meanwhile.
    titles.erase("UTC  sync ok");
    EXPECT_GE(titles.size(), 2u);
}

}  // namespace
}  // namespace horvane
