// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The power of one phase of a cycle, from the sine. The program reads the four cycles' phases
// from a table the build computes with this (make_phase_powers.cpp): no sine runs at run time,
// and libm's sine code and tables (a quarter MiB resident once touched) stay out of the idle
// program.
#include <cmath>
#include <cstdint>
#include <numbers>

namespace ondulis {

// Power 0..100 of phase r (-period < r < period; a negative phase counts backwards).
inline int phasePower(std::int64_t r, int period) {
    const double v =
        (std::sin(2.0 * std::numbers::pi * static_cast<double>(r) / period) + 1.0) * 50.0;
    return static_cast<int>(std::nearbyint(v)); // default rounding mode: half to even
}

} // namespace ondulis
