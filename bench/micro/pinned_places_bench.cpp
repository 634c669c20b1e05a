// Reading the pinned places from the settings: the lists the clock writes,
// and hand-edited ones a megabyte long, which read in milliseconds.
#include <benchmark/benchmark.h>

#include <QStringList>

#include "zones/pinned_places.h"

namespace horvane::bench {
namespace {

// About a megabyte of comma-separated ids made by `id` from a count.
template <typename MakeId>
QString Megabyte(MakeId id) {
    QStringList ids;
    qsizetype size = 0;
    for (int i = 0; size < 1'000'000; ++i) {
        ids << id(i);
        size += ids.back().size() + 1;
    }
    return ids.join(u',');
}

struct Lists {
    const char* label;
    QString pinned;
    QString hidden;
};

const Lists& ListsOf(int kind) {
    static const Lists lists[] = {
        {"as the clock writes them",
         "Asia/Kolkata,row:4:2,Europe/Paris,America/New_York,Asia/Tokyo,row:1:1,Africa/Cairo,"
         "Australia/Sydney",
         "row:4:2,Asia/Tokyo,row:1:1,Africa/Cairo"},
        {"a megabyte of other ids hidden", "Asia/Tokyo,Europe/Paris",
         Megabyte([](int i) { return QString("Europe/Place_%1").arg(i); })},
        {"a megabyte of one id pinned",
         "Europe/Atlantis,Mars/Base," + Megabyte([](int) { return QString("Asia/Tokyo"); }), ""},
    };
    return lists[kind];
}

void BM_PinnedPlacesFromSettings(benchmark::State& state) {
    const Lists& lists = ListsOf(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        benchmark::DoNotOptimize(PinnedPlaces::fromSettings(lists.pinned, lists.hidden));
    }
    state.SetLabel(lists.label);
}
BENCHMARK(BM_PinnedPlacesFromSettings)
    ->DenseRange(0, 2)
    ->ArgName("lists")
    ->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace horvane::bench
