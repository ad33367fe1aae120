// SPDX-License-Identifier: GPL-3.0-or-later
// Today's power panel: its five-band background alone, and the whole show routine offscreen
// (bitmap, background, bars, labels, layout and the paint it leaves pending).
#include <QApplication>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

#include "app/main_window.h"
#include "bench/bench_window.h"
#include "chart/chart_panel.h"
#include "model/clock.h"
#include "panels/today_panel.h"
#include "statistics/statistics_panel.h"
#include "toolkit/paint.h"

using namespace ondulis;
using namespace ondulis::bench;

namespace {

void BM_FiveBandsToday(benchmark::State& state) {
    QImage image(655, 284, QImage::Format_RGB32);
    for (auto _ : state) {
        paintFiveBands(image, image.width(), image.height());
        benchmark::DoNotOptimize(image.constBits());
    }
}
BENCHMARK(BM_FiveBandsToday)->Unit(benchmark::kMicrosecond);

// A window past its start-up with today's powers computed, for one person or two.
struct TodayWindow : BenchWindow {
    explicit TodayWindow(bool compare) : BenchWindow(fromCivil(2013, 3, 5, 14, 0), true, compare) {
        w->state().powersDay = fromCivil(2013, 3, 5, 14, 0);
        w->shell().computePowers();
        w->finishFadeOut();
    }
};

void BM_ShowTodaysPower(benchmark::State& state) {
    TodayWindow today(state.range(0) != 0);
    if (!today.w->state().reportComputed) state.SkipWithError("today's powers not computed");
    for (auto _ : state) {
        press(*today.w, ids::window::todayOpener);
        // The paints the show routine left pending, as the event loop would run them.
        QCoreApplication::processEvents();
        state.PauseTiming();
        control<Timer>(*today.w, ids::window::fadeTimer)->setEnabled(false);
        today.w->finishFadeOut();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_ShowTodaysPower)->ArgName("compare")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) {
    return ondulis::bench::runWindowBenchmarks(argc, argv);
}
