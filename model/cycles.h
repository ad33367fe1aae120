// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <array>
#include <cstdint>

#include "model/datetime.h"

namespace ondulis {

enum CycleIndex { Emotional = 0, Intellectual = 1, Physical = 2, Intuitive = 3 };

struct Cycle {
    const char* name; // lower case, as in the hints: "emotional"
    int period;       // days
};

// The order used everywhere: computation, icons, hints, bars, legend, lists.
inline constexpr std::array<Cycle, 4> kCycles{{
    {"emotional", 28},
    {"intellectual", 33},
    {"physical", 23},
    {"intuitive", 38},
}};

// Power 0..100 of a cycle of period P after n days (n may be negative: the phase keeps its sign).
int power(std::int64_t n, int period);
// Power of a cycle on a day for a birthday; only the day numbers count.
int powerOn(DateTime birthday, DateTime day, int period);
// Level 0..10 of a power: power / 10 rounded to nearest, ties to even.
int level(int power);

struct Powers {
    std::array<int, 4> value{}; // in cycle order
};
Powers powersOn(DateTime birthday, DateTime day);

} // namespace ondulis
