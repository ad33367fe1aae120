// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/cycles.h"

#include <cmath>
#include <numbers>

namespace ondulis {

int power(std::int64_t n, int period) {
    const auto r = static_cast<double>(n % period); // truncating: r has the sign of n
    const double v = (std::sin(2.0 * std::numbers::pi * r / period) + 1.0) * 50.0;
    return static_cast<int>(std::nearbyint(v)); // default rounding mode: half to even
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
