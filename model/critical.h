// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Critical days: a cycle crosses its 50 % line twice a period, and the first day on or past
// each crossing is the one people watch.
#include <array>
#include <cstdint>

#include "model/datetime.h"

namespace ondulis {

// True when day count n (negative before the birthday) is critical for a cycle of period P:
// the phase r, taken in 0..P-1, is 0 or ceil(P/2).
bool isCritical(std::int64_t n, int period);

// The cycles critical on a day, in cycle order; only the day numbers count.
std::array<bool, 4> criticalCyclesOn(DateTime birthday, DateTime day);

} // namespace ondulis
