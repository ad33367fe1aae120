// SPDX-License-Identifier: GPL-3.0-or-later
// The time of day of a date-time on both sides of 30/12/1899, and the clock's UTC.
#include <QtTest>

#include <cstdlib>
#include <ctime>

#include "model/clock.h"
#include "model/datetime.h"

using namespace ondulis;

class TimeOfDayTest : public QObject {
    Q_OBJECT
private slots:
    void dayAtATime_data();
    void dayAtATime();
    void localToUtc_data();
    void localToUtc();
};

void TimeOfDayTest::dayAtATime_data() {
    QTest::addColumn<int>("y");
    QTest::addColumn<int>("m");
    QTest::addColumn<int>("d");
    QTest::newRow("the year 1") << 1 << 1 << 1;
    QTest::newRow("1890, long before the origin") << 1890 << 6 << 15;
    QTest::newRow("the day before the origin") << 1899 << 12 << 29;
    QTest::newRow("the origin") << 1899 << 12 << 30;
    QTest::newRow("the day after the origin") << 1899 << 12 << 31;
    QTest::newRow("2013") << 2013 << 3 << 5;
    QTest::newRow("the year 9999") << 9999 << 12 << 31;
}

// A day at any time of day is still that day, its time of day is the one given, and later
// times compare as later, whatever the year.
void TimeOfDayTest::dayAtATime() {
    QFETCH(int, y);
    QFETCH(int, m);
    QFETCH(int, d);
    const DateTime day = encodeDate(y, m, d);
    double previous = runningDays(day) - 1;
    for (const int seconds : {0, 1, 6 * 3600, 12 * 3600, 86399}) {
        const DateTime t = fromCivil(y, m, d, seconds / 3600, seconds / 60 % 60, seconds % 60);
        QCOMPARE(QString::fromStdString(formatDate(t)), QString::fromStdString(formatDate(day)));
        QCOMPARE(dayNumber(t), dayNumber(day));
        QCOMPARE(qRound(timeOfDay(t) * 86400), seconds);
        QCOMPARE(atTimeOfDay(day, timeOfDay(t)), t);
        QVERIFY(runningDays(t) > previous);
        previous = runningDays(t);
    }
    // The next midnight comes after the last second of the day.
    QVERIFY(runningDays(day + 1) > previous);
}

void TimeOfDayTest::localToUtc_data() {
    QTest::addColumn<QByteArray>("zone"); // POSIX rules, so no time zone database is needed
    QTest::addColumn<QString>("local");
    QTest::addColumn<QString>("utc");
    QTest::newRow("UTC stays") << QByteArray("UTC0") << "2026-12-14T10:30:00"
                               << "2026-12-14T10:30:00";
    QTest::newRow("five hours west, into the next day")
        << QByteArray("EST5") << "2026-12-14T22:15:30"
        << "2026-12-15T03:15:30";
    QTest::newRow("one hour east, back into the previous year")
        << QByteArray("CET-1") << "2027-01-01T00:30:00"
        << "2026-12-31T23:30:00";
    QTest::newRow("summer time counts")
        << QByteArray("CET-1CEST,M3.5.0,M10.5.0/3") << "2026-07-01T12:00:00"
        << "2026-07-01T10:00:00";
}

void TimeOfDayTest::localToUtc() {
    QFETCH(QByteArray, zone);
    QFETCH(QString, local);
    QFETCH(QString, utc);
    const QByteArray saved = qgetenv("TZ");
    qputenv("TZ", zone);
    tzset();
    const QDateTime l = QDateTime::fromString(local, Qt::ISODate);
    const DateTime got =
        ondulis::localToUtc(fromCivil(l.date().year(), l.date().month(), l.date().day(),
                                      l.time().hour(), l.time().minute(), l.time().second()));
    qputenv("TZ", saved);
    tzset();
    const QDateTime u = QDateTime::fromString(utc, Qt::ISODate);
    QCOMPARE(QString::fromStdString(formatDate(got)), u.date().toString("dd/MM/yyyy"));
    QCOMPARE(qRound(timeOfDay(got) * 86400), u.time().msecsSinceStartOfDay() / 1000);
}

QTEST_APPLESS_MAIN(TimeOfDayTest)
#include "test_time_of_day.moc"
