// Cutting the UTC time of day out of the public time page.
#include <benchmark/benchmark.h>

#include <string>

#include "net/time_page.h"

namespace horvane::bench {
namespace {

// The page as the time server sends it: the UTC line is the first "<BR>".
const std::string kTimePage =
    "<html>\n<body>\n<TITLE>What time is it?</TITLE>\n"
    "<H2> US Naval Observatory Master Clock Time</H2> <H3><PRE>\n"
    "<BR>Oct. 14, 15:04:05 UTC\t\tUniversal Time\n"
    "<BR>Oct. 14, 11:04:05 AM EDT\t\tEastern Time\n"
    "<BR>Oct. 14, 10:04:05 AM CDT\t\tCentral Time\n"
    "<BR>Oct. 14, 09:04:05 AM MDT\t\tMountain Time\n"
    "<BR>Oct. 14, 08:04:05 AM PDT\t\tPacific Time\n"
    "<BR>Oct. 14, 07:04:05 AM AKDT\t\tAlaska Time\n"
    "<BR>Oct. 14, 05:04:05 AM HAST\t\tHawaii-Aleutian Time\n"
    "</PRE></H3><P><A HREF=\"http://www.usno.navy.mil\"> US Naval Observatory</A>\n"
    "</body></html>\n";

void BM_ReadUtcTimeOfDay(benchmark::State& state, const std::string& page) {
    for (auto _ : state) benchmark::DoNotOptimize(ReadUtcTimeOfDay(page));
    state.SetBytesProcessed(state.iterations() * static_cast<long long>(page.size()));
}
BENCHMARK_CAPTURE(BM_ReadUtcTimeOfDay, time_page, kTimePage);
// A wrong page of 64 KiB without the marker: the whole page is searched.
BENCHMARK_CAPTURE(BM_ReadUtcTimeOfDay, page_without_marker, std::string(64 * 1024, 'x'));

}  // namespace
}  // namespace horvane::bench
