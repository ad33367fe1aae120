// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What the window benchmarks share: a window on the offscreen platform in a temporary program
// folder with a fixed clock and the start-up timers off, Ann (1980/6/15) typed in as person 1
// and, when asked, Bob (1975/6/2) as person 2; and their main().
#include <QApplication>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <memory>

#include "app/main_window.h"
#include "app/panel_shelf.h"
#include "app/shell.h"
#include "bench/controls.h"
#include "model/clock.h"

namespace ondulis::bench {

struct BenchWindow {
    QTemporaryDir folder;
    std::unique_ptr<MainWindow> w;
    BenchWindow(DateTime clockAt, bool withPerson2, bool compare) {
        setClock([clockAt] { return clockAt; });
        setProgramFolderOverride(folder.path());
        w = std::make_unique<MainWindow>();
        control<Timer>(*w, ids::banner::settingsLoadTimer)->setEnabled(false);
        control<Timer>(*w, ids::window::fadeTimer)->setEnabled(false);
        w->panels().setup(); // built when first needed; the birthdays are typed into its fields
        control<Edit>(*w, ids::setup::person1Name)->setText(QStringLiteral("Ann"));
        control<Edit>(*w, ids::setup::person1Year)->setText(QStringLiteral("1980"));
        control<Edit>(*w, ids::setup::person1Month)->setText(QStringLiteral("6"));
        control<Edit>(*w, ids::setup::person1Day)->setText(QStringLiteral("15"));
        if (withPerson2) {
            control<Edit>(*w, ids::setup::person2Name)->setText(QStringLiteral("Bob"));
            control<Edit>(*w, ids::setup::person2Year)->setText(QStringLiteral("1975"));
            control<Edit>(*w, ids::setup::person2Month)->setText(QStringLiteral("6"));
            control<Edit>(*w, ids::setup::person2Day)->setText(QStringLiteral("2"));
        }
        control<QCheckBox>(*w, ids::setup::compareBox)->setChecked(compare);
    }
    ~BenchWindow() {
        w.reset();
        resetClock();
        setProgramFolderOverride(QString());
    }
};

inline int runWindowBenchmarks(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}

} // namespace ondulis::bench
