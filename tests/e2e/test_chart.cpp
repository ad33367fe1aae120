// SPDX-License-Identifier: GPL-3.0-or-later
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

// A chart button's centre on the screen, from its left edge and width in the window.
void clickChartButton(const XWindow& chart, int left, int width, int button = 1) {
    click(chart.geometry.x() + left + width / 2, chart.geometry.y() + 395 + 24 / 2, button);
}

// Empty when the two pictures agree in every region, else the first differing pixel.
QString firstDifference(const QImage& actual, const QImage& expected, const QList<QRect>& regions) {
    for (const QRect& r : regions)
        for (int y = r.top(); y <= r.bottom(); ++y)
            for (int x = r.left(); x <= r.right(); ++x)
                if ((actual.pixel(x, y) & 0xFFFFFF) != (expected.pixel(x, y) & 0xFFFFFF))
                    return QStringLiteral("%1,%2: %3 instead of %4")
                        .arg(x)
                        .arg(y)
                        .arg(colourName(actual.pixel(x, y)), colourName(expected.pixel(x, y)));
    return QString();
}

} // namespace

class ChartTest : public QObject {
    Q_OBJECT
private slots:
    void chartShowsCurvesAndSteps();
    void otherPanelOverARunningAnimation_data();
    void otherPanelOverARunningAnimation();
    void onlyTheLeftButtonSteps();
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
                              qPrintable(colourName(grab(chart).pixel(meeting))), 20000);
    const QImage title = grab(chart).copy(kTitle);

    click(chart.geometry.x() + 316 + 35 / 2, chart.geometry.y() + 395 + 24 / 2); // "+ 30"
    QTRY_VERIFY_WITH_TIMEOUT(grab(chart).copy(kTitle) != title, 20000);
    // A month on, each curve crosses the reference day at its own power.
    const Powers p = powersOn(encodeDate(2013, 3, 5), encodeDate(2013, 4, 4));
    const QImage moved = settledGrab(program, chart);
    QVERIFY(!moved.isNull());
    QVERIFY2(!isCurveColour(moved.pixel(meeting)), qPrintable(colourName(moved.pixel(meeting))));
    for (int c = 0; c < 4; ++c)
        QCOMPARE(colourName(moved.pixel(onReferenceDay(p.value[c]))), colourName(kCurveColours[c]));

    // The fade ends fully opaque.
    QTRY_COMPARE_WITH_TIMEOUT(windowOpacity(chart.id), 255, 20000);
    const QStringList warnings = program.unexpectedWarnings();
    QVERIFY2(warnings.isEmpty(), qPrintable(warnings.join('\n')));
}

void ChartTest::otherPanelOverARunningAnimation_data() {
    QTest::addColumn<QString>("item");
    QTest::addColumn<QSize>("size");
    QTest::addColumn<QPoint>("ok"); // its OK button in the window
    QTest::newRow("Today's power") << "Today's power" << QSize(655, 284) << QPoint(439, 259);
    QTest::newRow("Statistic") << "Statistic" << QSize(692, 464) << QPoint(619, 438);
    QTest::newRow("About") << "About" << QSize(519, 512) << QPoint(437, 482);
}

void ChartTest::otherPanelOverARunningAnimation() {
    QFETCH(QString, item);
    QFETCH(QSize, size);
    QFETCH(QPoint, ok);
    Program program(QStringLiteral("Ann;1980;06;15;Other Name\"1900;12;31;0;0;1\n"));
    program.start(QStringLiteral("@2013-03-05 14:00:00"));
    QTRY_COMPARE_WITH_TIMEOUT(trayIcons().size(), 4, 20000);
    QTRY_VERIFY_WITH_TIMEOUT(programWindows().isEmpty(), 10000); // the banner is gone
    const QList<QRect> compared{QRect(QPoint(0, 0), size)};

    // What the panel shows with no chart behind it.
    QVERIFY(chooseTrayMenuItem(item));
    XWindow panel;
    QTRY_VERIFY_WITH_TIMEOUT(shownWindow(size, &panel), 10000);
    // The statistics show at once and compute under a banner that covers their OK.
    const QImage own = settledGrab(program, panel);
    QVERIFY(!own.isNull());
    click(panel.geometry.x() + ok.x(), panel.geometry.y() + ok.y());
    QTRY_VERIFY_WITH_TIMEOUT(programWindows().isEmpty(), 10000);

    // The chart animates, then the same panel is chosen from the menu.
    QVERIFY(chooseTrayMenuItem(QStringLiteral("Graphic")));
    XWindow chart;
    QTRY_VERIFY_WITH_TIMEOUT(shownWindow(QSize(812, 430), &chart), 10000);
    const QImage title = grab(chart).copy(kTitle);
    clickChartButton(chart, 234, 35); // ">"
    QTRY_VERIFY_WITH_TIMEOUT(grab(chart).copy(kTitle) != title, 20000);
    QVERIFY(chooseTrayMenuItem(item));
    QTRY_VERIFY_WITH_TIMEOUT(shownWindow(size, &panel), 10000);
    // Every repaint of the fade-in copies the bitmap: it is the panel's own, not the chart.
    QString difference;
    QTRY_VERIFY2_WITH_TIMEOUT((difference = firstDifference(grab(panel), own, compared)).isEmpty(),
                              qPrintable(difference), 10000);
    // Nothing draws behind it any more: over a few quiet seconds the program stays idle (an
    // animation left running takes a drawing every 30 ms, some 2 % of a processor).
    const qint64 pid = program.process().processId();
    const qint64 before = cpuTicks(pid);
    QTest::qWait(4000);
    const qint64 used = cpuTicks(pid) - before;
    QVERIFY2(before >= 0 && used <= 2, qPrintable(QStringLiteral("%1 clock ticks").arg(used)));
    QCOMPARE(firstDifference(grab(panel), own, compared), QString());

    const QStringList warnings = program.unexpectedWarnings();
    QVERIFY2(warnings.isEmpty(), qPrintable(warnings.join('\n')));
}

void ChartTest::onlyTheLeftButtonSteps() {
    Program program(QStringLiteral("Ann;2013;03;05;Other Name\"1900;12;31;0;0;1\n"));
    program.start(QStringLiteral("@2013-03-05 14:00:00"));
    QTRY_COMPARE_WITH_TIMEOUT(trayIcons().size(), 4, 20000);
    QTRY_VERIFY_WITH_TIMEOUT(programWindows().isEmpty(), 10000); // the banner is gone
    QVERIFY(chooseTrayMenuItem(QStringLiteral("Graphic")));
    XWindow chart;
    QTRY_VERIFY_WITH_TIMEOUT(shownWindow(QSize(812, 430), &chart), 10000);
    const QImage title = grab(chart).copy(kTitle);

    // "+ 30" with the right and the middle button, then "- 30" with the left one: the clicks
    // arrive in order, so the chart ends a month back, not a month on.
    clickChartButton(chart, 316, 35, 3);
    clickChartButton(chart, 316, 35, 2);
    clickChartButton(chart, 276, 35, 1);
    QTRY_VERIFY_WITH_TIMEOUT(grab(chart).copy(kTitle) != title, 20000);
    const DateTime birthday = encodeDate(2013, 3, 5);
    const Powers back = powersOn(birthday, birthday - 30);
    const Powers on = powersOn(birthday, birthday + 30);
    const QImage moved = settledGrab(program, chart);
    QVERIFY(!moved.isNull());
    for (int c = 0; c < 4; ++c) {
        QVERIFY(back.value[c] != on.value[c]);
        QCOMPARE(colourName(moved.pixel(onReferenceDay(back.value[c]))),
                 colourName(kCurveColours[c]));
    }
    const QStringList warnings = program.unexpectedWarnings();
    QVERIFY2(warnings.isEmpty(), qPrintable(warnings.join('\n')));
}

QTEST_MAIN(ChartTest)
#include "test_chart.moc"
