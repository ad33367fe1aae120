// SPDX-License-Identifier: GPL-3.0-or-later
// The first start on a real display: the birthday setup takes a name and a birthday, writes
// them, puts their levels in the tray, and today's power shows their bars.
#include <QtTest>

#include "harness.h"
#include "model/cycles.h"
#include "model/datetime.h"

using namespace ondulis;
using namespace ondulis::e2e;

namespace {

const QRgb kBarColours[4] = {qRgb(0xFF, 0, 0), qRgb(0xFF, 0xFF, 0), qRgb(0, 0xFF, 0),
                             qRgb(0xFF, 0, 0xFF)};
const int kColumnLeft[4] = {10, 170, 330, 490};

// Line i of n of a gradient from one colour to another, each channel by integer steps.
QRgb gradientLine(QRgb from, QRgb to, int i, int n) {
    auto channel = [&](int a, int b) { return a + i * (b - a) / n; };
    return qRgb(channel(qRed(from), qRed(to)), channel(qGreen(from), qGreen(to)),
                channel(qBlue(from), qBlue(to)));
}

} // namespace

class SetupTest : public QObject {
    Q_OBJECT
private slots:
    void firstStartTakesBirthdayAndShowsItsPower();
};

void SetupTest::firstStartTakesBirthdayAndShowsItsPower() {
    Program program; // no settings file: the first start
    program.start(QStringLiteral("@2013-03-05 14:00:00"));

    QTRY_VERIFY_WITH_TIMEOUT(!programWindows().isEmpty(), 20000);
    const XWindow banner = programWindows().first(); // the banner comes first
    QCOMPARE(banner.geometry.size(), QSize(232, 40));
    QCOMPARE(banner.geometry.topLeft(), centredOrigin(banner.geometry.size()));
    XWindow setup;
    QTRY_VERIFY_WITH_TIMEOUT(shownWindow(QSize(238, 314), &setup), 20000);
    QCOMPARE(setup.geometry.topLeft(), centredOrigin(setup.geometry.size()));

    const QPoint o = setup.geometry.topLeft();
    QVERIFY(typeInto(o + QPoint(118, 59), QStringLiteral("Ann")));  // name
    QVERIFY(typeInto(o + QPoint(69, 119), QStringLiteral("1992"))); // year
    QVERIFY(typeInto(o + QPoint(129, 119), QStringLiteral("3")));   // month, one digit
    QVERIFY(typeInto(o + QPoint(180, 119), QStringLiteral("17")));  // day
    click(o.x() + 80, o.y() + 288);                                 // OK

    QTRY_COMPARE_WITH_TIMEOUT(
        program.settings(), QStringLiteral("Ann;1992;03;17;Other Name\"1900;12;31;0;0;1\n"), 10000);
    QTRY_VERIFY_WITH_TIMEOUT(programWindows().isEmpty(), 10000);

    const DateTime birthday = encodeDate(1992, 3, 17), day = encodeDate(2013, 3, 5);
    QTRY_COMPARE_WITH_TIMEOUT(trayPictures(program), expectedTrayPictures(birthday, day, false),
                              10000);
    const Powers p = powersOn(birthday, day);

    QVERIFY(chooseTrayMenuItem(QStringLiteral("Today's power")));
    XWindow today;
    QTRY_VERIFY_WITH_TIMEOUT(mappedWindow(QSize(655, 284), &today), 10000);
    QCOMPARE(today.geometry.topLeft(), centredOrigin(today.geometry.size()));
    const QRgb black = qRgb(0, 0, 0);
    const QRgb silver = qRgb(0xC0, 0xC0, 0xC0);
    const QRgb white = qRgb(0xFF, 0xFF, 0xFF);
    QTRY_COMPARE_WITH_TIMEOUT(colourName(grab(today).pixel(kColumnLeft[0] + 5, 39)),
                              colourName(white), 20000);
    const QImage shot = settledGrab(program, today);
    QVERIFY(!shot.isNull());
    for (int c = 0; c < 4; ++c) {
        const int power = p.value[c];
        QVERIFY2(power > 0 && power < 100, "the birthday must give bars below the top");
        const int x = kColumnLeft[c] + 5; // left of the centred percentage
        const int top = 240 - 2 * power;
        const int b = 2 * power;
        QCOMPARE(colourName(shot.pixel(x, top)), colourName(black)); // the line over the bar
        QCOMPARE(colourName(shot.pixel(x, top + 1)),
                 colourName(gradientLine(kBarColours[c], black, 1, b)));
        QCOMPARE(colourName(shot.pixel(x, 239)),
                 colourName(gradientLine(kBarColours[c], black, b - 1, b)));
        // Above the bar the well runs from silver at y 40 to black at its bottom.
        QCOMPARE(colourName(shot.pixel(x, top - 1)),
                 colourName(gradientLine(silver, black, top - 1 - 40, 200)));
        QCOMPARE(colourName(shot.pixel(x, 40)), colourName(silver));
        QCOMPARE(colourName(shot.pixel(x, 39)), colourName(white)); // the well's frame
    }
    // The fade ends fully opaque.
    QTRY_COMPARE_WITH_TIMEOUT(windowOpacity(today.id), 255, 20000);

    const QStringList warnings = program.unexpectedWarnings();
    QVERIFY2(warnings.isEmpty(), qPrintable(warnings.join('\n')));
}

QTEST_MAIN(SetupTest)
#include "test_setup.moc"
