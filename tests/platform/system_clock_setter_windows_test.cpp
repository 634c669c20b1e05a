// Setting the clock on Windows, with the system call replaced by a recorder: the
// local time asked for is the instant's in the system's time zone, to the
// millisecond, and a refusal comes back with the system's error code.
#include <gtest/gtest.h>
#include <windows.h>

#include <QDateTime>
#include <QTimeZone>
#include <string>
#include <vector>

#include "platform/system_clock_setter.h"

namespace horvane {
namespace {

// The defaults read as a failure with a visible reason, so a callback that never runs fails the
// checks below.
struct Result {
    bool set = false;
    std::string reason = "<no outcome>";
};

TEST(SystemClockSetterWindows, AsksForTheInstantsLocalTimeToTheMillisecond) {
    // The instants fall in different seasons, one on a leap day, and one late in a year before
    // 2000. Each carries milliseconds, so truncation or rounding would show.
    for (const char* text :
         {"2026-01-15T08:30:05.250Z", "2026-07-15T23:59:59.999Z", "2024-02-29T12:00:00.000Z",
          "2026-03-29T01:30:00.500Z", "1999-12-31T23:59:59.001Z"}) {
        const QDateTime utc = QDateTime::fromString(text, Qt::ISODateWithMs);
        ASSERT_TRUE(utc.isValid()) << text;
        const UtcInstant instant{std::chrono::milliseconds{utc.toMSecsSinceEpoch()}};
        std::vector<SYSTEMTIME> asked;
        // The recorder replaces the system call; returning 0 stands for success, as the check on
        // result.set confirms.
        SystemClockSetter setter([&asked](const SYSTEMTIME& local) {
            asked.push_back(local);
            return 0UL;
        });
        Result result;
        setter.changeClockTo(instant, [&result](bool set, const std::string& reason) {
            result = {set, reason};
        });

        EXPECT_TRUE(result.set) << text;
        EXPECT_EQ(result.reason, "") << text;
        ASSERT_EQ(asked.size(), 1U) << text;
        const SYSTEMTIME& got = asked.front();
        // The expected value comes from Qt converting the same UTC instant to the system zone.
        // Both sides are compared as text to the millisecond.
        const QDateTime local = utc.toTimeZone(QTimeZone::systemTimeZone());
        const QDateTime gotLocal(QDate(got.wYear, got.wMonth, got.wDay),
                                 QTime(got.wHour, got.wMinute, got.wSecond, got.wMilliseconds));
        EXPECT_EQ(gotLocal.toString(Qt::ISODateWithMs), local.toString("yyyy-MM-ddTHH:mm:ss.zzz"))
            << text;
    }
}

TEST(SystemClockSetterWindows, ARefusalIsReportedWithTheSystemsErrorCode) {
    // The recorder refuses with ERROR_PRIVILEGE_NOT_HELD. The reason must end in that code's
    // number, 1314, after " failed, error".
    SystemClockSetter setter(
        [](const SYSTEMTIME&) { return static_cast<unsigned long>(ERROR_PRIVILEGE_NOT_HELD); });
    Result result;
    // The instant is any valid one; only the refusal matters here.
    setter.changeClockTo(UtcInstant{std::chrono::seconds{1'800'000'000}},
                         [&result](bool set, const std::string& reason) {
                             result = {set, reason};
                         });
    EXPECT_FALSE(result.set);
    EXPECT_TRUE(result.reason.ends_with(" failed, error 1314")) << result.reason;
}

}  // namespace
}  // namespace horvane
