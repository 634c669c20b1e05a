// The clock (window and time check, wired as the program wires them) whose
// time check reads a local server that answers badly. Whatever the time page does, the check must end in the failure
// notice, the PC's clock must stay untouched and the display tick must go on.
// Most bad answers carry a valid time somewhere, so that a reader that took
// them for a page would visibly set the clock.

#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <QUrl>
#include <chrono>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "app/program/clock_program.h"
#include "fake_time_source.h"
#include "http/local_http_server.h"
#include "http/recording_clock_setter.h"
#include "net/downloader.h"
#include "platform/settings_store.h"
#include "tests/clock_window/support/clock_window_fixture.h"
#include "tests/clock_window/support/temp_settings_folder.h"
#include "utc_text.h"

// Readable test output for titles.
void PrintTo(const QString& text, std::ostream* os) {
    *os << '"' << text.toStdString() << '"';
}

namespace horvane {
namespace {

using namespace std::chrono_literals;
using test_support::DisplayTick;
using test_support::NoticeTimer;
using test_support::TimeLine;
using test_support::Drip;
using test_support::FakeTimeSource;
using test_support::kWaitMs;
using test_support::LocalHttpServer;
using test_support::LyingLength;
using test_support::Page;
using test_support::RecordingClockSetter;
using test_support::Redirect;
using test_support::Route;
using test_support::Silent;
using test_support::Status;
using test_support::TempSettingsFolder;

constexpr char kTimePath[] = "/cgi-bin/timer.pl";
// 03:48:10 stands 12 characters after the "B" of the first "BR".
const QByteArray kGoodPage = "<html><BR>Dec. 12, 03:48:10 UTC<BR>Universal Time</html>";
// The fake clock shows 15:04:05 UTC and 10:04:05 local.
const QString kTimeTitle = "UTC  15:04:05";
const QString kNextTimeTitle = "UTC  15:04:06";
constexpr std::uint32_t kBlack = 0x000000;
constexpr std::uint32_t kNoticeGreen = 0x007D00;
constexpr std::uint32_t kNoticeRed = 0x0000C8;
// Reads give up this early here, so that a slow or silent server fails in test time.
constexpr auto kReadTimeout = 1500ms;

// The good page followed by blanks up to `size` bytes: the time stays near the start.
QByteArray Padded(qsizetype size) {
    return kGoodPage + QByteArray(size - kGoodPage.size(), ' ');
}

// Test names from the cases' own names.
template <typename Case>
std::string CaseName(const ::testing::TestParamInfo<Case>& tested) {
    return tested.param.name;
}

std::string Joined(const std::vector<QString>& titles) {
    std::string text;
    for (const QString& title : titles) {
        text += '"';
        text += title.toStdString();
        text += "\" ";
    }
    return text;
}

class TimeCheckTest : public ::testing::Test {
  protected:
    void SetUp() override {
        ASSERT_TRUE(settingsFolder_.IsValid());
        ASSERT_TRUE(server_.Start());
        server_.SetRoute("/", Page("<html><body>Horvane 1.0</body></html>"));

        store_ = std::make_unique<SettingsStore>("Horvane");
        ASSERT_TRUE(settingsFolder_.Holds(store_->fileName()));
        store_->setValue("Network", "TimePage", server_.Url(kTimePath));
        store_->setValue("Network", "MakerPage", server_.Url("/"));
        store_->setValue("Network", "ProbeSite", server_.Url("/"));

        ClockSurroundings surroundings;
        surroundings.time = &clock_;
        surroundings.settings = store_.get();
        surroundings.clockSetter = &setter_;
        // The notice stays until the test ends it.
        surroundings.timings.noticeMs = 600000;
        surroundings.timings.timeCheck.readTimeout = kReadTimeout;
        program_ = std::make_unique<ClockProgram>(std::move(surroundings));
        QObject::connect(&program_->timeCheck(), &TimeCheck::finished,
                         [this](const TimeCheckResult&) { ++results_; });
        // The maker's page says "Horvane 1.0": no newer version.
        QObject::connect(&program_->timeCheck(), &TimeCheck::updateWithdrawn,
                         [this] { ++makerPagesRead_; });
        // Checks start when a test asks, not five seconds after the load:
        // the window is loaded, but the time check's schedule is not started.
        clockWindow_ = &program_->window();
        clockWindow_->load();
        emit DisplayTick(*clockWindow_).timeout();
        ASSERT_EQ(clockWindow_->windowTitle(), kTimeTitle);
        QObject::connect(clockWindow_, &QWidget::windowTitleChanged,
                         [this](const QString& title) { titles_.push_back(title); });
    }

    void TearDown() override {
        program_.reset();
        store_.reset();
    }

    // Starts a check and waits until the time page has reported, the
    // maker's page has been read and `notice` shows: then nothing more comes.
    void CheckAndWaitFor(const QString& notice) {
        const int results = results_;
        const int makerPages = makerPagesRead_;
        program_->timeCheck().check();
        const bool reported = QTest::qWaitFor(
            [&] {
                return results_ > results && makerPagesRead_ > makerPages &&
                       clockWindow_->windowTitle() == notice;
            },
            kWaitMs);
        ASSERT_TRUE(reported) << "titles meanwhile: " << Joined(titles_);
    }

    // The notice shows in place of the time, and the display tick waits.
    void ExpectNotice(std::uint32_t background) const {
        EXPECT_EQ(test_support::BackgroundColourOf(TimeLine(*clockWindow_)), background);
        EXPECT_EQ(test_support::TextColourOf(TimeLine(*clockWindow_)), 0xFFFFFFu);
        EXPECT_FALSE(DisplayTick(*clockWindow_).isActive());
        EXPECT_TRUE(NoticeTimer(*clockWindow_).isActive());
    }

    // The end of the notice hands the label back to the display tick, whose
    // next tick shows the time again.
    void ExpectTheClockTicksOn() {
        clock_.Set(test_support::UtcAt(2009, 10, 14, 15, 4, 6), test_support::LocalAt(2009, 10, 14, 10, 4, 6));
        test_support::Fire(NoticeTimer(*clockWindow_));
        EXPECT_TRUE(DisplayTick(*clockWindow_).isActive());
        EXPECT_FALSE(NoticeTimer(*clockWindow_).isActive());
        ASSERT_TRUE(
            QTest::qWaitFor([&] { return clockWindow_->windowTitle() == kNextTimeTitle; }, kWaitMs))
            << "title: " << clockWindow_->windowTitle().toStdString();
        EXPECT_EQ(TimeLine(*clockWindow_).text(), " 15:04:06 ");
        EXPECT_EQ(test_support::BackgroundColourOf(TimeLine(*clockWindow_)), kBlack);
        EXPECT_EQ(test_support::Hex(test_support::TextColourOf(TimeLine(*clockWindow_))),
                  test_support::Hex(clockWindow_->settings().textColour));
        EXPECT_EQ(test_support::PointSizeOf(TimeLine(*clockWindow_)),
                  test_support::ExpectedLayoutForScreen().timeFontSize);
    }

    LocalHttpServer server_;
    RecordingClockSetter setter_;
    FakeTimeSource clock_;
    std::vector<QString> titles_;  // every change of the window title, in order
    std::unique_ptr<ClockProgram> program_;
    ClockWindow* clockWindow_ = nullptr;
    int results_ = 0;  // results the time check has reported
    int makerPagesRead_ = 0;

  private:
    // Declared before the store and the window so that it outlives both.
    TempSettingsFolder settingsFolder_;
    std::unique_ptr<SettingsStore> store_;
};

// --- the control: good pages set the clock ------------------------------

struct GoodPage {
    const char* name;
    QByteArray page;
};

void PrintTo(const GoodPage& page, std::ostream* os) {
    *os << page.name;
}

class GoodTimePageTest : public TimeCheckTest, public ::testing::WithParamInterface<GoodPage> {};

TEST_P(GoodTimePageTest, SetsTheLocalTimeOfDayOnce) {
    server_.SetRoute(kTimePath, Page(GetParam().page));
    CheckAndWaitFor("UTC  sync ok");

    ASSERT_EQ(setter_.calls.size(), 1u);
    // The fake PC shows 15:04:05 UTC, far from the page's 03:48:10: the clock
    // is set to that morning's 03:48:10, plus half a second and half the round trip.
    EXPECT_EQ(test_support::UtcText(setter_.calls[0]).substr(0, 20), "2009-10-14T03:48:10.");
    EXPECT_EQ(titles_, std::vector<QString>{"UTC  sync ok"});
    ExpectNotice(kNoticeGreen);
    ExpectTheClockTicksOn();
}

// Pages come in the Windows code page, one byte a character: bytes that are
// not UTF-8, or UTF-8 sequences read byte by byte, do not move the time.
INSTANTIATE_TEST_SUITE_P(TimeCheck, GoodTimePageTest,
                         ::testing::Values(GoodPage{"Plain", kGoodPage},
                                           GoodPage{"CodePageBytesBeforeTheTime",
                                                    "<BR>D\xC3\xA9"
                                                    "c 12, 03:48:10 UTC"}),
                         CaseName<GoodPage>);

// --- bad answers fail the check -----------------------------------------

struct BadAnswer {
    const char* name;
    Route route;
};

void PrintTo(const BadAnswer& answer, std::ostream* os) {
    *os << answer.name;
}

class BadTimePageTest : public TimeCheckTest, public ::testing::WithParamInterface<BadAnswer> {};

TEST_P(BadTimePageTest, FailsTheCheckAndLeavesTheClockAlone) {
    server_.SetRoute(kTimePath, GetParam().route);
    CheckAndWaitFor("UTC  sync failed");

    EXPECT_TRUE(setter_.calls.empty()) << setter_.calls.size() << " calls to set the clock";
    EXPECT_EQ(titles_, std::vector<QString>{"UTC  sync failed"});
    ExpectNotice(kNoticeRed);
    ExpectTheClockTicksOn();
}

const qsizetype kTimeEnd = kGoodPage.indexOf(" UTC");
constexpr char kNulInTheTime[] = "<BR>Dec. 12, 03:4\0:10 UTC";

INSTANTIATE_TEST_SUITE_P(
    TimeCheck, BadTimePageTest,
    ::testing::Values(
        BadAnswer{"Empty", Page("")},  // 200, no body
        BadAnswer{"NoContent", Status(204)},
        BadAnswer{"HugeBeyondTheBound", Page(Padded(Downloader::kDefaultMaxBodyBytes + 1))},
        BadAnswer{"HugeWithoutALength",
                  Page(Padded(Downloader::kDefaultMaxBodyBytes + 1), Route::Delivery::kChunked)},
        BadAnswer{"SlowOneByteASecond", Drip(kGoodPage, 1000ms)},
        BadAnswer{"NeverAnswers", Silent()},
        BadAnswer{"CutInTheMiddle", Page(Padded(400), Route::Delivery::kCloseMidBody)},
        BadAnswer{"RedirectLoop", Redirect(kTimePath)},
        // A redirect must not lead the check away from the web.
        BadAnswer{"RedirectToADataUrl",
                  Redirect("data:text/html,%3CBR%3EDec.%2012,%2003:48:10%20UTC")},
        BadAnswer{"NonUtf8WhereTheTimeShouldBe",
                  Page("<html><BR>Dec. 12, \xC3\x28\xFF:\xFE\x80:\x81\x82 UTC</html>")},
        BadAnswer{"LengthLargerThanTheBody", LyingLength(kGoodPage.size() + 100, kGoodPage)},
        // The announced length ends before the last digit: "03:48:1" is no time.
        BadAnswer{"LengthEndingInsideTheTime", LyingLength(kTimeEnd - 1, kGoodPage)},
        BadAnswer{"ServerError", Status(500, kGoodPage)},
        BadAnswer{"NotFound", Status(404, kGoodPage)},
        BadAnswer{"NotModified", Status(304, kGoodPage)},
        BadAnswer{"DateWhereTheTimeShouldBe", Page("<html><BR>Dec. 12, 12/12/09 UTC</html>")},
        BadAnswer{"GarbageWhereTheTimeShouldBe", Page("<html><BR>Dec. 12, ab:cd:ef UTC</html>")},
        BadAnswer{"TimeOutOfRange", Page("<html><BR>Dec. 12, 24:61:99 UTC</html>")},
        BadAnswer{"NulByteInTheTime", Page(QByteArray(kNulInTheTime, sizeof kNulInTheTime - 1))},
        BadAnswer{"NoBR", Page("<html><br>Dec. 12, 03:48:10 UTC</html>")},
        BadAnswer{"BRAtTheEnd", Page("<html>Dec. 12, 03:48:10 UTC<BR")}),
    CaseName<BadAnswer>);

// A redirect to a file on this PC that holds a good page: the check must not read it.
TEST_F(TimeCheckTest, ARedirectToALocalFileFailsTheCheck) {
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    QFile page(folder.filePath("timer.html"));
    ASSERT_TRUE(page.open(QIODevice::WriteOnly));
    page.write(kGoodPage);
    page.close();
    server_.SetRoute(kTimePath, Redirect(QUrl::fromLocalFile(page.fileName()).toEncoded()));
    CheckAndWaitFor("UTC  sync failed");

    EXPECT_TRUE(setter_.calls.empty());
    ExpectNotice(kNoticeRed);
    ExpectTheClockTicksOn();
}

}  // namespace
}  // namespace horvane
