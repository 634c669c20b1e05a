// The pinned places' lines under the clock, their menu and a place as the
// displayed time.
#include <gtest/gtest.h>

#include <QAccessible>
#include <QBitmap>
#include <QMenu>
#include <QPaintEvent>
#include <QBackingStore>
#include <QCoreApplication>
#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "clock_window/place_line.h"
#include "places/pinned_places_model.h"
#include "tests/clock_window/support/clock_window_fixture.h"
#include "tests/clock_window/support/stored_settings.h"

namespace horvane {
namespace {

using test_support::ClockWindowTest;
using test_support::ExpectedLayoutForScreen;
using test_support::LocalAt;
using test_support::LocalOf;
using test_support::PlaceLinesOf;
using test_support::Tick;
using test_support::UtcAt;

// What a screen reader reads for a line.
std::string AccessibleName(QWidget& line) {
    // Reads the Name text that the widget's accessible interface hands to a screen reader.
    return QAccessible::queryAccessibleInterface(&line)->text(QAccessible::Name).toStdString();
}

// The texts come in the order PlaceLinesOf returns the lines, which the tests take as top to
// bottom.
std::vector<std::string> Texts(const ClockWindow& w) {
    std::vector<std::string> texts;
    for (const PlaceLine* line : PlaceLinesOf(w)) texts.push_back(line->text().toStdString());
    return texts;
}

// The action `name` of the k-th place's submenu in "My places".
QAction& PlaceAction(const ClockWindow& w, int place, const char* name) {
    // The k-th place counts every pinned place, hidden ones included: in the show/hide test place
    // 1 is the hidden New York.
    QMenu* item = w.menu().myPlaces->findChild<QMenu*>(QStringLiteral("place%1").arg(place));
    // EXPECT rather than ASSERT, because gtest's ASSERT macros only compile in functions that
    // return void.
    EXPECT_NE(item, nullptr);
    QAction* action = item->findChild<QAction*>(name);
    EXPECT_NE(action, nullptr);
    return *action;
}

class PlaceLinesTest : public ClockWindowTest {
  protected:
    // Both keys are written each time, so a case never keeps the Hidden list of an earlier one.
    void Pin(const QString& pinned, const QString& hidden = {}) {
        Store("Places", "Pinned", pinned);
        Store("Places", "Hidden", hidden);
    }
    // "(absent)" lets a check tell a key that was never written apart from one stored empty.
    QString Stored(const char* section, const char* key) const {
        return store_->value(section, key, QStringLiteral("(absent)"));
    }
    // Sets the test clock to a UTC instant and the PC's local time at pcOffset from it; for
    // example, 04:30 UTC on the 15th with minutes{-300} gives 23:30 on the 14th.
    void At(std::chrono::sys_seconds utc, std::chrono::minutes pcOffset = {}) {
        clock.Set(utc, LocalOf(utc, pcOffset));
    }
};

// At 12:00 UTC Kolkata (+5:30) reads 17:30:00 and Paris 14:00:00, while the hidden New York gets
// no line.
TEST_F(PlaceLinesTest, EachShownPlaceIsALineUnderTheClockInTheStoredOrder) {
    const auto e = ExpectedLayoutForScreen();
    At(UtcAt(2009, 10, 14, 12, 0, 0));
    Pin("Asia/Kolkata,America/New_York,Europe/Paris", "America/New_York");
    ClockWindow& w = Load();
    // The line texts are compared only after a Tick, which brings them to the time set by At.
    Tick(w);
    EXPECT_EQ(Texts(w), (std::vector<std::string>{"Kolkata 17:30:00", "Paris 14:00:00"}));
    const std::vector<PlaceLine*> lines = PlaceLinesOf(w);
    ASSERT_EQ(lines.size(), 2u);
    const QLabel& timeLine = test_support::TimeLine(w);
    EXPECT_EQ(lines[0]->y(), timeLine.y() + timeLine.height());
    EXPECT_EQ(lines[1]->y(), lines[0]->y() + lines[0]->height());
    // The frame goes round the lines: the window grew by them alone.
    EXPECT_EQ(w.layoutSize().height(), e.OneLineHeight() + 2 * lines[0]->height());
    EXPECT_LE(lines[1]->y() + lines[1]->height() + e.frameWidth, w.layoutSize().height());
    for (const PlaceLine* line : lines) {
        EXPECT_LE(line->x() + line->width(), w.layoutSize().width() - e.frameWidth);
    }
    // A screen reader reads the place and its time.
    EXPECT_EQ(AccessibleName(*lines[0]), "Kolkata 17:30:00");
}

// 12:00:00 UTC is 21:00:00 in Tokyo; one second and one Tick later the name read out has to say
// 21:00:01.
TEST_F(PlaceLinesTest, AScreenReaderReadsEachSecondsTime) {
    At(UtcAt(2009, 10, 14, 12, 0, 0));
    Pin("Asia/Tokyo");
    ClockWindow& w = Load();
    Tick(w);
    const std::vector<PlaceLine*> lines = PlaceLinesOf(w);
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(AccessibleName(*lines[0]), "Tokyo 21:00:00");
    At(UtcAt(2009, 10, 14, 12, 0, 1));
    Tick(w);
    EXPECT_EQ(AccessibleName(*lines[0]), "Tokyo 21:00:01");
}

// Records the region of each paint event a widget receives.
class PaintedRegions : public QObject {
  public:
    explicit PaintedRegions(QWidget& widget) { widget.installEventFilter(this); }
    std::vector<QRegion> regions;

  protected:
    // Returning false lets each paint reach the widget, so recording it does not change what gets
    // drawn.
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::Paint) regions.push_back(static_cast<QPaintEvent*>(event)->region());
        return false;
    }
};

// What the screen shows of `line`: its part of the window's backing store as
// the repaints since the window was shown have left it.
QImage OnScreen(ClockWindow& w, const QWidget& line) {
    // Pending update requests are delivered first, so the backing store already holds every
    // repaint that was queued.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::UpdateRequest);
    QPaintDevice* device = w.backingStore()->paintDevice();
    EXPECT_EQ(device->devType(), QInternal::Image);
    const auto& image = *static_cast<QImage*>(device);
    const qreal ratio = image.devicePixelRatio();
    // The line's geometry is in logical pixels and the image is in device pixels; at a ratio of 2,
    // both the position and the size are doubled.
    const QRect area(line.pos() * ratio, line.size() * ratio);
    // Both images are converted to RGB32, so the comparison depends only on the pixels and not on
    // their formats.
    return image.copy(area).convertToFormat(QImage::Format_RGB32);
}

// The same part drawn whole, as a first paint draws it.
QImage DrawnWhole(ClockWindow& w, const QWidget& line) {
    // grab draws the area afresh, giving the reference that a partial repaint has to match.
    return w.grab(line.geometry()).toImage().convertToFormat(QImage::Format_RGB32);
}

TEST_F(PlaceLinesTest, ANewSecondRepaintsOnlyTheCharactersThatChanged) {
    using std::chrono::seconds;
    // 23:59:57 UTC is 05:29:57 on the next day in Kolkata, so the steps cross UTC's midnight after
    // three seconds.
    const std::chrono::sys_seconds start = UtcAt(2009, 10, 14, 23, 59, 57);
    At(start);
    Pin("Asia/Kolkata,America/New_York");
    ClockWindow& w = Load();
    // Events are processed so that the window's first show and paint are done before anything is
    // measured.
    QCoreApplication::processEvents();
    Tick(w);
    const std::vector<PlaceLine*> lines = PlaceLinesOf(w);
    ASSERT_EQ(lines.size(), 2u);
    // This call flushes the repaints left from the load and the first Tick, so the recorder made
    // in each step sees only that step's paints.
    OnScreen(w, *lines[0]);
    // Each step's texts, and whether the whole line is repainted: only when
    // a character's cell moves, as a day mark comes or goes or the hour
    // loses a digit.
    struct Step {
        const char* what;
        std::chrono::sys_seconds utc;
        DisplayMode mode;
        const char* kolkata;
        const char* newYork;
        bool whole;
    };
    const Step steps[] = {
        {"a second", start + seconds{1}, DisplayMode::Utc, "Kolkata 05:29:58 +1", "New York 19:59:58", false},
        {"the minute", start + seconds{2}, DisplayMode::Utc, "Kolkata 05:29:59 +1", "New York 19:59:59", false},
        {"UTC's midnight", start + seconds{3}, DisplayMode::Utc, "Kolkata 05:30:00", "New York 20:00:00 \u22121",
         true},
        {"12-hour style", start + seconds{4}, DisplayMode::Local12Hour, "Kolkata 5:30:01", "New York 8:00:01 \u22121",
         true},
        {"a second later", start + seconds{5}, DisplayMode::Local12Hour, "Kolkata 5:30:02", "New York 8:00:02 \u22121",
         false},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.what);
        // A new recorder in each step holds only that step's paints, and it stops recording when
        // it is destroyed at the end of the step.
        PaintedRegions painted(*lines[0]);
        At(step.utc);
        // The mode changes only where a step asks for it, so steps that keep the mode add no
        // repaint from a mode change.
        if (w.settings().displayMode != step.mode) test_support::SetDisplayMode(w, step.mode);
        Tick(w);
        EXPECT_EQ(Texts(w), (std::vector<std::string>{step.kolkata, step.newYork}));
        for (const PlaceLine* line : lines) {
            // After partial repaints, the screen must show exactly what a full draw shows, leaving
            // no stale pixels from the old text.
            EXPECT_EQ(OnScreen(w, *line), DrawnWhole(w, *line)) << line->text().toStdString();
        }
        ASSERT_FALSE(painted.regions.empty());
        // The last paint is the one for this step's Tick.
        const QRect repainted = painted.regions.back().boundingRect();
        if (step.whole) {
            EXPECT_EQ(repainted, lines[0]->rect());
        } else {
            // The name is not repainted, nor the hours.
            EXPECT_GT(repainted.left(), lines[0]->width() / 2);
            EXPECT_LT(repainted.width(), lines[0]->width() / 4);
        }
    }
}

// The steps share one window, and the stored keys are read right after each action with no save in
// between.
TEST_F(PlaceLinesTest, ShowingHidingMovingAndRemovingThroughTheMenuAreStoredAtOnce) {
    At(UtcAt(2009, 10, 14, 12, 0, 0));
    Pin("Asia/Kolkata,America/New_York,Europe/Paris", "America/New_York");
    ClockWindow& w = Load();
    const int twoLines = w.height();
    struct Step {
        int place;
        const char* action;
        std::vector<std::string> lines;
        const char* pinned;
        const char* hidden;
    };
    // Showing toggles: on the hidden place 1 it shows New York, and later on place 0 it hides
    // Kolkata. Removing place 1 from Kolkata, Paris, New York leaves the hidden Kolkata and a
    // visible New York.
    const Step steps[] = {
        {1, "showPlace", {"Kolkata 17:30:00", "New York 08:00:00", "Paris 14:00:00"},
         "Asia/Kolkata,America/New_York,Europe/Paris", ""},
        {2, "movePlaceUp", {"Kolkata 17:30:00", "Paris 14:00:00", "New York 08:00:00"},
         "Asia/Kolkata,Europe/Paris,America/New_York", ""},
        {0, "showPlace", {"Paris 14:00:00", "New York 08:00:00"},
         "Asia/Kolkata,Europe/Paris,America/New_York", "Asia/Kolkata"},
        {1, "removePlace", {"New York 08:00:00"}, "Asia/Kolkata,America/New_York", "Asia/Kolkata"},
        {1, "removePlace", {}, "Asia/Kolkata", "Asia/Kolkata"},
        {0, "removePlace", {}, "", ""},
    };
    for (const Step& step : steps) {
        PlaceAction(w, step.place, step.action).trigger();
        EXPECT_EQ(Texts(w), step.lines) << step.action;
        EXPECT_EQ(Stored("Places", "Pinned").toStdString(), step.pinned) << step.action;
        EXPECT_EQ(Stored("Places", "Hidden").toStdString(), step.hidden) << step.action;
        // Only the first step brings a third line, so only then must the window be taller than
        // with two lines.
        if (step.action == std::string("showPlace") && step.place == 1) {
            EXPECT_GT(w.height(), twoLines);
        }
    }
    // Nothing pinned any more: the clock is as it was without places.
    EXPECT_EQ(w.layoutSize().height(), ExpectedLayoutForScreen().OneLineHeight());
}

TEST_F(PlaceLinesTest, DayMarksCountFromTheTimeLinesDate) {
    using std::chrono::hours;
    using std::chrono::minutes;
    struct Case {
        const char* what;
        std::chrono::sys_seconds utc;
        minutes pcOffset;
        DisplayMode mode;
        const char* place;
        const char* line;
    };
    const Case cases[] = {
        {"past midnight east", UtcAt(2009, 10, 14, 20, 0, 0), {}, DisplayMode::Utc, "Asia/Kolkata",
         "Kolkata 01:30:00 +1"},
        {"before midnight west", UtcAt(2009, 10, 14, 3, 0, 0), {}, DisplayMode::Utc,
         "America/Los_Angeles", "Los Angeles 20:00:00 \u22121"},
        {"same day", UtcAt(2009, 10, 14, 20, 0, 0), {}, DisplayMode::Utc, "America/Los_Angeles",
         "Los Angeles 13:00:00"},
        {"the date line, east", UtcAt(2009, 10, 14, 12, 0, 0), {}, DisplayMode::Utc,
         "Pacific/Kiritimati", "Kiritimati 02:00:00 +1"},
        {"the date line, west", UtcAt(2009, 10, 14, 12, 0, 0), {}, DisplayMode::Utc,
         "Pacific/Pago_Pago", "Pago Pago 01:00:00"},
        // The time line shows the PC's 23:30 on the 14th; London is on the 15th.
        {"local time line", UtcAt(2009, 10, 15, 4, 30, 0), minutes{-300}, DisplayMode::Local24Hour,
         "Europe/London", "London 05:30:00 +1"},
        {"same instant, UTC line", UtcAt(2009, 10, 15, 4, 30, 0), minutes{-300}, DisplayMode::Utc,
         "Europe/London", "London 05:30:00"},
        {"12-hour style", UtcAt(2009, 10, 14, 20, 0, 0), {}, DisplayMode::Local12Hour,
         "Asia/Kolkata", "Kolkata 1:30:00 +1"},
    };
    // Each case loads a fresh window. In the UTC case, London's 05:30 falls on the 15th, the same
    // date as the time line's 04:30 UTC, so it gets no mark, while the PC's 23:30 on the 14th
    // makes it +1.
    for (const Case& c : cases) {
        At(c.utc, c.pcOffset);
        Pin(c.place);
        ClockWindow& w = Load();
        test_support::SetDisplayMode(w, c.mode);
        Tick(w);
        EXPECT_EQ(Texts(w), std::vector<std::string>{c.line}) << c.what;
    }
}

TEST_F(PlaceLinesTest, SummerTimeEndsAtItsSecondWhileShown) {
    // Berlin leaves summer time at 01:00:00 UTC on 25 October 2009; the
    // catalogue's Eastern row (North America, row 3 from 1) at 06:00:00 UTC
    // on 1 November.
    struct Case {
        const char* place;
        std::chrono::sys_seconds lastSummerSecond;
        const char* before;
        const char* after;
    };
    const Case cases[] = {
        {"Europe/Berlin", UtcAt(2009, 10, 25, 0, 59, 59), "Berlin 02:59:59", "Berlin 02:00:00"},
        {"row:16:3", UtcAt(2009, 11, 1, 5, 59, 59), "EST 01:59:59", "EST 01:00:00"},
    };
    // Berlin's last summer second, 00:59:59 UTC, reads 02:59:59; one second later, 01:00:00 UTC
    // reads 02:00:00, so the clock steps back within a single Tick.
    for (const Case& c : cases) {
        At(c.lastSummerSecond);
        Pin(c.place);
        ClockWindow& w = Load();
        Tick(w);
        EXPECT_EQ(Texts(w), std::vector<std::string>{c.before}) << c.place;
        At(c.lastSummerSecond + std::chrono::seconds{1});
        Tick(w);
        EXPECT_EQ(Texts(w), std::vector<std::string>{c.after}) << c.place;
    }
}

TEST_F(PlaceLinesTest, AnUnknownPlaceIsShownAsUnknown) {
    // The unknown id keeps its line, which a screen reader reads starting with the raw id, and the
    // known place after it is still shown by its name.
    Pin("Mars/Olympus_Mons,Asia/Kolkata");
    ClockWindow& w = Load();
    Tick(w);
    const std::vector<PlaceLine*> lines = PlaceLinesOf(w);
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_TRUE(AccessibleName(*lines[0]).starts_with("Mars/Olympus_Mons")) << AccessibleName(*lines[0]);
    EXPECT_TRUE(lines[1]->text().startsWith("Kolkata "));
    // It cannot be the displayed time.
    EXPECT_FALSE(PlaceAction(w, 0, "usePlace").isEnabled());
}

TEST_F(PlaceLinesTest, BadSettingsShowAtMostEightPlacesAndLeaveTheFileAsWritten) {
    // Five thousand entries of repeats, an empty id, a malformed id and an overlong id come before
    // seven valid zones, and the last of those is then moved to position 7.
    QStringList ids;
    for (int i = 0; i < 1000; ++i) ids << QStringLiteral("Asia/Kolkata") << QString() << "not a place!"
                                       << QString(10000, u'A') << "Europe/Paris";
    const QStringList zones = {"America/New_York", "Europe/London", "Asia/Tokyo", "Australia/Sydney",
                               "America/Sao_Paulo", "Africa/Cairo", "Asia/Dubai"};
    ids += zones;
    ids.move(ids.size() - 1, 7);
    Pin(ids.join(','), QString(10000, u','));
    // The store is flushed so that the file on disk holds these values before its bytes are taken.
    ASSERT_TRUE(store_->flush());
    const QByteArray written = test_support::BytesOnDisk(SettingsFile());
    ASSERT_FALSE(written.isEmpty());

    ClockWindow& w = Load();
    Tick(w);
    // Between two and eight lines may show, and the bytes on disk must be the same after the load
    // and a Tick, so loading does not rewrite the file.
    EXPECT_LE(PlaceLinesOf(w).size(), 8u);
    EXPECT_GE(PlaceLinesOf(w).size(), 2u);
    EXPECT_TRUE(test_support::BytesOnDisk(SettingsFile()) == written);
}

TEST_F(PlaceLinesTest, APinnedPlaceAsTheDisplayedTimeIsStoredAndComesBack) {
    At(UtcAt(2009, 10, 14, 12, 0, 0));
    Pin("Europe/Paris,Asia/Kolkata");
    {
        ClockWindow& w = Load();
        // Place 1 is Kolkata, so the zone line shows its 17:30:00, and the choice is stored at
        // once as "place:Asia/Kolkata".
        PlaceAction(w, 1, "usePlace").trigger();
        EXPECT_TRUE(w.showsZone());
        EXPECT_EQ(test_support::ZoneLine(w).text().toStdString(), " 17:30:00 ");
        EXPECT_TRUE(PlaceAction(w, 1, "usePlace").isChecked());
        EXPECT_FALSE(PlaceAction(w, 0, "usePlace").isChecked());
        EXPECT_EQ(Stored("Zones", "Displayed").toStdString(), "place:Asia/Kolkata");
        // The scope ends after saving, and the second Load has to bring the place back from the
        // store alone.
        w.saveOnClose();
    }
    ClockWindow& again = Load();
    EXPECT_TRUE(again.showsZone());
    EXPECT_EQ(test_support::ZoneLine(again).text().toStdString(), " 17:30:00 ");
    // Removing the displayed place falls back to UTC.
    PlaceAction(again, 1, "removePlace").trigger();
    EXPECT_FALSE(again.showsZone());
    EXPECT_EQ(again.settings().displayMode, DisplayMode::Utc);
    EXPECT_EQ(Stored("Zones", "Displayed").toStdString(), "");
}

// Only removing the displayed place itself may change the displayed zone:
// whatever shows on the zone line (a place written in the file by hand and
// never pinned, a pinned place, a row of the zone menu) stays there, and
// stays stored, through every other change of the places.
TEST_F(PlaceLinesTest, OtherChangesOfThePlacesKeepTheDisplayedZone) {
    struct Case {
        const char* displayed;
        const char* zoneLine;
    };
    // Lima is shown although it is never pinned (07:00 at 12:00 UTC). Kolkata is pinned but is
    // never the place removed: after moving Dublin up, place 0 is Dublin.
    const Case cases[] = {
        {"place:America/Lima", " 07:00:00 "},
        {"place:Asia/Kolkata", " 17:30:00 "},
        {"row:1:1", " 16:30:00 "},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.displayed);
        At(UtcAt(2009, 10, 14, 12, 0, 0));
        Pin("Asia/Tokyo,Europe/Dublin,Asia/Kolkata");
        Store("Zones", "Displayed", c.displayed);
        ClockWindow& w = Load();
        ASSERT_TRUE(w.showsZone());
        // The first change pins Zurich through the model directly, not through the menu; the
        // others go through the place submenus.
        const std::function<void()> changes[] = {
            [&] { ASSERT_TRUE(w.pinnedPlaces().pin(*PlaceId::zone("Europe/Zurich"))); },
            [&] { PlaceAction(w, 1, "showPlace").trigger(); },
            [&] { PlaceAction(w, 1, "movePlaceUp").trigger(); },
            [&] { PlaceAction(w, 0, "removePlace").trigger(); },
        };
        for (const auto& change : changes) {
            change();
            Tick(w);
            EXPECT_TRUE(w.showsZone());
            EXPECT_EQ(test_support::ZoneLine(w).text().toStdString(), c.zoneLine);
            EXPECT_EQ(Stored("Zones", "Displayed").toStdString(), c.displayed);
        }
        // Saving on close must not replace the displayed value either.
        w.saveOnClose();
        EXPECT_EQ(Stored("Zones", "Displayed").toStdString(), c.displayed);
    }
}

TEST_F(PlaceLinesTest, TheRingsAndTheSeeThroughShapeTakeInThePlaceLines) {
    At(UtcAt(2009, 10, 14, 12, 0, 0));
    Pin("Asia/Kolkata,Europe/Paris,America/New_York");
    ClockWindow& w = Load();
    // The wood frame is applied first, so the bottom ring can be checked below the lines.
    test_support::ApplyFrame(w, 0);
    Tick(w);
    const PlaceLine& last = *PlaceLinesOf(w).back();
    // The wood's outermost ring runs below the last line, in its lightest
    // colour (the window shows device pixels).
    const test_support::ExpectedLayout e = ExpectedLayoutForScreen();
    // e.Device turns logical sizes into device pixels, because the grabbed image is in device
    // pixels.
    const int bottom = e.Device(w.layoutSize().height());
    // The frame's band fits wholly between the last line's bottom and the window's bottom edge.
    EXPECT_GE(bottom - e.Device(e.frameWidth), e.Device(last.geometry().bottom()));
    EXPECT_EQ(test_support::PixelAt(w.grab().toImage(), e.Device(w.width()) / 2, bottom - 1),
              test_support::Hex(QColor(240, 189, 138)));
    // The second frame gives the window a mask, which must take in the place lines as well.
    test_support::ApplyFrame(w, 6);
    Tick(w);
    const QRegion shape = w.mask();
    ASSERT_FALSE(shape.isEmpty());
    const QRect lineRect = last.geometry();
    EXPECT_TRUE(shape.intersects(lineRect)) << "the text of the last place stays";
    int holes = 0;
    // Walking the middle row of the last line counts points outside the mask; there must be some
    // between its letters, and the mask still has to meet the line.
    for (int x = lineRect.left(); x <= lineRect.right(); ++x) {
        if (!shape.contains(QPoint(x, lineRect.center().y()))) ++holes;
    }
    EXPECT_GT(holes, 0) << "the pointer passes between its letters";
}

}  // namespace
}  // namespace horvane
