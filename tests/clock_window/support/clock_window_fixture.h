#pragma once
// Builds the clock window with fake surroundings: a clock the test sets, a
// settings store in a temporary folder and recorded message boxes. Also works
// out, from the screen and the font alone, the layout a loaded window must
// have, and finds the window's parts by their object names.

#include <gtest/gtest.h>

#include <QAction>
#include <QFont>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QImage>
#include <QLabel>
#include <QPoint>
#include <QScreen>
#include <QString>
#include <QStringList>
#include <QTimer>
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "clock_window/clock_window.h"
#include "clock_window/place_line.h"
#include "platform/settings_store.h"
#include "fake_time_source.h"
#include "platform/second_aligned_timer.h"
#include "tests/clock_window/support/temp_settings_folder.h"

namespace horvane::test_support {

// A label's colours as 0x00BBGGRR and its font size in points.
inline std::uint32_t TextColourOf(const QLabel& label) {
    const QColor c = label.palette().color(QPalette::WindowText);
    return static_cast<std::uint32_t>(c.red()) | (static_cast<std::uint32_t>(c.green()) << 8) |
           (static_cast<std::uint32_t>(c.blue()) << 16);
}
inline std::uint32_t BackgroundColourOf(const QLabel& label) {
    const QColor c = label.palette().color(QPalette::Window);
    return static_cast<std::uint32_t>(c.red()) | (static_cast<std::uint32_t>(c.green()) << 8) |
           (static_cast<std::uint32_t>(c.blue()) << 16);
}
inline double PointSizeOf(const QLabel& label) {
    return label.font().pointSizeF();
}

// 0x00BBGGRR from its components.
constexpr std::uint32_t Bgr(int r, int g, int b) {
    return static_cast<std::uint32_t>(r) | (static_cast<std::uint32_t>(g) << 8) |
           (static_cast<std::uint32_t>(b) << 16);
}

inline std::string Hex(std::uint32_t bgr) {
    char text[16];
    std::snprintf(text, sizeof text, "0x%06X", bgr);
    return text;
}
inline std::string Hex(QColor colour) {
    return Hex(Bgr(colour.red(), colour.green(), colour.blue()));
}

// A pixel of a drawing as 0x00BBGGRR, printed in hex by the callers.
inline std::string PixelAt(const QImage& image, int x, int y) {
    const QColor c = image.pixelColor(x, y);
    return Hex(Bgr(c.red(), c.green(), c.blue()));
}

// The layout the load must produce on the current screen.
struct ExpectedLayout {
    int timeFontSize = 0;
    int labelWidth = 0;  // timeLine, sized once to " 12:34:56 "
    int labelHeight = 0;
    int frameWidth = 0;
    int growth = 0;  // the strip that frame styles 0..5 add at the right and bottom
    double ratio = 1;  // device pixels to a device-independent one: the scale factor

    int Width() const { return 2 * frameWidth + labelWidth; }
    // A length in device pixels, rounded as Qt rounds a window's device size.
    int Device(int length) const { return static_cast<int>(std::lround(length * ratio)); }
    // The device pixel at the middle of pixel `p` of the layout.
    QPoint DeviceCentre(QPoint p) const {
        return QPoint(static_cast<int>(std::floor((p.x() + 0.5) * ratio)),
                      static_cast<int>(std::floor((p.y() + 0.5) * ratio)));
    }
    int OneLineHeight() const { return 2 * frameWidth + labelHeight; }
    int TwoLineHeight() const { return 2 * frameWidth + 2 * labelHeight; }
};

// Rounds half to even, as the window's conversions do.
inline int Nearest(double value) {
    return static_cast<int>(std::nearbyint(value));
}

inline QFont TimeFont(double points) {
    QFont font("Arial");
    font.setBold(true);
    font.setPointSizeF(points);
    return font;
}

inline ExpectedLayout ExpectedLayoutForScreen() {
    const QScreen* screen = QGuiApplication::primaryScreen();
    ExpectedLayout e;
    // 14 points on a screen 6.25 inches high.
    // The screen's height in device pixels: the clock keeps its size in
    // device-independent pixels whatever the scale factor.
    const double deviceHeight = std::round(screen->geometry().height() * screen->devicePixelRatio());
    const float ratio = static_cast<float>(deviceHeight / (screen->logicalDotsPerInchY() * 6.25));
    e.timeFontSize = Nearest(14.0 * std::pow(static_cast<double>(ratio), 1.1));
    const QFontMetrics metrics(TimeFont(e.timeFontSize));
    e.labelWidth = metrics.horizontalAdvance(" 12:34:56 ");
    e.labelHeight = metrics.height();
    e.frameWidth = Nearest(e.labelHeight * 0.3);
    e.growth = Nearest(screen->logicalDotsPerInchX() / 96.0);
    e.ratio = screen->devicePixelRatio();
    return e;
}

// The indices of the checked items of an array.
inline std::vector<int> CheckedItems(const std::vector<QAction*>& items) {
    std::vector<int> checked;
    for (std::size_t i = 0; i < items.size(); ++i) {
        if (items[i]->isChecked()) checked.push_back(static_cast<int>(i));
    }
    return checked;
}

// The child of `window` named `name`; the test stops if it has none.
template <typename T>
T& Child(const QWidget& window, const char* name) {
    T* child = window.findChild<T*>(name);
    if (child == nullptr) {
        ADD_FAILURE() << "no child named " << name;
        std::abort();
    }
    return *child;
}

inline QLabel& TimeLine(const ClockWindow& w) { return Child<QLabel>(w, "timeLine"); }
inline QLabel& ZoneLine(const ClockWindow& w) { return Child<QLabel>(w, "zoneLine"); }
inline QLabel& ZoneAbbreviation(const ClockWindow& w) { return Child<QLabel>(w, "zoneAbbreviation"); }
inline SecondAlignedTimer& DisplayTick(const ClockWindow& w) {
    return Child<SecondAlignedTimer>(w, "displayTick");
}
// The pinned places' lines from top to bottom.
inline std::vector<PlaceLine*> PlaceLinesOf(const ClockWindow& w) {
    const QList<PlaceLine*> found = w.findChildren<PlaceLine*>("placeLine", Qt::FindDirectChildrenOnly);
    std::vector<PlaceLine*> lines(found.begin(), found.end());
    std::sort(lines.begin(), lines.end(), [](PlaceLine* a, PlaceLine* b) { return a->y() < b->y(); });
    return lines;
}
inline QTimer& NoticeTimer(const ClockWindow& w) { return Child<QTimer>(w, "noticeTimer"); }
inline QTimer& ZoneMenuRefresh(const ClockWindow& w) { return Child<QTimer>(w, "zoneMenuRefresh"); }

// Runs what a timer of the window runs when it fires, at once: QTimer's
// timeout is a signal only the timer itself may emit, but the meta-object
// system may invoke it.
inline void Fire(QTimer& timer) {
    QMetaObject::invokeMethod(&timer, "timeout", Qt::DirectConnection);
}

// What the user chooses from the menu.
inline void SetLanguage(ClockWindow& w, int item) { w.menu().languages.at(static_cast<std::size_t>(item))->trigger(); }
inline void ApplyFrame(ClockWindow& w, int item) { w.menu().frames.at(static_cast<std::size_t>(item))->trigger(); }
inline void ApplyTextColour(ClockWindow& w, int item) {
    w.menu().textColours.at(static_cast<std::size_t>(item))->trigger();
}
inline void SetDisplayMode(ClockWindow& w, DisplayMode mode) {
    w.menu().displayModes.at(static_cast<std::size_t>(mode))->trigger();
}
inline void ToggleStartMinimized(ClockWindow& w) { w.menu().startMinimized->trigger(); }
inline void Minimize(ClockWindow& w) { w.menu().minimize->trigger(); }
inline void ShowAbout(ClockWindow& w) { w.menu().about->trigger(); }
// The popup menu is about to open.
inline void PrepareMenu(ClockWindow& w) { emit w.menu().popup->aboutToShow(); }
// A region's submenu opens.
inline void OpenRegion(ClockWindow& w, int region) {
    emit w.menu().regions.at(static_cast<std::size_t>(region)).menu->aboutToShow();
}
// Zone item `row` of region `region`'s submenu is chosen.
inline void PickZone(ClockWindow& w, int region, int row) {
    w.menu().regions.at(static_cast<std::size_t>(region)).zones.at(static_cast<std::size_t>(row))->trigger();
}

// One display tick, as the display's timer runs it.
inline void Tick(ClockWindow& w) { emit DisplayTick(w).timeout(); }

// What a user does to pick a zone: open its region's submenu, click the zone.
inline void ChooseZone(ClockWindow& w, int region, int row) {
    OpenRegion(w, region);
    PickZone(w, region, row);
}

// The zone menu's refresh, as its timer runs it.
inline void RefreshZoneMenu(ClockWindow& w) { Fire(ZoneMenuRefresh(w)); }

// One line (the time) or two (the time and a zone's time), laid out as a
// display mode or a zone choice leaves the window: the display mode chosen
// again, or Afghanistan chosen.
inline void ShowLines(ClockWindow& w, int lines) {
    if (lines == 2) {
        ChooseZone(w, 0, 0);
    } else {
        w.menu().displayModes.at(static_cast<std::size_t>(w.settings().displayMode))->trigger();
    }
}

// The two lines of the notice a time check's result shows.
inline QStringList NoticeLines(ClockWindow& w, bool ok) {
    w.showTimeCheckResult(ok ? TimeCheckResult{TimeCheckOutcome::ClockSet, {}}
                             : TimeCheckResult{TimeCheckOutcome::Failed, "a failure"});
    return TimeLine(w).text().split('\n');
}

// The caption of zone row `row` in region `region`'s submenu.
inline std::string ZoneCaptionOf(const ClockWindow& clockWindow, int region, int row) {
    return clockWindow.menu()
        .regions.at(static_cast<std::size_t>(region))
        .zones.at(static_cast<std::size_t>(row))
        ->text()
        .toStdString();
}

struct ShownMessage {
    QString text;
    QString title;
};

class ClockWindowTest : public ::testing::Test {
  protected:
    void SetUp() override {
        ASSERT_TRUE(settingsFolder_.IsValid());
        store_ = std::make_unique<SettingsStore>("Horvane");
        ASSERT_TRUE(settingsFolder_.Holds(store_->fileName())) << store_->fileName().toStdString();
    }
    void TearDown() override {
        clockWindow_.reset();
        store_.reset();
    }

    // A value the window finds in the store when it loads.
    void Store(const QString& section, const QString& key, const QString& value) {
        store_->setValue(section, key, value);
    }
    QString SettingsFile() const { return store_->fileName(); }

    ClockWindow& Create() {
        ClockWindowServices services;
        services.time = &clock;
        services.settings = store_.get();
        services.showSaveProblem = [this](const QString& text, const QString& title, QWidget*) {
            saveProblems.push_back({text, title});
        };
        // The tests speak English unless a language is stored.
        clockWindow_ = std::make_unique<ClockWindow>(std::move(services),
                                                     LoadClockSettings(*store_, {"en"}));
        return *clockWindow_;
    }

    // Creates the window and runs its load.
    ClockWindow& Load() {
        Create();
        clockWindow_->load();
        return *clockWindow_;
    }

    FakeTimeSource clock;
    std::vector<ShownMessage> saveProblems;

  private:
    // Declared before the store and the window so that it outlives both.
    TempSettingsFolder settingsFolder_;

  protected:
    std::unique_ptr<SettingsStore> store_;
    std::unique_ptr<ClockWindow> clockWindow_;
};

}  // namespace horvane::test_support
