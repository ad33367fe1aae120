// SPDX-License-Identifier: GPL-3.0-or-later
// The statistics: the search alone, and a whole first opening of the panel offscreen (search,
// fifteen grids filled, panel painted).
#include <QApplication>
#include <QDir>
#include <QPixmap>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

#include "app/main_window.h"
#include "bench/bench_window.h"
#include "chart/chart_panel.h"
#include "model/clock.h"
#include "panels/today_panel.h"
#include "statistics/search.h"
#include "statistics/statistics_panel.h"

using namespace ondulis;
using namespace ondulis::bench;

namespace {

void BM_SearchDays(benchmark::State& state) {
    const bool worst = state.range(0) != 0;
    const bool fromToday = state.range(1) != 0;
    const std::optional<DateTime> from =
        fromToday ? std::optional<DateTime>(fromCivil(2013, 3, 5, 14, 0)) : std::nullopt;
    std::size_t dates = 0;
    for (auto _ : state) {
        StatisticsLists lists = searchDays({1980, 6, 15}, worst, from);
        benchmark::DoNotOptimize(lists);
        dates = 0;
        for (const auto& l : lists.dates)
            dates += l.size();
    }
    state.counters["dates"] = static_cast<double>(dates);
}
BENCHMARK(BM_SearchDays)
    ->ArgNames({"worst", "fromToday"})
    ->Args({0, 0})
    ->Args({1, 0})
    ->Args({0, 1})
    ->Unit(benchmark::kMicrosecond);

// A window past its start-up, with person 1's birthday typed in and nothing computed yet.
struct Window : BenchWindow {
    Window() : BenchWindow(fromCivil(2013, 3, 5, 14, 0), false, false) {
        control<Label>(*w, ids::banner::caption)->hide();
        control<Shape>(*w, ids::banner::frame)->hide();
        closeWindow();
    }
    // As at the end of a fade-out with nothing to open next; results to be computed again.
    void closeWindow() {
        w->finishFadeOut();
        if (StatisticsPanel* statistics = w->panels().built<StatisticsPanel>())
            statistics->invalidate();
        QCoreApplication::processEvents();
    }
};

void BM_FirstOpening(benchmark::State& state) {
    Window win;
    for (auto _ : state) {
        trigger(*win.w, ids::tray::statisticsItem);
        // The paints the run left pending.
        QCoreApplication::processEvents();
        state.PauseTiming();
        if (control<StringGrid>(*win.w, ids::statistics::emotionalDays)->rowCount() != 1567)
            state.SkipWithError("grids not filled");
        win.closeWindow();
        state.ResumeTiming();
    }
}

// The very first opening of a run: the panel is built then, and its building counts.
void BM_FirstOpeningBuildingThePanel(benchmark::State& state) {
    for (auto _ : state) {
        state.PauseTiming();
        auto win = std::make_unique<Window>();
        state.ResumeTiming();
        trigger(*win->w, ids::tray::statisticsItem);
        QCoreApplication::processEvents();
        state.PauseTiming();
        if (control<StringGrid>(*win->w, ids::statistics::emotionalDays)->rowCount() != 1567)
            state.SkipWithError("grids not filled");
        win.reset();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_FirstOpeningBuildingThePanel)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FirstOpening)->Unit(benchmark::kMillisecond);

// A change of option with the panel open: the run and its repaints only.
void BM_Recompute(benchmark::State& state) {
    Window win;
    trigger(*win.w, ids::tray::statisticsItem);
    for (auto _ : state) {
        control<QCheckBox>(*win.w, ids::statistics::worstDaysBox)->toggle();
        QCoreApplication::processEvents();
    }
}
BENCHMARK(BM_Recompute)->Unit(benchmark::kMillisecond);

// Painting alone: the whole panel with its fifteen grids, and one grid's cells.
void BM_PaintPanel(benchmark::State& state) {
    Window win;
    trigger(*win.w, ids::tray::statisticsItem);
    QPixmap target(control<Panel>(*win.w, ids::statistics::panel)->size());
    for (auto _ : state)
        control<Panel>(*win.w, ids::statistics::panel)->render(&target);
}
BENCHMARK(BM_PaintPanel)->Unit(benchmark::kMillisecond);

void BM_RenderGridCells(benchmark::State& state) {
    Window win;
    trigger(*win.w, ids::tray::statisticsItem);
    for (auto _ : state)
        benchmark::DoNotOptimize(
            control<StringGrid>(*win.w, ids::statistics::allCyclesDays)->renderCells());
}
BENCHMARK(BM_RenderGridCells)->Unit(benchmark::kMicrosecond);

void BM_FiveBands(benchmark::State& state) {
    QImage image(692, 464, QImage::Format_RGB32);
    for (auto _ : state)
        paintFiveBands(image, 692, 464);
}
BENCHMARK(BM_FiveBands)->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char** argv) {
    return ondulis::bench::runWindowBenchmarks(argc, argv);
}
