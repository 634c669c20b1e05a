/*
 * Checks ParseRouteArgument against the forms listed in route_argument.h. A table gives arguments
 * with their expected path, status, body and delivery. Further tests check the numbers read for
 * drip, length, slowutcpage and redirect, a list of malformed arguments that must fail with a
 * message, and the time that a utcpage body shows.
 */
#include "route_argument.h"

#include <gtest/gtest.h>

#include <QDateTime>
#include <QTemporaryFile>
#include <utility>

namespace horvane::test_support {
namespace {

using Delivery = Route::Delivery;

TEST(RouteArgument, ReadsEachForm) {
    // Gives the @FILE cases a real file; flush puts the written bytes on disk before the file is
    // read by name.
    QTemporaryFile file;
    ASSERT_TRUE(file.open());
    file.write("<BR>from a file");
    file.flush();
    const QString at = "@" + file.fileName();

    struct Case {
        QString argument;
        QByteArray path;
        int status;
        QByteArray body;
        Delivery delivery;
    };
    // Defaults show through: forms that set no status keep 200, and the endless and trickle forms
    // keep an empty body.
    const Case cases[] = {
        {"/cgi-bin/timer.pl=<BR>x", "/cgi-bin/timer.pl", 200, "<BR>x", Delivery::kWhole},
        {"/q=a=b", "/q", 200, "a=b", Delivery::kWhole},
        {"/empty=", "/empty", 200, "", Delivery::kWhole},
        {"/f=" + at, "/f", 200, "<BR>from a file", Delivery::kWhole},
        {"/s=!status:500:oops", "/s", 500, "oops", Delivery::kWhole},
        {"/s=!status:204", "/s", 204, "", Delivery::kWhole},
        {"/h=!huge:2048", "/h", 200, QByteArray(2048, 'x'), Delivery::kWhole},
        {"/n=!silent", "/n", 200, "", Delivery::kNeverAnswer},
        {"/c=!cut:0123", "/c", 200, "0123", Delivery::kCloseMidBody},
        {"/k=!chunked:abc", "/k", 200, "abc", Delivery::kChunked},
        {"/g=!gzip:" + at, "/g", 200, "<BR>from a file", Delivery::kGzip},
        {"/e=!endless:plain", "/e", 200, "", Delivery::kEndless},
        {"/e=!endless:chunked", "/e", 200, "", Delivery::kEndlessChunked},
        {"/e=!endless:gzip", "/e", 200, "", Delivery::kEndlessGzip},
        {"/t=!trickle:40", "/t", 200, "", Delivery::kTrickle},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.argument.toStdString());
        QString error;
        const auto parsed = ParseRouteArgument(c.argument, &error);
        ASSERT_TRUE(parsed) << error.toStdString();
        EXPECT_EQ(parsed->path, c.path);
        EXPECT_EQ(parsed->route.status, c.status);
        EXPECT_EQ(parsed->route.body, c.body);
        EXPECT_EQ(parsed->route.delivery, c.delivery);
    }
}

TEST(RouteArgument, ReadsTheNumbersOfDripLengthAndRedirect) {
    QString error;
    const auto drip = ParseRouteArgument("/d=!drip:15:abc", &error);
    ASSERT_TRUE(drip);
    EXPECT_EQ(drip->route.delivery, Delivery::kDrip);
    EXPECT_EQ(drip->route.dripInterval, std::chrono::milliseconds(15));
    EXPECT_EQ(drip->route.body, "abc");

    const auto length = ParseRouteArgument("/l=!length:100:short", &error);
    ASSERT_TRUE(length);
    EXPECT_EQ(length->route.contentLength, 100);
    EXPECT_EQ(length->route.body, "short");

    const auto slow = ParseRouteArgument("/s=!slowutcpage:3000:250", &error);
    ASSERT_TRUE(slow);
    EXPECT_TRUE(slow->route.makeBody);
    EXPECT_EQ(slow->route.waitBeforeBody, std::chrono::milliseconds(3000));
    EXPECT_EQ(slow->route.waitAfterBody, std::chrono::milliseconds(250));
    // Without AFTER the argument fails.
    EXPECT_FALSE(ParseRouteArgument("/s=!slowutcpage:3000", &error));

    const auto redirect = ParseRouteArgument("/r=!redirect:http://127.0.0.1:1/x", &error);
    ASSERT_TRUE(redirect);
    EXPECT_EQ(redirect->route.status, 302);
    EXPECT_EQ(redirect->route.location, "http://127.0.0.1:1/x");
}

TEST(RouteArgument, RejectsMalformedArguments) {
    // Each one fails a different check: no leading '/', no '=', an unknown behaviour, a
    // non-number, a negative count, a missing file plain or behind a behaviour, an empty or
    // unknown framing, and a non-number interval.
    const char* rejected[] = {
        "no-path=x",
        "/no-equals",
        "/x=!bogus:1",
        "/x=!status:abc",
        "/x=!huge:-1",
        "/x=@/no/such/file",
        "/x=!gzip:@/no/such/file",
        "/x=!endless:",
        "/x=!endless:zip",
        "/x=!trickle:soon",
    };
    for (const char* argument : rejected) {
        QString error;
        EXPECT_FALSE(ParseRouteArgument(argument, &error)) << argument;
        EXPECT_FALSE(error.isEmpty()) << argument;
    }
}

// The time page made as the request comes: the time stands 12 characters after the "B".
TEST(RouteArgument, UtcPageShowsTheServersTimeAhead) {
    for (const auto& [argument, ahead] : {std::pair{"/t=!utcpage", 0}, std::pair{"/t=!utcpage:8", 8}}) {
        SCOPED_TRACE(argument);
        QString error;
        const auto parsed = ParseRouteArgument(argument, &error);
        ASSERT_TRUE(parsed) << error.toStdString();
        ASSERT_TRUE(parsed->route.makeBody);
        // The shown time is compared with times taken just before and just after the page is made,
        // so a second that ticks over during the call still passes.
        const QDateTime before = QDateTime::currentDateTimeUtc().addSecs(ahead);
        const QByteArray page = parsed->route.makeBody();
        const QDateTime after = QDateTime::currentDateTimeUtc().addSecs(ahead);
        // From the "B", "BR>" takes 3 characters, the month with its dot and space takes 5, and
        // the day with its comma and space takes 4; 12 characters on, the 8 characters of hh:mm:ss
        // begin.
        const QByteArray shown = page.mid(page.indexOf("BR") + 12, 8);
        EXPECT_TRUE(shown == before.toString("hh:mm:ss").toLatin1() ||
                    shown == after.toString("hh:mm:ss").toLatin1())
            << page.toStdString();
    }
    QString error;
    // A SECONDS field that is not a number fails.
    EXPECT_FALSE(ParseRouteArgument("/t=!utcpage:soon", &error));
}

}  // namespace
}  // namespace horvane::test_support
