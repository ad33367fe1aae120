// SPDX-License-Identifier: GPL-3.0-or-later
// The window's timed effects against their nominal rates, with the real window, its timers and
// the event loop on the display that is set (footprint.sh runs it on Xvfb with trayer): the
// fade in and out (seventeen ticks of 30 ms) and the chart animation (one day per 30 ms tick).
// Prints "name value" lines; with PROBE_TICKS set, the fade-in's tick lengths too (stderr).
#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QTemporaryDir>
#include <QTimer>
#include <algorithm>
#include <cstdio>
#include <functional>
#include <vector>

#include "app/main_window.h"
#include "bench/controls.h"

using namespace ondulis;
using namespace ondulis::bench;

namespace {

constexpr double kTickMs = 30.0;
constexpr int kFadeTicks = 17;

// Runs the event loop until the condition holds (checked every millisecond, so no timer of the
// window is held back) or the limit passes.
bool runUntil(const std::function<bool()>& done, int limitMs) {
    QEventLoop loop;
    QElapsedTimer since;
    since.start();
    QTimer poll;
    poll.setTimerType(Qt::PreciseTimer);
    QObject::connect(&poll, &QTimer::timeout, [&] {
        if (done() || since.elapsed() > limitMs) loop.quit();
    });
    poll.start(1);
    if (!done()) loop.exec();
    return done();
}

double median(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    return v.empty() ? 0.0 : v[v.size() / 2];
}

// Notes when the window is first painted at alpha 0: the moment a fade-out has reached its end,
// before the end-of-fade work (its 10 ms pause, hiding) runs.
class AlphaZeroWatch : public QObject {
public:
    AlphaZeroWatch(MainWindow& w, const QElapsedTimer& clock) : w_(w), clock_(clock) {
        w.installEventFilter(this);
    }
    qint64 at = -1;

protected:
    bool eventFilter(QObject*, QEvent* e) override {
        if (e->type() == QEvent::Paint && at < 0 && w_.fade().alphaBlendValue() == 0)
            at = clock_.nsecsElapsed();
        return false;
    }

private:
    MainWindow& w_;
    const QElapsedTimer& clock_;
};

void print(const char* name, double value) {
    std::printf("%s %.3f\n", name, value);
}

} // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QApplication::setQuitOnLastWindowClosed(false);
    QTemporaryDir folder;
    const QString pictures = QCoreApplication::applicationDirPath() + QStringLiteral("/icobio");
    QDir().mkpath(folder.path() + QStringLiteral("/icobio"));
    for (const QString& f : QDir(pictures).entryList(QDir::Files))
        QFile::copy(pictures + '/' + f, folder.path() + QStringLiteral("/icobio/") + f);
    QFile settings(folder.path() + QStringLiteral("/ondulis.ini"));
    if (!settings.open(QIODevice::WriteOnly)) return 1;
    settings.write("Ann;1980;06;15;Bob\"1975;06;02;1;0;1\n");
    settings.close();
    setProgramFolderOverride(folder.path());

    MainWindow w;
    // The real start-up: banner, settings, tray, fade-out.
    if (!runUntil(
            [&] {
                return control<Timer>(w, ids::banner::dayCheckTimer)->enabled() && !w.isVisible();
            },
            15000)) {
        std::fprintf(stderr, "the start-up did not end\n");
        return 1;
    }

    QElapsedTimer clock;
    clock.start();
    std::vector<qint64> ticks; // end of each fade tick, in ns
    QObject::connect(control<Timer>(w, ids::window::fadeTimer), &Timer::timeout,
                     [&] { ticks.push_back(clock.nsecsElapsed()); });

    std::vector<double> fadeIn, fadeOut, hidden, ticksIn, ticksOut;
    for (int round = 0; round < 5; ++round) {
        press(w, ids::window::todayOpener); // today's power: the window appears at 0 and fades in
        ticks.clear();
        qint64 start = clock.nsecsElapsed();
        if (!runUntil(
                [&] {
                    return !control<Timer>(w, ids::window::fadeTimer)->enabled() &&
                           w.fade().alphaBlendValue() == 255;
                },
                5000))
            return 1;
        fadeIn.push_back((ticks.back() - start) / 1e6);
        if (qEnvironmentVariableIsSet("PROBE_TICKS")) {
            qint64 prev = start;
            for (qint64 t : ticks) {
                std::fprintf(stderr, "%.2f ", (t - prev) / 1e6);
                prev = t;
            }
            std::fprintf(stderr, "\n");
        }
        ticksIn.push_back(double(ticks.size()));
        AlphaZeroWatch zero(w, clock);
        press(w, ids::today::okButton); // its OK: fade out, then hide
        ticks.clear();
        start = clock.nsecsElapsed();
        if (!runUntil(
                [&] {
                    return !w.isVisible() && !control<Timer>(w, ids::window::fadeTimer)->enabled();
                },
                5000))
            return 1;
        fadeOut.push_back((zero.at - start) / 1e6);
        hidden.push_back((ticks.back() - start) / 1e6);
        ticksOut.push_back(double(ticks.size()));
    }
    const double nominalFade = kFadeTicks * kTickMs;
    print("fade_in_ms", median(fadeIn));
    print("fade_in_ticks", median(ticksIn));
    print("fade_out_ms", median(fadeOut));
    print("fade_out_ticks", median(ticksOut));
    print("fade_out_hidden_ms", median(hidden));
    print("fade_nominal_ms", nominalFade);
    print("fade_in_ratio", median(fadeIn) / nominalFade);
    print("fade_out_ratio", median(fadeOut) / nominalFade);

    // The chart of two persons, its fade-in done, then three seconds of animation forward.
    trigger(w, ids::tray::chartItem);
    if (!runUntil(
            [&] {
                return !control<Timer>(w, ids::window::fadeTimer)->enabled() &&
                       w.fade().alphaBlendValue() == 255;
            },
            5000))
        return 1;
    const DateTime first = w.state().chartDay;
    press(w, ids::chart::animateForwardButton);
    const qint64 start = clock.nsecsElapsed();
    runUntil([] { return false; }, 3000);
    const double seconds = (clock.nsecsElapsed() - start) / 1e9;
    const double days = w.state().chartDay - first;
    press(w, ids::chart::stopAnimationButton);
    const double nominalRate = 1000.0 / kTickMs;
    print("animation_days_per_second", days / seconds);
    print("animation_nominal_days_per_second", nominalRate);
    print("animation_ratio", days / seconds / nominalRate);
    return 0;
}
