// The clock window's two hot paths on the offscreen platform: the display
// tick (every second) and the zone menu refresh (every 2 s while a region's
// submenu is open).
#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QEvent>
#include <QMetaMethod>
#include <QTimer>
#include <QWidget>

#include "bench/micro/loaded_clock_window.h"
#include "places/pinned_places_model.h"
#include "platform/second_aligned_timer.h"

namespace horvane::bench {
namespace {

// Counts the paint events that a window and its child widgets receive.
class PaintCounter : public QObject {
  public:
    explicit PaintCounter(QWidget* window) {
        window->installEventFilter(this);
        for (QWidget* child : window->findChildren<QWidget*>()) child->installEventFilter(this);
    }
    long paints = 0;

  protected:
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::Paint) ++paints;
        return false;
    }
};

// North America, row 2: Eastern Standard Time, abbreviation EST.
constexpr int kNorthAmerica = 15;
constexpr int kEasternRow = 2;
constexpr int kRussia = 18;

// A zone chosen as the user chooses it: its region opens, the zone is clicked.
void ChooseZone(const ClockWindow& clockWindow, int region, int row) {
    const RegionMenu& regionMenu = clockWindow.menu().regions.at(static_cast<std::size_t>(region));
    emit regionMenu.menu->aboutToShow();
    regionMenu.zones.at(static_cast<std::size_t>(row))->trigger();
}

// The window's display tick, as its timer runs it each second.
SecondAlignedTimer& DisplayTick(const ClockWindow& clockWindow) {
    return *clockWindow.findChild<SecondAlignedTimer*>("displayTick");
}

// Zone offsets from the time-zone database (0) or the built-in rules (1).
const char* ZoneRulesArg(const benchmark::State& state, int index) {
    return state.range(index) == 1 ? "classic" : "system";
}

// One display tick. Arguments: zone (0 one line, 1 a zone on the second line),
// next_second (0 the same second as the tick before, 1 the next second, so
// the captions change), classic (see ZoneRulesArg).
void BM_DisplayTick(benchmark::State& state) {
    LoadedClockWindow window(ZoneRulesArg(state, 2));
    ClockWindow& clockWindow = window.clockWindow();
    if (state.range(0) == 1) ChooseZone(clockWindow, kNorthAmerica, kEasternRow);
    SecondAlignedTimer& tick = DisplayTick(clockWindow);
    const bool nextSecond = state.range(1) == 1;
    emit tick.timeout();
    for (auto _ : state) {
        if (nextSecond) window.clock().addSecond();
        emit tick.timeout();
    }
}
BENCHMARK(BM_DisplayTick)
    ->ArgsProduct({{0, 1}, {0, 1}, {0, 1}})
    ->ArgNames({"zone", "next_second", "classic"});

// A tick of a new second with that many places pinned under the clock
// (0 or 8): each place line is one more label set, its text and its
// accessible name; its zone is asked again only at its next offset change.
void BM_DisplayTickWithPlaces(benchmark::State& state) {
    LoadedClockWindow window;
    ClockWindow& clockWindow = window.clockWindow();
    const char* const zones[] = {"Asia/Kolkata",     "America/New_York", "Europe/Paris",
                                 "Asia/Tokyo",       "Australia/Sydney", "America/Sao_Paulo",
                                 "Africa/Cairo",     "Pacific/Auckland"};
    for (int i = 0; i < state.range(0); ++i) {
        clockWindow.pinnedPlaces().pin(*PlaceId::zone(zones[i]));
    }
    SecondAlignedTimer& tick = DisplayTick(clockWindow);
    emit tick.timeout();
    for (auto _ : state) {
        window.clock().addSecond();
        emit tick.timeout();
    }
}
BENCHMARK(BM_DisplayTickWithPlaces)->Arg(0)->Arg(8)->ArgName("places");

// One displayTick tick followed by the repaint it asks for, as the event loop
// would deliver it. Arguments as for BM_DisplayTick. The paints counter tells
// how many widgets a tick repaints: none is right when nothing changed.
void BM_DisplayTickAndRepaint(benchmark::State& state) {
    LoadedClockWindow window;
    ClockWindow& clockWindow = window.clockWindow();
    if (state.range(0) == 1) ChooseZone(clockWindow, kNorthAmerica, kEasternRow);
    SecondAlignedTimer& tick = DisplayTick(clockWindow);
    const bool nextSecond = state.range(1) == 1;
    // Delivers the window's first expose; an unexposed window paints nothing.
    QCoreApplication::processEvents();
    emit tick.timeout();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::UpdateRequest);
    PaintCounter counter(&clockWindow);
    for (auto _ : state) {
        if (nextSecond) window.clock().addSecond();
        emit tick.timeout();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::UpdateRequest);
    }
    state.counters["paints"] =
        benchmark::Counter(static_cast<double>(counter.paints), benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_DisplayTickAndRepaint)
    ->ArgsProduct({{0, 1}, {0, 1}})
    ->ArgNames({"zone", "next_second"});

// One zoneMenuRefresh refresh of the largest region: Russia, ten zone captions.
// Argument: classic (see ZoneRulesArg).
void BM_ZoneMenuRefreshRussia(benchmark::State& state) {
    LoadedClockWindow window(ZoneRulesArg(state, 0));
    ClockWindow& clockWindow = window.clockWindow();
    emit clockWindow.menu().regions.at(kRussia).menu->aboutToShow();
    // What the refresh timer runs when it fires; a QTimer's timeout is emitted
    // by the timer alone, so the signal is invoked through its meta-method.
    QTimer* refresh = clockWindow.findChild<QTimer*>("zoneMenuRefresh");
    const QMetaMethod timeout = QMetaMethod::fromSignal(&QTimer::timeout);
    for (auto _ : state) timeout.invoke(refresh, Qt::DirectConnection);
}
BENCHMARK(BM_ZoneMenuRefreshRussia)->DenseRange(0, 1)->ArgName("classic");

}  // namespace
}  // namespace horvane::bench
