// SPDX-License-Identifier: GPL-3.0-or-later
// The pure computations behind the tray: one power, its level, the four powers of a day, and
// the birthday check with the encoding that every computation runs on the typed fields.
#include <benchmark/benchmark.h>
#include <cstdint>

#include "model/cycles.h"
#include "model/datetime.h"
#include "model/validation.h"

using namespace ondulis;

namespace {

void BM_Power(benchmark::State& state) {
    std::int64_t n = 11950;
    for (auto _ : state) {
        benchmark::DoNotOptimize(power(n, 33));
        ++n;
    }
}
BENCHMARK(BM_Power);

void BM_Level(benchmark::State& state) {
    int p = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(level(p));
        p = p == 100 ? 0 : p + 1;
    }
}
BENCHMARK(BM_Level);

// What the computation of today's powers gives for two persons: eight powers and their levels.
void BM_TodaysPowers(benchmark::State& state) {
    const DateTime b1 = encodeDate(1980, 6, 15);
    const DateTime b2 = encodeDate(1975, 6, 2);
    DateTime day = fromCivil(2013, 3, 5, 14, 0);
    for (auto _ : state) {
        const Powers p1 = powersOn(b1, day);
        const Powers p2 = powersOn(b2, day);
        int levels = 0;
        for (int i = 0; i < 4; ++i)
            levels += level(p1.value[i]) + level(p2.value[i]);
        benchmark::DoNotOptimize(levels);
        day += 1;
    }
}
BENCHMARK(BM_TodaysPowers);

void BM_CheckAndEncodeBirthdays(benchmark::State& state) {
    const DateFields p1{"1980", "06", "15"};
    const DateFields p2{"1975", "6", "2"};
    for (auto _ : state) {
        benchmark::DoNotOptimize(validateBirthdays(p1, true, p2));
        benchmark::DoNotOptimize(encodeFields(p1));
        benchmark::DoNotOptimize(encodeFields(p2));
    }
}
BENCHMARK(BM_CheckAndEncodeBirthdays);

} // namespace

BENCHMARK_MAIN();
