// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Compatibility of two persons: how closely their cycles run in step. It depends on the two
// birthdays only, not on the day.
#include <array>
#include <cstdint>

#include "model/datetime.h"

namespace ondulis {

// 0..100 for two birthdays daysApart days apart (either sign): with m the distance of the two
// phases, min(d mod P, P - d mod P), round(100 * (1 - 2m / P)), an exact half to the even
// neighbour. 100 in step, 0 half a period apart.
int compatibility(std::int64_t daysApart, int period);

struct Compatibility {
    std::int64_t daysApart = 0; // second birthday's day number minus the first's
    std::array<int, 4> cycle{}; // in cycle order
    int overall = 0;            // the mean of the four, rounded as above
};

Compatibility compatibilityOf(DateTime birthday1, DateTime birthday2);

} // namespace ondulis
