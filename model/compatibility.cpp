// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/compatibility.h"

#include "model/cycles.h"

namespace ondulis {

namespace {

// numerator / denominator for a numerator >= 0, an exact half to the even neighbour; whole
// numbers only, so no floating-point half can slip to either side.
std::int64_t roundedQuotient(std::int64_t numerator, std::int64_t denominator) {
    const std::int64_t q = numerator / denominator;
    const std::int64_t twiceRest = 2 * (numerator % denominator);
    if (twiceRest > denominator || (twiceRest == denominator && q % 2 == 1)) return q + 1;
    return q;
}

} // namespace

int compatibility(std::int64_t daysApart, int period) {
    const std::int64_t r = ((daysApart % period) + period) % period;
    const std::int64_t m = r < period - r ? r : period - r;
    return static_cast<int>(roundedQuotient(100 * (period - 2 * m), period));
}

Compatibility compatibilityOf(DateTime birthday1, DateTime birthday2) {
    Compatibility c;
    c.daysApart = dayNumber(birthday2) - dayNumber(birthday1);
    std::int64_t sum = 0;
    for (std::size_t i = 0; i < kCycles.size(); ++i) {
        c.cycle[i] = compatibility(c.daysApart, kCycles[i].period);
        sum += c.cycle[i];
    }
    c.overall = static_cast<int>(roundedQuotient(sum, static_cast<std::int64_t>(kCycles.size())));
    return c;
}

} // namespace ondulis
