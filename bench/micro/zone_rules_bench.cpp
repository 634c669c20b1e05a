// The daylight-saving rules and the date text adaptation they rely on, in a
// month-first and a day-first short date format.
#include <benchmark/benchmark.h>

#include "platform/date_time.h"
#include "platform/short_date_format.h"
#include "zones/conv_date.h"
#include "zones/dst_rules.h"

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

}  // namespace
}  // namespace horvane::bench
