// The place search: building its index (once, when the search opens) and
// one query as the user types it, for each kind of query.
#include <benchmark/benchmark.h>

#include <QLocale>
#include <chrono>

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

// Queries: a city typed with accents, a country, an abbreviation, an offset,
// a single letter (many matches), and one that matches nothing.
constexpr const char16_t* kQueries[] = {u"São Paulo", u"germany", u"PST", u"+5:45", u"a", u"xyzzy"};

void BM_PlaceSearchFind(benchmark::State& state) {
    static const PlaceSearch search(QLocale(QLocale::English, QLocale::UnitedStates), kAround);
    const QString query = QString::fromUtf16(kQueries[state.range(0)]);
    for (auto _ : state) benchmark::DoNotOptimize(search.find(query, kAround));
    state.SetLabel(query.toStdString());
}
BENCHMARK(BM_PlaceSearchFind)->DenseRange(0, 5)->ArgName("query")->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace horvane::bench
