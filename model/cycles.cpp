// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/cycles.h"

#include <algorithm>
#include <cstdint>

#include "model/phase_power.h"

namespace ondulis {

namespace {

constexpr int kLongestPeriod =
    std::max_element(kCycles.begin(), kCycles.end(), [](const Cycle& a, const Cycle& b) {
        return a.period < b.period;
    })->period;

// Each cycle's phase powers, made by the build from phasePower().
constexpr std::uint8_t kPhasePowers[kCycles.size()][2 * kLongestPeriod - 1] = {
#include "model/phase_powers.inc"
};

} // namespace

int power(std::int64_t n, int period) {
    const std::int64_t r = n % period; // truncating: r has the sign of n
    for (std::size_t c = 0; c < kCycles.size(); ++c)
        if (kCycles[c].period == period) return kPhasePowers[c][r + period - 1];
    return phasePower(r, period);
}

int powerOn(DateTime birthday, DateTime day, int period) {
    return power(dayNumber(day) - dayNumber(birthday), period);
}

int level(int power) {
    // Exact halves (5, 15, ..., 95) go to the even neighbour.
    const int q = power / 10;
    const int rest = power % 10;
    if (rest > 5 || (rest == 5 && q % 2 == 1)) return q + 1;
    return q;
}

Powers powersOn(DateTime birthday, DateTime day) {
    Powers p;
    for (std::size_t i = 0; i < kCycles.size(); ++i)
        p.value[i] = powerOn(birthday, day, kCycles[i].period);
    return p;
}

} // namespace ondulis
