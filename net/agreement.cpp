/*
 * Combines readings of one kind into one. Each reading is projected to a common steady moment, and
 * the projected times are sorted. The largest window of readings within the tolerance must be a
 * strict majority. Its median becomes the result, carrying the worst precision and round trip of
 * that group.
 */
#include "net/agreement.h"

#include <algorithm>

namespace horvane {

using namespace std::chrono;

std::optional<TimeReading> AgreedReading(const std::vector<TimeReading>& readings,
                                         microseconds tolerance) {
    if (readings.empty()) return std::nullopt;
    // Every reading's true time at one common moment, the latest of them.
    TimeReading::Steady common = readings.front().at;
    for (const TimeReading& r : readings) common = std::max(common, r.at);
    std::vector<std::size_t> order(readings.size());
    for (std::size_t i = 0; i < order.size(); ++i) order[i] = i;
    auto timeOf = [&](std::size_t i) { return readings[i].trueTimeAt(common); };
    std::sort(order.begin(), order.end(),
              [&](std::size_t a, std::size_t b) { return timeOf(a) < timeOf(b); });

    // The largest run of sorted readings spanning at most the tolerance; of
    // equal runs, the tightest.
    std::size_t bestFirst = 0;
    std::size_t bestSize = 0;
    microseconds bestSpan{0};
    // A sliding window whose end never moves back: times 0, 0.4, 0.9 and 3 s with a 1 s tolerance
    // give a run of three from the first.
    for (std::size_t first = 0, last = 0; first < order.size(); ++first) {
        last = std::max(last, first);
        while (last + 1 < order.size() &&
               timeOf(order[last + 1]) - timeOf(order[first]) <= tolerance) {
            ++last;
        }
        const std::size_t size = last - first + 1;
        const microseconds span = timeOf(order[last]) - timeOf(order[first]);
        if (size > bestSize || (size == bestSize && span < bestSpan)) {
            bestFirst = first;
            bestSize = size;
            bestSpan = span;
        }
    }
    // Three of five pass (6 > 5); two of four fail (4 <= 4), so an even split yields nothing.
    if (bestSize * 2 <= readings.size()) return std::nullopt;

    // For an even group the time is halfway between the two middle times; for an odd one both
    // indices name the same reading.
    const std::size_t lowMiddle = bestFirst + (bestSize - 1) / 2;
    const std::size_t highMiddle = bestFirst + bestSize / 2;
    TimeReading agreed = readings[order[lowMiddle]];
    agreed.at = common;
    agreed.trueTime =
        timeOf(order[lowMiddle]) + (timeOf(order[highMiddle]) - timeOf(order[lowMiddle])) / 2;
    // Restarted from zero so the copied member's count is not added twice; the loop sums the whole
    // group's counts, and the result is authenticated only if every member is.
    agreed.agreeing = 0;
    for (std::size_t k = bestFirst; k < bestFirst + bestSize; ++k) {
        const TimeReading& r = readings[order[k]];
        agreed.precision = std::max(agreed.precision, r.precision);
        agreed.roundTrip = std::max(agreed.roundTrip, r.roundTrip);
        agreed.authenticated = agreed.authenticated && r.authenticated;
        agreed.agreeing += r.agreeing;
    }
    return agreed;
}

}  // namespace horvane
