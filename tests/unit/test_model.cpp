// SPDX-License-Identifier: GPL-3.0-or-later
// The biorhythm model: dates, the number test, powers, levels and the birthday check.
#include <QtTest>
#include <cmath>
#include <numbers>

#include "model/convert.h"
#include "model/cycles.h"
#include "model/datetime.h"
#include "model/validation.h"

using namespace ondulis;

// Tests the model from the bottom up: calendar dates to day numbers and texts, the number test,
// the power of a phase and its level, then the powers between two dates and the check of typed
// birthdays. Dates travel as doubles whose whole part counts days from 30/12/1899 and whose
// fraction is the time of day. Several slots bear the name of the function they test and hide it
// inside the class, so calls to power and level need the ondulis:: prefix.
class ModelTest : public QObject {
    Q_OBJECT
private slots:
    void calendarEncoding_data();
    void calendarEncoding();
    void dateTexts_data();
    void dateTexts();
    void numberTest_data();
    void numberTest();
    void power_data();
    void power();
    void everyPhaseFollowsTheSine_data();
    void everyPhaseFollowsTheSine();
    void level_data();
    void level();
    void dayCount_data();
    void dayCount();
    void validation_data();
    void validation();
    void encodeFieldsRejectsWhatIsNoDate();
};

void ModelTest::calendarEncoding_data() {
    QTest::addColumn<int>("y");
    QTest::addColumn<int>("m");
    QTest::addColumn<int>("d");
    QTest::addColumn<bool>("valid");
    QTest::addColumn<qint64>("day");
    QTest::newRow("the origin 30/12/1899 is day 0") << 1899 << 12 << 30 << true << qint64(0);
    QTest::newRow("the day before the origin is negative")
        << 1899 << 12 << 29 << true << qint64(-1);
    QTest::newRow("05/03/2013") << 2013 << 3 << 5 << true << qint64(41338);
    QTest::newRow("29 February of a leap year") << 1980 << 2 << 29 << true << qint64(29280);
    QTest::newRow("29 February of 2000 (divisible by 400)")
        << 2000 << 2 << 29 << true << qint64(36585);
    // The day of a refused date is only a filler, because the test returns before comparing it.
    QTest::newRow("29 February of 1900 (century, no leap)")
        << 1900 << 2 << 29 << false << qint64(0);
    QTest::newRow("29 February of a common year") << 1981 << 2 << 29 << false << qint64(0);
    QTest::newRow("30 February") << 1980 << 2 << 30 << false << qint64(0);
    QTest::newRow("31 April") << 1980 << 4 << 31 << false << qint64(0);
    QTest::newRow("month 13") << 1980 << 13 << 1 << false << qint64(0);
    QTest::newRow("day 0") << 1980 << 1 << 0 << false << qint64(0);
    QTest::newRow("year 0") << 0 << 1 << 1 << false << qint64(0);
    QTest::newRow("year 10000") << 10000 << 1 << 1 << false << qint64(0);
    // Years 1 and 9999 are the outermost accepted; the rows above show 0 and 10000 refused.
    QTest::newRow("year 1 is a date") << 1 << 1 << 1 << true << qint64(-693593);
    QTest::newRow("year 9999 is a date") << 9999 << 12 << 31 << true << qint64(2958465);
}

void ModelTest::calendarEncoding() {
    QFETCH(int, y);
    QFETCH(int, m);
    QFETCH(int, d);
    QFETCH(bool, valid);
    QFETCH(qint64, day);
    const auto t = tryEncodeDate(y, m, d);
    QCOMPARE(t.has_value(), valid);
    if (!valid) {
        // The two encoders must agree on what a date is: where tryEncodeDate returns no value,
        // encodeDate throws.
        QVERIFY_THROWS_EXCEPTION(ConvertError, encodeDate(y, m, d));
        return;
    }
    QCOMPARE(dayNumber(*t), day);
    // Decoding must give back the same three fields, which also covers the negative day numbers
    // before the origin.
    const Ymd back = decodeDate(*t);
    QCOMPARE(back.year, y);
    QCOMPARE(back.month, m);
    QCOMPARE(back.day, d);
}

void ModelTest::dateTexts_data() {
    QTest::addColumn<double>("t");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("dayMonth");
    QTest::newRow("two-digit day and month, four-digit year")
        << encodeDate(2012, 3, 7) << "07/03/2012"
        << "07/03";
    // 0.99999 of a day is about one second before midnight. Rounding to the nearest day would
    // print 06/03/2013.
    QTest::newRow("a time of day does not change the date")
        << encodeDate(2013, 3, 5) + 0.99999 << "05/03/2013"
        << "05/03";
    QTest::newRow("a year below 1000 keeps four digits") << encodeDate(980, 1, 5) << "05/01/0980"
                                                         << "05/01";
}

void ModelTest::dateTexts() {
    QFETCH(double, t);
    QFETCH(QString, text);
    QFETCH(QString, dayMonth);
    QCOMPARE(QString::fromStdString(formatDate(t)), text);
    QCOMPARE(QString::fromStdString(formatDayMonth(t)), dayMonth);
}

void ModelTest::numberTest_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("number");
    QTest::newRow("digits") << "1980" << true;
    QTest::newRow("leading zero") << "07" << true;
    QTest::newRow("negative") << "-5" << true;
    QTest::newRow("plus sign") << "+5" << true;
    // The test is about fitting a signed 32-bit integer, not only about digits: each end of the
    // range is accepted and its neighbour outside refused.
    QTest::newRow("largest 32-bit value") << "2147483647" << true;
    QTest::newRow("one beyond the largest") << "2147483648" << false;
    QTest::newRow("smallest 32-bit value") << "-2147483648" << true;
    QTest::newRow("one below the smallest") << "-2147483649" << false;
    QTest::newRow("eleven digits") << "19800000000" << false;
    QTest::newRow("empty") << "" << false;
    QTest::newRow("sign alone") << "-" << false;
    QTest::newRow("letter inside") << "19a0" << false;
    QTest::newRow("blank inside") << "1 2" << false;
    // Blanks are not trimmed, so a field with a stray space counts as no number.
    QTest::newRow("leading blank") << " 12" << false;
    QTest::newRow("trailing blank") << "12 " << false;
    QTest::newRow("hexadecimal") << "0x10" << false;
}

void ModelTest::numberTest() {
    QFETCH(QString, text);
    QFETCH(bool, number);
    QCOMPARE(isStrictNumber(text.toStdString()), number);
}

void ModelTest::power_data() {
    QTest::addColumn<int>("period");
    QTest::addColumn<int>("phase");
    QTest::addColumn<int>("expected");
    // Each pair is a phase and its power, (sin(2 * pi * phase / period) + 1) * 50 rounded. Phase 1
    // of 28 gives (0.2225 + 1) * 50 = 61.1, so 61. With period 38 the peak falls between days 9
    // and 10, and both round to 100. Negative phases run backwards: -7 of 28 is the same as 21,
    // the low point.
    const struct {
        int period;
        QList<QPair<int, int>> values;
    } table[] = {
        {28,
         {{0, 50}, {1, 61}, {7, 100}, {14, 50}, {19, 5}, {21, 0}, {27, 39}, {-7, 0}, {-21, 100}}},
        {33, {{0, 50}, {1, 59}, {8, 100}, {16, 55}, {17, 45}, {25, 0}, {32, 41}}},
        {23, {{0, 50}, {1, 63}, {6, 100}, {11, 57}, {12, 43}, {17, 0}, {22, 37}}},
        {38, {{0, 50}, {1, 58}, {9, 100}, {10, 100}, {19, 50}, {28, 0}, {29, 0}, {37, 42}}},
    };
    for (const auto& row : table)
        for (const auto& [phase, power] : row.values)
            QTest::addRow("period %d phase %d gives %d", row.period, phase, power)
                << row.period << phase << power;
    QTest::newRow("a whole number of periods later gives the same power")
        << 28 << 28 * 400 + 7 << 100;
}

void ModelTest::power() {
    QFETCH(int, period);
    QFETCH(int, phase);
    QFETCH(int, expected);
    QCOMPARE(ondulis::power(phase, period), expected);
}

// The program looks the four cycles' phases up in a table made at build time; each entry, for
// either sign of the phase and a day count many periods away, is the sine's rounded power.
void ModelTest::everyPhaseFollowsTheSine_data() {
    QTest::addColumn<int>("period");
    for (const Cycle& cycle : kCycles)
        QTest::addRow("%s, %d days", cycle.name, cycle.period) << cycle.period;
    // 31 belongs to none of the four cycles, so this row checks that power also works for a period
    // without table entries.
    QTest::newRow("a period outside the table, 31 days") << 31;
}

void ModelTest::everyPhaseFollowsTheSine() {
    QFETCH(int, period);
    // Runs through every remainder a signed division can leave, from -(period - 1) to period - 1.
    for (int r = -(period - 1); r < period; ++r) {
        const double v = (std::sin(2.0 * std::numbers::pi * r / period) + 1.0) * 50.0;
        // The sine of a floating-point pi is not exactly 0, so v can miss 50 by a tiny amount at
        // half a period; rounding absorbs that. In the default mode nearbyint takes exact halves
        // to the even neighbour.
        const int expected = static_cast<int>(std::nearbyint(v));
        QCOMPARE(ondulis::power(r, period), expected);
        // The whole periods added take the sign of r, so the sum keeps r as its signed remainder.
        // For period 28 and r = -7 the count is -28000084 - 7 = -28000091, still phase -7.
        const std::int64_t farAway = std::int64_t(period) * 1000003 * (r < 0 ? -1 : 1) + r;
        QCOMPARE(ondulis::power(farAway, period), expected);
    }
}

void ModelTest::level_data() {
    QTest::addColumn<int>("power");
    QTest::addColumn<int>("expected");
    // The level is a tenth of the power, with exact halves going to the even number: 15 and 25
    // both give 2 (from 1.5 and 2.5), and 95 gives 10. The neighbours 4, 6, 94 and 96 show that
    // only exact halves are treated so.
    const QList<QPair<int, int>> table{{5, 0},  {15, 2},  {25, 2},   {35, 4},  {45, 4}, {55, 6},
                                       {65, 6}, {75, 8},  {85, 8},   {95, 10}, {4, 0},  {6, 1},
                                       {94, 9}, {96, 10}, {100, 10}, {0, 0},   {50, 5}, {61, 6}};
    for (const auto& [p, l] : table)
        QTest::addRow("power %d gives level %d", p, l) << p << l;
}

void ModelTest::level() {
    QFETCH(int, power);
    QFETCH(int, expected);
    QCOMPARE(ondulis::level(power), expected);
}

void ModelTest::dayCount_data() {
    QTest::addColumn<double>("birthday");
    QTest::addColumn<double>("day");
    QTest::addColumn<QList<int>>("powers");
    const double d = encodeDate(2013, 3, 5);
    QTest::newRow("birthday on the day: all 50") << d << d << QList<int>{50, 50, 50, 50};
    QTest::newRow("birthday the day before") << d - 1 << d << QList<int>{61, 59, 63, 58};
    QTest::newRow("just after midnight") << d - 1 << d + 1.0 / 86400 << QList<int>{61, 59, 63, 58};
    // The difference is 1.99999 days and must still count as one, so the time of day is cut off,
    // not rounded.
    QTest::newRow("just before midnight")
        << d - 1 << d + 86399.0 / 86400 << QList<int>{61, 59, 63, 58};
    // Only the emotional value is written out. The other three come from power itself, so for them
    // the row checks that the count of -7 and the right period reach it, not the figure.
    QTest::newRow("birthday seven days later: emotional phase -7 gives 0")
        << d + 7 << d
        << QList<int>{0, ondulis::power(-7, 33), ondulis::power(-7, 23), ondulis::power(-7, 38)};
}

void ModelTest::dayCount() {
    QFETCH(double, birthday);
    QFETCH(double, day);
    QFETCH(QList<int>, powers);
    const Powers p = powersOn(birthday, day);
    // The extra parentheses keep the commas inside the braces from splitting the macro's
    // arguments.
    QCOMPARE((QList<int>{p.value[0], p.value[1], p.value[2], p.value[3]}), powers);
}

void ModelTest::validation_data() {
    QTest::addColumn<QStringList>("p1");
    QTest::addColumn<bool>("compare");
    QTest::addColumn<QStringList>("p2");
    QTest::addColumn<int>("expected");
    // Holds the highest month and day that pass, 12 and 31, and fills the second person's place in
    // rows that do not compare.
    const QStringList ok{"1980", "12", "31"};
    const int accept = int(DateCheck::Accept), a = int(DateCheck::MessageA),
              b = int(DateCheck::MessageB);
    QTest::newRow("a plain date is accepted") << ok << false << ok << accept;
    QTest::newRow("month 07 is accepted")
        << QStringList{"1980", "07", "01"} << false << ok << accept;
    QTest::newRow("month 7 is accepted") << QStringList{"1980", "7", "01"} << false << ok << accept;
    // For the first person A means a number out of range and B a field that is no number. For the
    // second person either fault gives B.
    QTest::newRow("year 0 gives A") << QStringList{"0", "1", "1"} << false << ok << a;
    QTest::newRow("year 3000 gives A") << QStringList{"3000", "1", "1"} << false << ok << a;
    QTest::newRow("year -5 gives A") << QStringList{"-5", "1", "1"} << false << ok << a;
    QTest::newRow("month 0 gives A") << QStringList{"1980", "0", "1"} << false << ok << a;
    QTest::newRow("month 13 gives A") << QStringList{"1980", "13", "1"} << false << ok << a;
    QTest::newRow("day 0 gives A") << QStringList{"1980", "1", "0"} << false << ok << a;
    QTest::newRow("day 32 gives A") << QStringList{"1980", "1", "32"} << false << ok << a;
    QTest::newRow("a letter in the year gives B")
        << QStringList{"19a0", "1", "1"} << false << ok << b;
    QTest::newRow("an empty day gives B") << QStringList{"1980", "1", ""} << false << ok << b;
    // Too large for 32 bits, the text already fails as a number, so it gives B and not the A of a
    // year out of range.
    QTest::newRow("eleven digits give B")
        << QStringList{"19800000000", "1", "1"} << false << ok << b;
    // Day and month are checked only against their own ranges, 1 to 31 and 1 to 12, without
    // looking at the calendar. Such a date has to be caught later, when it is encoded.
    QTest::newRow("31 April passes here")
        << QStringList{"1980", "4", "31"} << false << ok << accept;
    QTest::newRow("29 February of a common year passes here")
        << QStringList{"1981", "2", "29"} << false << ok << accept;
    QTest::newRow("person 2 month 13 gives B") << ok << true << QStringList{"1975", "13", "1"} << b;
    QTest::newRow("person 2 letters are ignored without comparison")
        << ok << false << QStringList{"ab", "c", "d"} << accept;
    QTest::newRow("person 2 letters give B with comparison")
        << ok << true << QStringList{"ab", "c", "d"} << b;
    // Both persons are wrong here, and the first one's A wins over the second one's B.
    QTest::newRow("person 1 is reported first")
        << QStringList{"0", "1", "1"} << true << QStringList{"x", "1", "1"} << a;
}

void ModelTest::validation() {
    QFETCH(QStringList, p1);
    QFETCH(bool, compare);
    QFETCH(QStringList, p2);
    QFETCH(int, expected);
    // The fields are filled in the order year, month, day.
    const DateFields f1{p1[0].toStdString(), p1[1].toStdString(), p1[2].toStdString()};
    const DateFields f2{p2[0].toStdString(), p2[1].toStdString(), p2[2].toStdString()};
    QCOMPARE(int(validateBirthdays(f1, compare, f2)), expected);
}

void ModelTest::encodeFieldsRejectsWhatIsNoDate() {
    QCOMPARE(dayNumber(encodeFields({"1980", "06", "15"})), dayNumber(encodeDate(1980, 6, 15)));
    // validateBirthdays lets a day such as 30 February through, so callers of encodeFields must be
    // ready for ConvertError even after a passed check.
    QVERIFY_THROWS_EXCEPTION(ConvertError, encodeFields({"1980", "02", "30"}));
    QVERIFY_THROWS_EXCEPTION(ConvertError, encodeFields({"1980", "x", "1"}));
    // Two parts mean that the text of message A holds exactly one CR LF break.
    QCOMPARE(QString::fromUtf8(messageText(DateCheck::MessageA).data()).split("\r\n").size(), 2);
}

QTEST_APPLESS_MAIN(ModelTest)
#include "test_model.moc"
