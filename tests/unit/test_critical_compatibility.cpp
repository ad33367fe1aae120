// SPDX-License-Identifier: GPL-3.0-or-later
// Critical days of one person and the compatibility of two.
#include <QtTest>

#include "model/compatibility.h"
#include "model/critical.h"
#include "model/cycles.h"
#include "model/datetime.h"

using namespace ondulis;

// Checks two calculations on the day count between two dates: isCritical with criticalCyclesOn,
// and compatibility with compatibilityOf. For each pair the phase arithmetic is tested first on
// bare day counts, then through calendar dates, so a failure in the second alone points at the
// dates or at the order of the cycles. Lists of four values run emotional, intellectual, physical,
// intuitive, with periods of 28, 33, 23 and 38 days.
class CriticalCompatibilityTest : public QObject {
    Q_OBJECT
private slots:
    void criticalPhases_data();
    void criticalPhases();
    void criticalDaysAreTheFiftyPercentCrossings_data();
    void criticalDaysAreTheFiftyPercentCrossings();
    void criticalCyclesOnADay_data();
    void criticalCyclesOnADay();
    void compatibilityOfOneCycle_data();
    void compatibilityOfOneCycle();
    void compatibilityOfTwoBirthdays_data();
    void compatibilityOfTwoBirthdays();
};

void CriticalCompatibilityTest::criticalPhases_data() {
    QTest::addColumn<qint64>("n");
    QTest::addColumn<int>("period");
    QTest::addColumn<bool>("critical");
    // Two phases of a period are critical: 0, and the first whole day at or past half the period.
    // An even period meets its half exactly (14 of 28), an odd one passes it between two days
    // (16.5 of 33, so day 17).
    QTest::newRow("the birthday itself") << qint64(0) << 28 << true;
    QTest::newRow("emotional half period (14)") << qint64(14) << 28 << true;
    QTest::newRow("emotional 13 is before the crossing") << qint64(13) << 28 << false;
    QTest::newRow("intellectual 17 is the first day past 16.5") << qint64(17) << 33 << true;
    QTest::newRow("intellectual 16 is not yet past 16.5") << qint64(16) << 33 << false;
    QTest::newRow("physical 12 is the first day past 11.5") << qint64(12) << 23 << true;
    QTest::newRow("physical 11") << qint64(11) << 23 << false;
    QTest::newRow("intuitive 19") << qint64(19) << 38 << true;
    QTest::newRow("a whole number of periods later") << qint64(3 * 33) << 33 << true;
    // Before the birthday the phase is taken in 0..P-1: -16 is phase 17 of 33.
    QTest::newRow("intellectual -16 is phase 17") << qint64(-16) << 33 << true;
    // The remainder of a negative count must be lifted into the period: -17 + 33 = 16. Dropping
    // the sign instead would give 17 and wrongly report a critical day.
    QTest::newRow("intellectual -17 is phase 16") << qint64(-17) << 33 << false;
    QTest::newRow("physical -11 is phase 12") << qint64(-11) << 23 << true;
    QTest::newRow("physical -12 is phase 11") << qint64(-12) << 23 << false;
    QTest::newRow("emotional -28") << qint64(-28) << 28 << true;
    QTest::newRow("emotional -1 is phase 27") << qint64(-1) << 28 << false;
}

void CriticalCompatibilityTest::criticalPhases() {
    QFETCH(qint64, n);
    QFETCH(int, period);
    QFETCH(bool, critical);
    QCOMPARE(isCritical(n, period), critical);
}

void CriticalCompatibilityTest::criticalDaysAreTheFiftyPercentCrossings_data() {
    QTest::addColumn<int>("period");
    for (const Cycle& c : kCycles)
        QTest::newRow(c.name) << c.period;
}

// Over two periods on each side of the birthday: a day is critical exactly when its power is
// 50 or the power has gone from above 50 to below it, or back, since the day before.
void CriticalCompatibilityTest::criticalDaysAreTheFiftyPercentCrossings() {
    QFETCH(int, period);
    int count = 0;
    for (qint64 n = -2 * period; n < 2 * period; ++n) {
        const int today = power(n, period);
        const int before = power(n - 1, period);
        // The product is negative only when the two days lie on opposite sides of 50. For period
        // 33, phases 16 and 17 have powers 55 and 45, and 5 * -5 < 0 marks phase 17. The day after
        // an exact 50 gives a product of 0 and is not counted again.
        const bool crossed = today == 50 || (today - 50) * (before - 50) < 0;
        QVERIFY2(isCritical(n, period) == crossed, qPrintable(QString::number(n)));
        count += crossed;
    }
    // The loop covers 4 * period days, which is four whole periods with two critical days each.
    QCOMPARE(count, 8); // twice a period
}

void CriticalCompatibilityTest::criticalCyclesOnADay_data() {
    QTest::addColumn<QString>("birthday");
    QTest::addColumn<QString>("day");
    QTest::addColumn<QList<bool>>("critical");
    QTest::newRow("the birthday: all four") << "1980-06-15"
                                            << "1980-06-15" << QList<bool>{true, true, true, true};
    QTest::newRow("14 days on: emotional only")
        << "1980-06-15"
        << "1980-06-29" << QList<bool>{true, false, false, false};
    // The count is -12, which gives phases 16, 21, 11 and 26. Taken as +12 it would make the
    // physical cycle critical.
    QTest::newRow("12 days before a birthday after the day: physical phase 11, none")
        << "2013-03-17"
        << "2013-03-05" << QList<bool>{false, false, false, false};
    // 495 is 15 * 33, so the intellectual phase is 0, and 495 - 21 * 23 = 12 is the physical
    // crossing. The emotional phase 19 and the intuitive phase 1 are not critical.
    QTest::newRow("born before 30/12/1899, 495 days later: intellectual and physical")
        << "1899-12-25"
        << "1901-05-04" << QList<bool>{false, true, true, false};
    QTest::newRow("both before 30/12/1899")
        << "1850-01-01"
        << "1850-01-15" << QList<bool>{true, false, false, false};
}

void CriticalCompatibilityTest::criticalCyclesOnADay() {
    QFETCH(QString, birthday);
    QFETCH(QString, day);
    QFETCH(QList<bool>, critical);
    const QDate b = QDate::fromString(birthday, Qt::ISODate);
    const QDate d = QDate::fromString(day, Qt::ISODate);
    // The time of day does not matter, on either side of 30/12/1899.
    for (const double fraction : {0.0, 0.5, 0.99}) {
        // The birthday stays at midnight while the day takes each time in turn. Some rows have
        // days with negative numbers, and the time is set through atTimeOfDay, not by adding the
        // fraction.
        const auto got =
            criticalCyclesOn(encodeDate(b.year(), b.month(), b.day()),
                             atTimeOfDay(encodeDate(d.year(), d.month(), d.day()), fraction));
        QCOMPARE(QList<bool>(got.begin(), got.end()), critical);
    }
}

void CriticalCompatibilityTest::compatibilityOfOneCycle_data() {
    QTest::addColumn<qint64>("daysApart");
    QTest::addColumn<int>("period");
    QTest::addColumn<int>("expected");
    // The expected values fall in a straight line from 100 in step to 0 at half a period, then
    // rise again: 100 * |1 - 2d / P| for d days into period P. One day of 28 gives 100 * (1 - 2 /
    // 28) = 92.86, and day 27 gives the same.
    QTest::newRow("in step") << qint64(0) << 28 << 100;
    QTest::newRow("half a period apart") << qint64(14) << 28 << 0;
    QTest::newRow("one day apart: 92.86") << qint64(1) << 28 << 93;
    QTest::newRow("one day the other way") << qint64(-1) << 28 << 93;
    QTest::newRow("a day short of a period is one day") << qint64(27) << 28 << 93;
    QTest::newRow("odd period, 16 of 33: 3.03") << qint64(16) << 33 << 3;
    QTest::newRow("many periods plus one day") << qint64(-5 * 23 - 1) << 23 << 91;
    // No biorhythm period gives an exact half; a period of 16 does (87.5 and 62.5).
    QTest::newRow("87.5 goes to 88") << qint64(1) << 16 << 88;
    QTest::newRow("62.5 goes to 62") << qint64(3) << 16 << 62;
}

void CriticalCompatibilityTest::compatibilityOfOneCycle() {
    QFETCH(qint64, daysApart);
    QFETCH(int, period);
    QFETCH(int, expected);
    QCOMPARE(compatibility(daysApart, period), expected);
}

void CriticalCompatibilityTest::compatibilityOfTwoBirthdays_data() {
    QTest::addColumn<QString>("first");
    QTest::addColumn<QString>("second");
    QTest::addColumn<QList<int>>("cycles");
    QTest::addColumn<int>("overall");
    QTest::newRow("the same birthday") << "1980-06-15"
                                       << "1980-06-15" << QList<int>{100, 100, 100, 100} << 100;
    // Fourteen days are half of 28, hence the 0. The four values add up to 63, and 63 / 4 = 15.75
    // is rounded to 16.
    QTest::newRow("14 days apart: emotional opposite")
        << "1980-06-15"
        << "1980-06-29" << QList<int>{0, 15, 22, 26} << 16;
    QTest::newRow("19 days apart: intuitive opposite")
        << "1980-06-15"
        << "1980-07-04" << QList<int>{36, 15, 65, 0} << 29;
    QTest::newRow("across 30/12/1899, 403788 days (every period) apart")
        << "1850-01-01"
        << "2955-07-15" << QList<int>{100, 100, 100, 100} << 100;
    // Means with an exact half: 346 / 4 = 86.5 and 246 / 4 = 61.5.
    QTest::newRow("2 days apart: the mean 86.5 goes to 86")
        << "1899-12-29"
        << "1899-12-31" << QList<int>{86, 88, 83, 89} << 86;
    // This row also shows that the overall value is the mean of the rounded cycles. The unrounded
    // ones, 78.57, 51.52, 82.61 and 31.58, have a mean of 61.07 and would give 61.
    QTest::newRow("25 days apart: the mean 61.5 goes to 62")
        << "2000-01-01"
        << "2000-01-26" << QList<int>{79, 52, 83, 32} << 62;
}

void CriticalCompatibilityTest::compatibilityOfTwoBirthdays() {
    QFETCH(QString, first);
    QFETCH(QString, second);
    QFETCH(QList<int>, cycles);
    QFETCH(int, overall);
    const QDate a = QDate::fromString(first, Qt::ISODate);
    const QDate b = QDate::fromString(second, Qt::ISODate);
    const DateTime one = encodeDate(a.year(), a.month(), a.day());
    const DateTime two = encodeDate(b.year(), b.month(), b.day());
    for (const auto& [x, y] : {std::pair(one, two), std::pair(two, one)}) { // either order
        const Compatibility c = compatibilityOf(x, y);
        QCOMPARE(QList<int>(c.cycle.begin(), c.cycle.end()), cycles);
        QCOMPARE(c.overall, overall);
        // Only the size of daysApart is checked, so its sign for a given order of the birthdays is
        // not fixed here.
        QCOMPARE(std::abs(c.daysApart), std::abs(a.daysTo(b)));
    }
}

QTEST_APPLESS_MAIN(CriticalCompatibilityTest)
#include "test_critical_compatibility.moc"
