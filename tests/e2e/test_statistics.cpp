// SPDX-License-Identifier: GPL-3.0-or-later
// The statistics on a real display: the first opening computes the lists of the stored
// birthday and the grids show them in their colours.
#include <QtTest>

#include "harness.h"

using namespace ondulis::e2e;

namespace {

struct GridLook {
    const char* name;
    QPoint at;               // in the window
    bool (*rowColour)(QRgb); // the top of a row's gradient, not the money-green ground
};

const GridLook kGrids[] = {
    {"Emotion, red to black", QPoint(123, 29),
     [](QRgb c) { return qRed(c) > 150 && qGreen(c) < 60 && qBlue(c) < 60; }},
    {"All together, aqua to fuchsia", QPoint(519, 282),
     [](QRgb c) { return qRed(c) < 120 && qGreen(c) > 150 && qBlue(c) > 200; }},
};

// The first rows under the title, near their top and left of the centred dates.
bool rowsPainted(const QImage& shot, const GridLook& grid, QString* seen) {
    seen->clear();
    bool all = true;
    for (int row = 1; row <= 4; ++row) {
        const QRgb c = shot.pixel(grid.at + QPoint(4, 20 * row + 4));
        *seen += colourName(c) + QLatin1Char(' ');
        all = all && grid.rowColour(c);
    }
    return all;
}

} // namespace

class StatisticsTest : public QObject {
    Q_OBJECT
private slots:
    void firstOpeningFillsGrids();
};

void StatisticsTest::firstOpeningFillsGrids() {
    Program program(QStringLiteral("Ann;1992;03;17;Other Name\"1900;12;31;0;0;1\n"));
    program.start(QStringLiteral("@2013-03-05 14:00:00"));
    QTRY_COMPARE_WITH_TIMEOUT(trayIcons().size(), 4, 20000);
    QTRY_VERIFY_WITH_TIMEOUT(programWindows().isEmpty(), 10000); // the banner is gone

    QVERIFY(chooseTrayMenuItem(QStringLiteral("Statistic")));
    XWindow panel;
    // The first opening shows the panel at once, fully opaque, while it computes.
    QTRY_VERIFY_WITH_TIMEOUT(shownWindow(QSize(692, 464), &panel), 10000);
    QCOMPARE(panel.geometry.topLeft(), centredOrigin(panel.geometry.size()));
    for (const GridLook& grid : kGrids) {
        QString seen;
        QTRY_VERIFY2_WITH_TIMEOUT(rowsPainted(grab(panel), grid, &seen),
                                  qPrintable(QString::fromLatin1(grid.name) + ": " + seen), 30000);
    }

    const QStringList warnings = program.unexpectedWarnings();
    QVERIFY2(warnings.isEmpty(), qPrintable(warnings.join('\n')));
}

QTEST_MAIN(StatisticsTest)
#include "test_statistics.moc"
