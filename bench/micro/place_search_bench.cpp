// The place search: building its index (once, when the search opens) and
// one query as the user types it, for each kind of query; a place's name in a
// language; and the sun at a place.
#include <benchmark/benchmark.h>

#include <QLocale>
#include <chrono>

#include "zones/geo/sun.h"
#include "zones/geo/world_cities.h"
#include "zones/place_name.h"
#include "zones/place_search.h"

namespace horvane::bench {
namespace {

using namespace std::chrono;

const UtcInstant kAround = sys_days{2026y / March / 1} + 12h;

void BM_PlaceSearchIndex(benchmark::State& state) {
    for (auto _ : state) {
        const PlaceSearch search(QLocale(QLocale::German, QLocale::Germany), kAround);
        benchmark::DoNotOptimize(&search);
    }
}
BENCHMARK(BM_PlaceSearchIndex)->Unit(benchmark::kMillisecond);

// Walking the world cities' data, which the index does once (the first walk
// in a process also brings the library's data in).
void BM_WorldCitiesWalk(benchmark::State& state) {
    for (auto _ : state) {
        std::size_t count = 0;
        ForEachWorldCity([&](const WorldCity&) { ++count; });
        benchmark::DoNotOptimize(count);
    }
}
BENCHMARK(BM_WorldCitiesWalk)->Unit(benchmark::kMillisecond);

// Queries: a city typed with accents, a country, an abbreviation, an offset,
// a single letter (many matches), one that matches nothing, a city of the
// world cities' data in English and in its own language, and the start of a
// name many cities share.
constexpr const char16_t* kQueries[] = {u"São Paulo", u"germany", u"PST",     u"+5:45", u"a",
                                        u"xyzzy",     u"Munich",  u"München", u"lon"};

void BM_PlaceSearchFind(benchmark::State& state) {
    static const PlaceSearch search(QLocale(QLocale::English, QLocale::UnitedStates), kAround);
    const QString query = QString::fromUtf16(kQueries[state.range(0)]);
    for (auto _ : state) benchmark::DoNotOptimize(search.find(query, kAround));
    state.SetLabel(query.toStdString());
}
BENCHMARK(BM_PlaceSearchFind)->DenseRange(0, 8)->ArgName("query")->Unit(benchmark::kMicrosecond);

// A pinned place's name as its line is made: a city by its id, a zone's city.
void BM_PlaceName(benchmark::State& state) {
    const PlaceId place =
        state.range(0) == 0
            ? *PlaceId::fromText(u"city:2867714:Europe/Berlin:48.1374:11.5755:Munich")
            : *PlaceId::zone("Europe/Brussels");
    const QLocale german(QLocale::German, QLocale::Germany);
    for (auto _ : state) benchmark::DoNotOptimize(PlaceName(place, german));
    state.SetLabel(place.text().toStdString());
}
BENCHMARK(BM_PlaceName)->DenseRange(0, 1)->ArgName("place")->Unit(benchmark::kMicrosecond);

// The sun: a day's sunrise and sunset, and whether it is up at an instant.
constexpr GeoPosition kTromso{69.6492, 18.9553};

void BM_SunDay(benchmark::State& state) {
    for (auto _ : state) benchmark::DoNotOptimize(SunDayAround(kTromso, kAround));
}
BENCHMARK(BM_SunDay)->Unit(benchmark::kNanosecond);

void BM_SunUp(benchmark::State& state) {
    for (auto _ : state) benchmark::DoNotOptimize(IsSunUp(kTromso, kAround));
}
BENCHMARK(BM_SunUp)->Unit(benchmark::kNanosecond);

}  // namespace
}  // namespace horvane::bench
