// The clock's lines in a window of their own, with a clock the test sets:
// their layout from the font size, each tick's texts, the zone line and its
// abbreviation, the notice, what they tell of changes ahead, presses, and
// the pinned places' lines following their model.
#include "clock_window/clock_lines.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QFontMetrics>
#include <QMouseEvent>
#include <QPainter>
#include <QSignalSpy>
#include <QWidget>
#include <memory>
#include <string>
#include <vector>

#include "fake_time_source.h"
#include "places/pinned_places_model.h"
#include "platform/settings_store.h"
#include "tests/clock_window/support/temp_settings_folder.h"
#include "tests/lang/qstring_printer.h"
#include "zones/world_zones.h"

namespace horvane {
namespace {

using std::chrono::sys_seconds;
using test_support::LocalOf;
using test_support::UtcAt;

// Zone rows of the catalogue, counted from 0 as the menu's items are.
constexpr int kEurope = 5;
// Rows within a region are also counted from 0: kCentralEurope lies in kEurope and kEastern in
// kNorthAmerica, so Row(kNorthAmerica, kEastern) is the third row of the sixteenth region.
constexpr int kCentralEurope = 2;
constexpr int kJapan = 10;
constexpr int kNorthAmerica = 15;
constexpr int kEastern = 2;

// Every expected width and height in the layout test is measured with this font, so those checks
// agree with the lines only while they lay out bold Arial at the same point size.
QFont TimeFont(double points) {
    QFont font("Arial");
    font.setBold(true);
    font.setPointSizeF(points);
    return font;
}

template <typename T>
T& Child(const QWidget& window, const char* name) {
    T* child = window.findChild<T*>(name);
    EXPECT_NE(child, nullptr) << name;
    return *child;
}

class ClockLinesTest : public ::testing::Test {
  protected:
    void SetUp() override {
        ASSERT_TRUE(settingsFolder_.IsValid());
        // Every test starts at 15:04:05 UTC, which the default offset makes 10:04:05 on the PC's
        // clock, with the start time already shown.
        At(UtcAt(2009, 10, 14, 15, 4, 5));
        lines_.showStartTime();
    }
    // Sets the fake clock's UTC and local readings together, local being UTC plus pcOffset: with
    // the default of -5 h, 18:05 UTC reads 13:05 locally.
    void At(sys_seconds utc, std::chrono::minutes pcOffset = std::chrono::hours{-5}) {
        clock_.Set(utc, LocalOf(utc, pcOffset));
    }
    QLabel& TimeLine() const { return Child<QLabel>(window_, "timeLine"); }
    QLabel& ZoneLine() const { return Child<QLabel>(window_, "zoneLine"); }
    QLabel& Abbreviation() const { return Child<QLabel>(window_, "zoneAbbreviation"); }
    SecondAlignedTimer& Tick() const { return Child<SecondAlignedTimer>(window_, "displayTick"); }
    void TickNow() { emit Tick().timeout(); }
    // Looks the catalogue row up for the local day of the fake clock, so it follows the date the
    // test set.
    std::optional<ShownZone> Row(int region, int row) const {
        return zones_.zone(region, row, std::chrono::floor<std::chrono::days>(clock_.nowLocal()));
    }

    // Members are built in declaration order: the settings folder must exist before the store, and
    // lines_ comes last because it is built from the window, clock, zones and places; destruction
    // runs the other way.
    test_support::TempSettingsFolder settingsFolder_;
    SettingsStore store_{"Horvane"};
    PinnedPlacesModel places_{store_};
    test_support::FakeTimeSource clock_;
    const WorldZones zones_{ZoneRules::System, "M/d/yyyy"};
    QWidget window_;
    ClockLines lines_{window_, clock_, zones_, places_};
};

TEST_F(ClockLinesTest, TheyLayThemselvesOutFromTheFontSize) {
    QSignalSpy sized(&lines_, &ClockLines::sizeChanged);
    for (const int points : {14, 20, 27}) {
        SCOPED_TRACE(points);
        const QFontMetrics metrics(TimeFont(points));
        const int width = metrics.horizontalAdvance(" 12:34:56 ");
        const int height = metrics.height();
        // The band is three tenths of the line height, rounded: a 23-pixel line gives 6.9, so a
        // 7-pixel band on each side.
        const int band = static_cast<int>(std::nearbyint(height * 0.3));
        lines_.setFontSize(points);
        EXPECT_EQ(lines_.bandWidth(), band);
        EXPECT_EQ(lines_.size(), QSize(2 * band + width, 2 * band + height));
        EXPECT_EQ(TimeLine().geometry(), QRect(band, band, width, height));
        EXPECT_TRUE(ZoneLine().isHidden());

        // A zone adds the second line right under the first, the same size.
        lines_.showZone(Row(0, 0));
        EXPECT_EQ(lines_.size(), QSize(2 * band + width, 2 * band + 2 * height));
        EXPECT_EQ(ZoneLine().geometry(), QRect(band, band + height, width, height));
        EXPECT_FALSE(ZoneLine().isHidden());
        EXPECT_EQ(lines_.zoneLineMenuTop(), 2 * band + height);
        lines_.showZone(std::nullopt);
        EXPECT_EQ(lines_.size().height(), 2 * band + height);
        EXPECT_TRUE(ZoneLine().isHidden());
    }
    // Nine is three per font size: setFontSize and both showZone calls each change the size and
    // tell it.
    EXPECT_EQ(sized.count(), 9);
}

TEST_F(ClockLinesTest, EachTickShowsTheTimeInTheDisplayModeAndTellsIt) {
    lines_.setFontSize(20);
    QSignalSpy ticked(&lines_, &ClockLines::ticked);
    struct Case {
        DisplayMode mode;
        sys_seconds utc;
        const char* line;
        const char* utcTime;
    };
    // Local readings come from the -5 h offset: 18:05 UTC is 13:05, shown as 1:05:00; 05:05 UTC is
    // 00:05, shown as 12:05:00; 04:59:59 UTC is 23:59:59 the day before. Only the UTC form is
    // padded with spaces.
    const Case cases[] = {
        {DisplayMode::Utc, UtcAt(2009, 10, 14, 9, 4, 5), " 09:04:05 ", "09:04:05"},
        {DisplayMode::Local12Hour, UtcAt(2009, 10, 14, 18, 5, 0), "1:05:00", "18:05:00"},
        {DisplayMode::Local12Hour, UtcAt(2009, 10, 14, 5, 5, 0), "12:05:00", "05:05:00"},
        {DisplayMode::Local24Hour, UtcAt(2009, 10, 14, 4, 59, 59), "23:59:59", "04:59:59"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line);
        At(c.utc);
        lines_.setDisplayMode(c.mode);
        TickNow();
        EXPECT_EQ(TimeLine().text(), c.line);
        ASSERT_FALSE(ticked.isEmpty());
        // The second argument is the tick's UTC time in every mode, zero-padded and without the
        // spaces the line adds.
        const QList<QVariant> told = ticked.takeLast();
        EXPECT_EQ(told.at(1).toString(), c.utcTime);
        EXPECT_TRUE(Tick().isActive());
        EXPECT_EQ(lines_.shown(), c.utc);
    }
    // Before the first tick, the time as the clock always first showed it.
    At(UtcAt(2009, 10, 14, 9, 4, 5));
    lines_.setDisplayMode(DisplayMode::Utc);
    // Unlike a tick for the same instant, the start time has no leading zero on the hour: "
    // 9:04:05 " here against " 09:04:05 " in the first case.
    lines_.showStartTime();
    EXPECT_EQ(TimeLine().text(), " 9:04:05 ");
}

TEST_F(ClockLinesTest, TheZoneLineShowsItsZoneWithItsAbbreviationAtTheBottom) {
    lines_.setFontSize(20);
    // The window is one pixel larger than the lines each way, so the abbreviation's place is
    // checked against the window's edges rather than the lines' own.
    window_.resize(lines_.size() + QSize(1, 1));
    lines_.showZone(Row(kNorthAmerica, kEastern));
    // At once, before the next tick.
    EXPECT_EQ(ZoneLine().text(), " 11:04:05 ");
    EXPECT_EQ(ZoneLine().toolTip(), " EST    Eastern Standard Time ");
    TickNow();
    ASSERT_FALSE(Abbreviation().isHidden());
    EXPECT_EQ(Abbreviation().text(), " EST ");
    // The abbreviation's bottom edge sits 3 pixels above the window's, and its centre lies within
    // a pixel of the window's centre.
    EXPECT_EQ(Abbreviation().y() + Abbreviation().height() + 3, window_.height());
    EXPECT_NEAR(Abbreviation().x() + Abbreviation().width() / 2.0, window_.width() / 2.0, 1);

    // A row without an abbreviation has no label for it.
    lines_.showZone(Row(16, 0));
    TickNow();
    EXPECT_TRUE(Abbreviation().isHidden());
    lines_.showZone(Row(kNorthAmerica, kEastern));
    TickNow();
    lines_.showZone(std::nullopt);
    EXPECT_TRUE(Abbreviation().isHidden());
    EXPECT_TRUE(ZoneLine().isHidden());
    EXPECT_EQ(ZoneLine().toolTip(), " UTC time ");
}

TEST_F(ClockLinesTest, ANoticeTakesThePlaceOfTheTimeUntilItEnds) {
    lines_.setFontSize(20);
    lines_.setLook(QColor(192, 192, 192), true);
    TickNow();
    const QString before = lines_.appearance();
    lines_.showNotice("Synchronize\nfailed", QColor(200, 0, 0));
    // The tick stops while a notice shows, so no tick overwrites it.
    EXPECT_FALSE(Tick().isActive());
    EXPECT_EQ(TimeLine().text(), "Synchronize\nfailed");
    // The notice is set in 10 points here although the font size is 20, white on the notice's
    // colour.
    EXPECT_EQ(TimeLine().font().pointSizeF(), 10);
    EXPECT_EQ(TimeLine().palette().color(QPalette::Window), QColor(200, 0, 0));
    EXPECT_EQ(TimeLine().palette().color(QPalette::WindowText), QColor(Qt::white));
    EXPECT_NE(lines_.appearance(), before);
    // A choice shown at once waits for the notice to end.
    lines_.showNow();
    EXPECT_EQ(TimeLine().text(), "Synchronize\nfailed");

    // The clock moves while the notice shows; ending it restarts the tick and shows the new time
    // at once, in the padded UTC form, with the 20-point font and the text colour on black again.
    At(UtcAt(2009, 10, 14, 21, 7, 8));
    lines_.endNotice();
    EXPECT_TRUE(Tick().isActive());
    EXPECT_EQ(TimeLine().text(), " 21:07:08 ");
    EXPECT_EQ(TimeLine().font().pointSizeF(), 20);
    EXPECT_EQ(TimeLine().palette().color(QPalette::Window), QColor(Qt::black));
    EXPECT_EQ(TimeLine().palette().color(QPalette::WindowText), QColor(192, 192, 192));
}

// What a see-through window keeps of them is made again only when what they
// show has changed; rendered, they draw their text where they stand.
TEST_F(ClockLinesTest, WhatTheyShowChangesOnlyWithTheirTexts) {
    lines_.setFontSize(20);
    window_.resize(lines_.size());
    window_.show();
    lines_.setLook(Qt::yellow, false);
    lines_.showZone(Row(0, 0));
    TickNow();
    // Ticking again at the same instant leaves the appearance as it was; one second later it
    // differs.
    const QString shown = lines_.appearance();
    TickNow();
    EXPECT_EQ(lines_.appearance(), shown);
    At(UtcAt(2009, 10, 14, 15, 4, 6));
    TickNow();
    EXPECT_NE(lines_.appearance(), shown);

    // Rendering onto black makes every non-black pixel something the lines drew.
    QImage image(window_.size(), QImage::Format_RGB32);
    image.fill(Qt::black);
    QPainter painter(&image);
    lines_.render(painter);
    painter.end();
    int textPixels = 0;
    int outside = 0;
    // QRect's | yields the smallest rectangle holding all three labels, so this checks that
    // nothing is drawn outside their joint bounds, not inside each label.
    const QRect lines = TimeLine().geometry() | ZoneLine().geometry() | Abbreviation().geometry();
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if (image.pixelColor(x, y) == QColor(Qt::black)) continue;
            (lines.contains(x, y) ? textPixels : outside) += 1;
        }
    }
    EXPECT_GT(textPixels, 50);
    EXPECT_EQ(outside, 0);
}

// The zone line tells its row's change ahead to whoever lists that row; a
// row no longer shown hears that there is nothing to tell.
TEST_F(ClockLinesTest, TheZoneLineTellsItsRowsChangeAhead) {
    At(UtcAt(2026, 10, 24, 12, 0, 0), {});
    lines_.showStartTime();
    std::vector<std::pair<const Zone*, QString>> told;
    QObject::connect(&lines_, &ClockLines::zoneChangeTold,
                     [&](const Zone& row, const QString& text) { told.emplace_back(&row, text); });
    lines_.setFontSize(20);
    lines_.translate(QLocale(QLocale::English));
    const std::optional<ShownZone> paris = Row(kEurope, kCentralEurope);
    // A catalogue row must have a row entry, since the told signal identifies the zone by it.
    ASSERT_TRUE(paris && paris->row());
    lines_.showZone(paris);
    TickNow();
    ASSERT_EQ(told.size(), 1u);
    // The row is told by its address, so the listener compares pointers, not names.
    EXPECT_EQ(told[0].first, paris->row());
    EXPECT_EQ(told[0].second, "Summer time ends Sun 25 Oct 2026, 03:00 → 02:00 (−1 h)");
    EXPECT_TRUE(ZoneLine().toolTip().endsWith(told[0].second));
    EXPECT_FALSE(Child<QLabel>(window_, "zoneLineChangeMarker").isHidden());

    // Tokyo has no change to tell.
    lines_.showZone(Row(kJapan, 0));
    TickNow();
    ASSERT_EQ(told.size(), 2u);
    // Leaving Paris tells its row an empty text so whoever listed the change can drop it; Tokyo
    // itself tells nothing.
    EXPECT_EQ(told[1].first, paris->row());
    EXPECT_EQ(told[1].second, "");
    EXPECT_TRUE(Child<QLabel>(window_, "zoneLineChangeMarker").isHidden());
}

TEST_F(ClockLinesTest, PressesOnTheLinesAreToldAndGoNoFurther) {
    ASSERT_TRUE(places_.pin(*PlaceId::zone("Asia/Tokyo")));
    lines_.setFontSize(20);
    lines_.showZone(Row(0, 0));
    QWidget& placeLine = Child<QWidget>(window_, "placeLine");
    QSignalSpy pressed(&lines_, &ClockLines::pressed);
    struct Case {
        QWidget* line;
        QEvent::Type type;
        Qt::MouseButton button;
        bool told;
    };
    const Case cases[] = {
        {&TimeLine(), QEvent::MouseButtonPress, Qt::LeftButton, true},
        {&ZoneLine(), QEvent::MouseButtonPress, Qt::RightButton, true},
        {&placeLine, QEvent::MouseButtonPress, Qt::MiddleButton, true},
        // A press soon after another arrives as a double click.
        {&TimeLine(), QEvent::MouseButtonDblClick, Qt::RightButton, true},
        {&TimeLine(), QEvent::MouseButtonPress, Qt::BackButton, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line->objectName().toStdString() + " " + std::to_string(c.button));
        pressed.clear();
        // Press at (2, 2) in the line's own coordinates, with the matching global position.
        QMouseEvent press(c.type, QPointF(2, 2), c.line->mapToGlobal(QPointF(2, 2)), c.button, c.button,
                          Qt::NoModifier);
        // Handled: nothing beneath sees it.
        EXPECT_TRUE(QCoreApplication::sendEvent(c.line, &press));
        // The back button is still swallowed but not told; the other buttons, double clicks
        // included, are told once each.
        ASSERT_EQ(pressed.count(), c.told ? 1 : 0);
        if (!c.told) continue;
        EXPECT_EQ(pressed.at(0).at(0).value<QWidget*>(), c.line);
        EXPECT_EQ(pressed.at(0).at(1).value<Qt::MouseButton>(), c.button);
        // The third argument is true only for presses on the zone line.
        EXPECT_EQ(pressed.at(0).at(2).toBool(), c.line == &ZoneLine());
    }
}

TEST_F(ClockLinesTest, ThePlaceLinesFollowTheirModel) {
    At(UtcAt(2009, 10, 14, 12, 0, 0));
    lines_.showStartTime();
    lines_.setFontSize(20);
    const QSize alone = lines_.size();
    QSignalSpy sized(&lines_, &ClockLines::sizeChanged);
    // Texts of the visible place lines, in the order the window lists its children.
    const auto texts = [this] {
        std::vector<std::string> shown;
        for (const QObject* line : window_.findChildren<QWidget*>("placeLine")) {
            if (!static_cast<const QWidget*>(line)->isHidden()) {
                shown.push_back(static_cast<const PlaceLine*>(line)->text().toStdString());
            }
        }
        return shown;
    };
    // At 12:00 UTC, Kolkata at +5:30 reads 17:30:00, and catalogue row 1:1, Afghanistan at +4:30,
    // reads 16:30:00 under its abbreviation.
    ASSERT_TRUE(places_.pin(*PlaceId::zone("Asia/Kolkata")));
    ASSERT_TRUE(places_.pin(*PlaceId::fromText(u"row:1:1")));
    EXPECT_EQ(sized.count(), 2);
    EXPECT_EQ(texts(), (std::vector<std::string>{"Kolkata 17:30:00", "AFT 16:30:00"}));
    // Two lines were added, so half the growth is one place line's height.
    const int lineHeight = (lines_.size().height() - alone.height()) / 2;
    EXPECT_GT(lineHeight, 0);
    // The zone's abbreviation keeps a band of its own under the places.
    lines_.showZone(Row(0, 0));
    EXPECT_GT(lines_.size().height(), alone.height() + 3 * lineHeight);

    // Hiding a place drops its line though it stays pinned; unpinning the other and hiding the
    // zone bring the size back to the lone time line.
    ASSERT_TRUE(places_.setHidden(*PlaceId::zone("Asia/Kolkata"), true));
    EXPECT_EQ(texts(), std::vector<std::string>{"AFT 16:30:00"});
    ASSERT_TRUE(places_.unpin(*PlaceId::fromText(u"row:1:1")));
    lines_.showZone(std::nullopt);
    EXPECT_EQ(texts(), std::vector<std::string>{});
    EXPECT_EQ(lines_.size(), alone);
}

}  // namespace
}  // namespace horvane
