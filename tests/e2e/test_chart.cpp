// The chart on a real display: the curves of the stored birthday around today, and "+ 30"
// moving the chart a month on.
#include <QtTest>

#include "harness.h"
#include "model/cycles.h"
#include "model/datetime.h"

using namespace ondulis;
using namespace ondulis::e2e;

namespace {

const QRgb kCurveColours[4] = {qRgb(0xFF, 0, 0), qRgb(0xFF, 0xFF, 0), qRgb(0, 0xFF, 0),
                               qRgb(0xFF, 0, 0xFF)};
const QPoint kChartOrigin(4, 52); // PB1 in the window
const QRect kTitle(0, 2, 812, 22);

// Where the chart puts power v on the reference day, in window coordinates.
QPoint onReferenceDay(int v) {
    return kChartOrigin + QPoint(405, 305 - 3 * v);
}

bool isCurveColour(QRgb c) {
    for (QRgb curve : kCurveColours)
        if ((c & 0xFFFFFF) == (curve & 0xFFFFFF)) return true;
    return false;
}

} // namespace

class ChartTest : public QObject {
    Q_OBJECT
private slots:
    void chartShowsCurvesAndSteps();
};

void ChartTest::chartShowsCurvesAndSteps() {
    // Born on the faked day: all four cycles start at 50 % and meet on the reference day.
    Program program(QStringLiteral("Ann;2013;03;05;Other Name\"1900;12;31;0;0;1\n"));
    program.start(QStringLiteral("@2013-03-05 14:00:00"));
    QTRY_COMPARE_WITH_TIMEOUT(trayIcons().size(), 4, 20000);
    QTRY_VERIFY_WITH_TIMEOUT(programWindows().isEmpty(), 10000); // the banner is gone

    QVERIFY(chooseTrayMenuItem(QStringLiteral("Graphic")));
    XWindow chart;
    QTRY_VERIFY_WITH_TIMEOUT(mappedWindow(QSize(812, 430), &chart), 10000);
    QCOMPARE(chart.geometry.topLeft(), centredOrigin(chart.geometry.size()));
    const QPoint meeting = onReferenceDay(50);
    QTRY_VERIFY2_WITH_TIMEOUT(isCurveColour(grab(chart).pixel(meeting)),
                              qPrintable(colourName(grab(chart).pixel(meeting))), 5000);
    const QImage title = grab(chart).copy(kTitle);

    click(chart.geometry.x() + 316 + 35 / 2, chart.geometry.y() + 395 + 24 / 2); // "+ 30"
    QTRY_VERIFY_WITH_TIMEOUT(grab(chart).copy(kTitle) != title, 5000);
    // A month on, each curve crosses the reference day at its own power.
    const Powers p = powersOn(encodeDate(2013, 3, 5), encodeDate(2013, 4, 4));
    const QImage moved = grab(chart);
    QVERIFY2(!isCurveColour(moved.pixel(meeting)), qPrintable(colourName(moved.pixel(meeting))));
    for (int c = 0; c < 4; ++c)
        QCOMPARE(colourName(moved.pixel(onReferenceDay(p.value[c]))), colourName(kCurveColours[c]));

    // The fade ends fully opaque.
    QTRY_COMPARE_WITH_TIMEOUT(windowOpacity(chart.id), 255, 5000);
    const QStringList warnings = program.unexpectedWarnings();
    QVERIFY2(warnings.isEmpty(), qPrintable(warnings.join('\n')));
}

QTEST_MAIN(ChartTest)
#include "test_chart.moc"
