// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/critical.h"

#include "model/cycles.h"

namespace ondulis {

// Folds the distance between two day numbers into one period and flags the cycles that stand at
// its start or just past half way.
bool isCritical(std::int64_t n, int period) {
    // The second modulo lifts a negative remainder: n = -1 with period 23 gives -1, then 22.
    const std::int64_t r = ((n % period) + period) % period;
    return r == 0 || r == (period + 1) / 2;
}

std::array<bool, 4> criticalCyclesOn(DateTime birthday, DateTime day) {
    const std::int64_t n = dayNumber(day) - dayNumber(birthday);
    std::array<bool, 4> critical{};
    for (std::size_t i = 0; i < kCycles.size(); ++i)
        critical[i] = isCritical(n, kCycles[i].period);
    return critical;
}

} // namespace ondulis
