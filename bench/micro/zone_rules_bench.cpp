// The daylight-saving rules and the date text adaptation they rely on, in a
// month-first and a day-first short date format, and an offset from the
// system's time-zone database.
#include <benchmark/benchmark.h>

#include <chrono>

#include "zones/classic/conv_date.h"
#include "zones/classic/date_time.h"
#include "zones/classic/dst_rules.h"
#include "zones/classic/short_date_format.h"
#include "zones/system_zones.h"
#include "zones/zone_catalogue.h"

namespace horvane::bench {
namespace {

// Month first leaves the anchor texts as written; day first and year first
// make ConvDate reorder them.
constexpr const char* kPatterns[] = {"M/d/yyyy", "dd.MM.yy", "yyyy-MM-dd"};

using Rule = bool (*)(DateTime, const ShortDateFormat&);

// One rule call, on each day of 2009 in turn, so both seasons are asked.
void BM_DstRule(benchmark::State& state, Rule rule) {
    const ShortDateFormat fmt(kPatterns[state.range(0)]);
    const DateTime newYear = MakeDateTime(2009, 1, 1, 12, 0, 0);
    long long day = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(rule(AddDays(newYear, day), fmt));
        day = (day + 1) % 365;
    }
    state.SetLabel(kPatterns[state.range(0)]);
}
BENCHMARK_CAPTURE(BM_DstRule, IsDST_EU, IsDST_EU)->DenseRange(0, 1)->ArgName("format");
BENCHMARK_CAPTURE(BM_DstRule, IsDST_US, IsDST_US)->DenseRange(0, 1)->ArgName("format");
BENCHMARK_CAPTURE(BM_DstRule, IsDST_AU, IsDST_AU)->DenseRange(0, 1)->ArgName("format");
BENCHMARK_CAPTURE(BM_DstRule, IsDST_NZ, IsDST_NZ)->DenseRange(0, 1)->ArgName("format");
BENCHMARK_CAPTURE(BM_DstRule, IsDST_CL, IsDST_CL)->DenseRange(0, 1)->ArgName("format");
BENCHMARK_CAPTURE(BM_DstRule, IsDST_BR, IsDST_BR)->DenseRange(0, 1)->ArgName("format");
BENCHMARK_CAPTURE(BM_DstRule, IsDST_EG, IsDST_EG)->DenseRange(0, 1)->ArgName("format");
BENCHMARK_CAPTURE(BM_DstRule, IsDST_NAM, IsDST_NAM)->DenseRange(0, 1)->ArgName("format");

// One anchor text adapted to the user's format, the sample rendered each time
// as the rules do it.
void BM_ConvDate(benchmark::State& state) {
    const ShortDateFormat fmt(kPatterns[state.range(0)]);
    for (auto _ : state) benchmark::DoNotOptimize(ConvDate("3/31/2009", fmt));
    state.SetLabel(kPatterns[state.range(0)]);
}
BENCHMARK(BM_ConvDate)->DenseRange(0, 2)->ArgName("format");

// One offset from the time-zone database, every second of a day in turn.
// Argument: kept (1 the zone made once and kept, as the window does; 0 a new
// QTimeZone for every answer, which the window avoids).
void BM_DatabaseOffset(benchmark::State& state) {
    const Zone& newYork = ZoneRegions()[15].zones[2];
    const auto kept = DatabaseZone(newYork, ZoneRules::System);
    if (!kept) {
        state.SkipWithError("the time-zone database does not know America/New_York");
        return;
    }
    const std::chrono::sys_seconds start{std::chrono::sys_days{std::chrono::year{2026} / 3 / 8}};
    long long second = 0;
    for (auto _ : state) {
        const std::chrono::sys_seconds utc = start + std::chrono::seconds{second};
        if (state.range(0) == 1) {
            benchmark::DoNotOptimize(OffsetMinutesAt(*kept, utc));
        } else {
            benchmark::DoNotOptimize(
                OffsetMinutesAt(*DatabaseZone(newYork, ZoneRules::System), utc));
        }
        second = (second + 1) % 86400;
    }
}
BENCHMARK(BM_DatabaseOffset)->DenseRange(0, 1)->ArgName("kept");

}  // namespace
}  // namespace horvane::bench
