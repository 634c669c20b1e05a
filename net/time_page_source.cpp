#include "net/time_page_source.h"

#include <QByteArray>
#include <QTimer>
#include <algorithm>
#include <string_view>

#include "net/downloader.h"
#include "net/time_page.h"
#include "platform/time_source.h"

namespace horvane {

namespace {

using namespace std::chrono;

constexpr int kTimePageKey = 1;

}  // namespace

TimePageSource::TimePageSource(const TimeSource& time, QUrl page, milliseconds readTimeout,
                               QObject* parent)
    : QObject(parent), time_(time), page_(std::move(page)), downloader_(new Downloader(this)) {
    downloader_->setTransferTimeout(readTimeout);
    connect(downloader_, &Downloader::finished, this,
            [this](const QString&, const QByteArray& body, int) { pageRead(body); });
    connect(downloader_, &Downloader::failed, this,
            [this] { fail("the time page could not be read"); });
}

TimePageSource::~TimePageSource() = default;

void TimePageSource::read() {
    if (page_.isEmpty()) {
        // Reads never come from a cache here, so there is no cached copy to
        // drop first. A disabled address asks no one.
        QTimer::singleShot(0, this, [this] { fail("the time page's address is disabled"); });
        return;
    }
    asked_ = time_.steadyNow();
    downloader_->download(page_, Downloader::kReadNewest, kTimePageKey);
}

void TimePageSource::pageRead(const QByteArray& body) {
    // The time from asking to the answer; an answer without a request out
    // counts as immediate.
    const steady_clock::time_point now = time_.steadyNow();
    const microseconds roundTrip = std::max(
        asked_ ? duration_cast<microseconds>(now - *asked_) : microseconds{0}, microseconds{0});
    asked_.reset();
    const auto utc =
        ReadUtcTimeOfDay(std::string_view(body.constData(), static_cast<std::size_t>(body.size())));
    if (!utc) {
        fail("the time page shows no time of day");
        return;
    }
    TimeReading reading;
    reading.source = TimeSourceKind::TimePage;
    reading.trueTime = TrueTimeOnPage(*utc, time_.nowUtcInstant(), roundTrip);
    reading.at = now;
    // Made somewhere in the second it shows, somewhere within the round trip.
    reading.precision = milliseconds{500} + roundTrip / 2;
    reading.roundTrip = roundTrip;
    reading.authenticated = page_.scheme() == u"https";
    emit finished({reading, {}, {}});
}

void TimePageSource::fail(const char* reason) {
    asked_.reset();
    emit finished({std::nullopt, NoReading::NoAnswer, reason});
}

}  // namespace horvane
