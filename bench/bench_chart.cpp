// SPDX-License-Identifier: GPL-3.0-or-later
// The chart: the picture alone (at device pixel ratio 1 and 2), the whole chart drawing in an open
// chart window (new bitmap, event pass, labels), and one animation tick (event pass with the copy
// to the screen, step, drawing). Each run moves the reference day, as the animation does.
#include <QApplication>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

#include "app/main_window.h"
#include "bench/bench_window.h"
#include "chart/chart_drawing.h"
#include "chart/chart_panel.h"
#include "model/clock.h"
#include "panels/today_panel.h"
#include "statistics/statistics_panel.h"
#include "toolkit/colors.h"
#include "toolkit/paint.h"

using namespace ondulis;
using namespace ondulis::bench;

namespace {

const DateTime kNow = fromCivil(2013, 3, 5, 14, 0);
const DateTime kBirthday1 = fromCivil(1980, 6, 15);
const DateTime kBirthday2 = fromCivil(1975, 6, 2);

// At device pixel ratio 1 and 2 (a scaled screen's bitmap holds four times the pixels).
void BM_ChartPicture(benchmark::State& state) {
    const bool compare = state.range(0) != 0;
    const qreal ratio = qreal(state.range(1));
    DateTime reference = kNow;
    for (auto _ : state) {
        QImage image = canvasImage(chart::kWidth, chart::kHeight, ratio, QImage::Format_RGB32);
        chart::paintAxes(image, reference, chart::kOffset, false);
        chart::paintCurves(image, reference, kBirthday1, colors::Person1, chart::kOffset);
        if (compare)
            chart::paintCurves(image, reference, kBirthday2, colors::Person2, chart::kOffset);
        benchmark::DoNotOptimize(image.constBits());
        reference += 1;
    }
}
BENCHMARK(BM_ChartPicture)
    ->ArgNames({"compare", "ratio"})
    ->ArgsProduct({{0, 1}, {1, 2}})
    ->Unit(benchmark::kMicrosecond);

// The chart opened from the tray menu, shown (offscreen), its fade-in finished.
struct ChartWindow : BenchWindow {
    explicit ChartWindow(bool compare) : BenchWindow(kNow, true, compare) {
        trigger(*w, ids::tray::chartItem);
        control<Timer>(*w, ids::window::fadeTimer)->setEnabled(false);
        w->fade().setAlphaBlendValue(255);
        QCoreApplication::processEvents();
    }
};

void BM_DrawChart(benchmark::State& state) {
    ChartWindow chart(state.range(0) != 0);
    for (auto _ : state) {
        chart.w->state().chartDay += 1;
        chart.w->panels().chart().drawChart();
    }
}
BENCHMARK(BM_DrawChart)->ArgName("compare")->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

void BM_AnimationTick(benchmark::State& state) {
    ChartWindow chart(state.range(0) != 0);
    press(*chart.w, ids::chart::animateForwardButton);
    for (auto _ : state) {
        // The tick switches its timer off before its event pass, so only these ticks run.
        fire(*chart.w, ids::chart::animationTimer);
    }
    press(*chart.w, ids::chart::stopAnimationButton);
}
BENCHMARK(BM_AnimationTick)->ArgName("compare")->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char** argv) {
    return ondulis::bench::runWindowBenchmarks(argc, argv);
}
