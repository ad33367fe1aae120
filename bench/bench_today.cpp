// Today's power panel: its five-band background alone, and the whole show routine offscreen
// (bitmap, background, bars, labels, layout and the paint it leaves pending).
#include <QApplication>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

#include "app/tondulism.h"
#include "app/toolkit/paint.h"
#include "model/clock.h"

using namespace ondulis;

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
struct TodayWindow {
    QTemporaryDir folder;
    std::unique_ptr<Tondulism> w;
    explicit TodayWindow(bool compare) {
        setClock([] { return fromCivil(2013, 3, 5, 14, 0); });
        Tondulism::setProgramFolderOverride(folder.path());
        w = std::make_unique<Tondulism>();
        w->Timer1->setEnabled(false);
        w->alpha->setEnabled(false);
        w->Edit1->setText(QStringLiteral("Ann"));
        w->maskEdit3->setText(QStringLiteral("1980"));
        w->maskEdit2->setText(QStringLiteral("6"));
        w->maskEdit1->setText(QStringLiteral("15"));
        w->Edit2->setText(QStringLiteral("Bob"));
        w->maskEdit4->setText(QStringLiteral("1975"));
        w->maskEdit5->setText(QStringLiteral("6"));
        w->maskEdit6->setText(QStringLiteral("2"));
        w->CheckBox1->setChecked(compare);
        w->DATENOW = fromCivil(2013, 3, 5, 14, 0);
        w->BIOICON();
        w->endOfFade();
    }
    ~TodayWindow() {
        w.reset();
        resetClock();
        Tondulism::setProgramFolderOverride(QString());
    }
};

void BM_ShowTodaysPower(benchmark::State& state) {
    TodayWindow today(state.range(0) != 0);
    if (today.w->pbutton1->Tag != 1) state.SkipWithError("today's powers not computed");
    for (auto _ : state) {
        today.w->Button11Click();
        // The paints the show routine left pending, as the event loop would run them.
        QCoreApplication::processEvents();
        state.PauseTiming();
        today.w->alpha->setEnabled(false);
        today.w->endOfFade();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_ShowTodaysPower)->ArgName("compare")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
