// SPDX-License-Identifier: GPL-3.0-or-later
// Golden cases for ondulis-cli, run through the real binary.
#include <QDate>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>

#include <cmath>

#include "model/cycles.h"
#include "settings/settings_codec.h"

using namespace ondulis;

namespace {

// What one run of a program leaves behind, filled in by TestOndulisCli::run. The code stays -1
// when the program could not be started or waited for, and becomes -2 when it crashed, so neither
// can be mistaken for the exit codes 0, 2 and 3 that the cases expect.
struct Run {
    int code = -1;
    QByteArray out;
    QByteArray err;
};

// The same order as kCycles, with periods 28, 33, 23 and 38: the loops below use one index for
// both lists. The names are at once the labels in the text output and the keys in the JSON, so a
// change of spelling or order here changes what both formats must print.
const QStringList kCycleNames{"emotional", "intellectual", "physical", "intuitive"};

// The statistics panel's order.
const QStringList kPanelTitles{"Emotion",      "Intellect",    "Physical",    "Intuitive",
                               "Emo+Intel",    "Phy+Intel",    "Phys+Intui",  "Phys+Emo",
                               "Intel+Intui",  "Emo+Intui",    "Phy+Em+Int",  "Phy+Int+Intui",
                               "Em+Int+Intui", "Phy+Em+Intui", "All together"};
// The same lists' keys in the JSON output: their cycles' names, or "all".
const QStringList kPanelKeys{"emotional",
                             "intellectual",
                             "physical",
                             "intuitive",
                             "emotional+intellectual",
                             "intellectual+physical",
                             "physical+intuitive",
                             "emotional+physical",
                             "intellectual+intuitive",
                             "emotional+intuitive",
                             "emotional+intellectual+physical",
                             "intellectual+physical+intuitive",
                             "emotional+intellectual+intuitive",
                             "emotional+physical+intuitive",
                             "all"};
QString keyOf(const QString& title) {
    return kPanelKeys[kPanelTitles.indexOf(title)];
}

// An unset variable gives an empty path, which initTestCase turns into a failure before a case can
// run.
QString cliPath() {
    return qEnvironmentVariable("ONDULIS_CLI");
}

// Opening for writing empties an older file first. A short write counts as a failure, and the file
// is closed when f goes out of scope, so it is complete on disk before the caller starts the
// program that reads it.
bool writeFile(const QString& path, const QByteArray& bytes) {
    QFile f(path);
    return f.open(QIODevice::WriteOnly) && f.write(bytes) == bytes.size();
}

// The settings line comes from the codec itself, so names with separators in them are protected by
// composeLine and not by hand. Cases that need a damaged line or raw bytes write the line
// themselves instead.
QByteArray fixtureLine(const SettingsFields& f) {
    return QByteArray::fromStdString(composeLine(f).line) + '\n';
}

// Drops just the empty piece after the final newline: "a\nb\n" gives two lines, while "a\n\n"
// gives "a" and an empty line, so a stray blank line at the end still shows in a comparison. Empty
// output gives an empty list.
QStringList lines(const QByteArray& out) {
    QStringList l = QString::fromUtf8(out).split('\n');
    if (!l.isEmpty() && l.last().isEmpty()) l.removeLast();
    return l;
}

// Output that is not a JSON object gives a warning with the raw text and then an empty object. The
// case goes on and fails at its next check of a value, with the warning telling why. An array at
// the top also lands here, which is why the critical cases parse their output on their own.
QJsonObject jsonObject(const QByteArray& out) {
    QJsonParseError error{};
    const QJsonDocument doc = QJsonDocument::fromJson(out, &error);
    if (error.error != QJsonParseError::NoError || !doc.isObject())
        qWarning("not a JSON object (%s): %s", qPrintable(error.errorString()), out.constData());
    return doc.object();
}

// The data tables hold their numbers as QVariantList; the results are gathered as QList<int>, and
// QCOMPARE needs the same type on both sides.
QList<int> intsOf(const QVariantList& values) {
    QList<int> out;
    for (const QVariant& v : values)
        out << v.toInt();
    return out;
}

// The JSON output's dates are ISO 8601, the text's the window's dd/mm/yyyy.
DateTime parseIso(const QString& text) {
    const QDate d = QDate::fromString(text, Qt::ISODate);
    return encodeDate(d.year(), d.month(), d.day());
}

QString isoFromShown(const QString& ddMmYyyy) {
    return QDate::fromString(ddMmYyyy, QStringLiteral("dd/MM/yyyy")).toString(Qt::ISODate);
}

QString shownFromIso(const QString& iso) {
    return QDate::fromString(iso, Qt::ISODate).toString(QStringLiteral("dd/MM/yyyy"));
}

// Takes just the padded form: "1980/06/15" is read, "1980/6/15" gives an invalid date. Rows that
// reach this function must therefore write two digits for month and day, though the program itself
// also accepts one.
QDate dateOf(const QString& yyyyMmDd) {
    return QDate::fromString(yyyyMmDd, QStringLiteral("yyyy/MM/dd"));
}

// Pads the year to four digits, so the text can go back through dateOf and matches the shape the
// other rows use.
QString commandLineDate(const QDate& d) {
    return QString::asprintf("%04d/%02d/%02d", d.year(), d.month(), d.day());
}

// The runs see a frozen clock at this local time (libfaketime), so a time of day that
// leaks into a date shows.
QProcessEnvironment withClock(QProcessEnvironment env, const QString& moment) {
    // The library lies in a different folder depending on the processor and the distribution; the
    // first one found is used.
    for (const char* lib : {"/usr/lib/x86_64-linux-gnu/faketime/libfaketime.so.1",
                            "/usr/lib/aarch64-linux-gnu/faketime/libfaketime.so.1",
                            "/usr/lib/faketime/libfaketime.so.1"}) {
        if (QFileInfo::exists(lib)) {
            // This replaces a preload inherited from the caller's environment; env is a copy, so
            // the caller's own stays as it was.
            env.insert("LD_PRELOAD", lib);
            // A moment without a leading @ makes libfaketime hold the clock still. With an @ it
            // would start there and run on, and a case set one second before midnight could slip
            // into the next day.
            env.insert("FAKETIME", moment);
            return env;
        }
    }
    // The case still runs, on the real clock. Its expected dates all come from --date, so they
    // remain valid, but the chosen time of day is then not exercised.
    qWarning("libfaketime is not installed");
    return env;
}

// The cycles critical on a day, by the definition: the phase n mod P, taken in 0..P-1, is 0
// or P/2 rounded up. Day counts come from Qt's own calendar.
QStringList criticalNames(const QDate& birthday, const QDate& day) {
    QStringList names;
    // Negative when the birthday lies after the day: from 2020/01/01 back to 2013/03/05 it is
    // -2493.
    const qint64 n = birthday.daysTo(day);
    for (int i = 0; i < 4; ++i) {
        const qint64 p = kCycles[static_cast<std::size_t>(i)].period;
        qint64 r = n % p;
        // The C++ remainder takes the sign of n: -2493 % 28 is -1, and adding the period gives
        // phase 27, the last day of the wave before the birthday.
        if (r < 0) r += p;
        // The half is rounded up for odd periods: 28 gives 14, 33 gives 17, 23 gives 12 and 38
        // gives 19. For 11951 days the phases are 23, 5, 14 and 19, so on that day intuitive alone
        // is critical.
        if (r == 0 || r == static_cast<qint64>(std::ceil(p / 2.0))) names << kCycleNames[i];
    }
    return names;
}

// Compatibility by the definition, from Qt's day count; halves go to the even neighbour.
QList<int> compatibilityByDefinition(const QDate& a, const QDate& b) {
    QList<int> out;
    int sum = 0;
    for (const Cycle& c : kCycles) {
        // The phase difference of the two persons, brought into 0..P-1 as in criticalNames.
        qint64 r = a.daysTo(b) % c.period;
        if (r < 0) r += c.period;
        // The shorter way round the cycle, from 0 to half a period. It makes the result the same
        // whichever person comes first: 19 days apart in a period of 28 is 9 one way round and 19
        // the other, and 9 counts.
        const double m = static_cast<double>(std::min<qint64>(r, c.period - r));
        // In step gives 100, half a period apart gives 0. For 14 days and the period 33: 1 - 28/33
        // = 0.1515, so 15. nearbyint follows the current rounding mode, which by default sends
        // halves to the even neighbour.
        out << static_cast<int>(std::nearbyint(100.0 * (1.0 - 2.0 * m / c.period)));
        // The rounded value goes into the sum, so the overall figure is the mean of the numbers
        // that are printed, not of the exact ones.
        sum += out.last();
    }
    // For birthdays two days apart the four values are 86, 88, 83 and 89; their sum 346 gives
    // 86.5, which goes to 86 and not to 87.
    out << static_cast<int>(std::nearbyint(sum / 4.0));
    return out;
}

} // namespace

class TestOndulisCli : public QObject {
    Q_OBJECT

    QTemporaryDir home_;

    // Settings are never found by accident: the variable names a file that does not exist,
    // unless a case writes one.
    QProcessEnvironment environment(const QString& settings = {}) const {
        // The system's variables are kept as the base, since the program may need them to find its
        // libraries; the three that steer the search for settings are then overridden.
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert("ONDULIS_SETTINGS",
                   settings.isEmpty() ? home_.filePath("no-such/ondulis.ini") : settings);
        // These two matter once a case removes ONDULIS_SETTINGS: the search then ends in the
        // temporary home and not in the real user's configuration.
        env.insert("XDG_CONFIG_HOME", home_.filePath("config"));
        env.insert("HOME", home_.path());
        return env;
    }

    // Runs a program to its end and collects what it wrote. The settings cases pass a copy of the
    // program, or strace with the program among its arguments; the others take the default. The
    // environment has to be set before start, as a running process keeps the one it was given.
    Run run(const QStringList& args, const QProcessEnvironment& env,
            const QString& program = cliPath()) const {
        QProcess p;
        p.setProcessEnvironment(env);
        p.start(program, args);
        Run r;
        // -1 waits without a time limit, so a slow machine does not cut a run short. When the
        // program cannot be started, the warning names it and the untouched Run, with code -1,
        // goes back.
        if (!p.waitForStarted(-1) || !p.waitForFinished(-1)) {
            qWarning("could not run %s", qPrintable(program));
            return r;
        }
        // After a crash exitCode() means nothing, so -2 stands in for it.
        r.code = p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -2;
        r.out = p.readAllStandardOutput();
        r.err = p.readAllStandardError();
        return r;
    }

    // For cases without a settings file: the environment then names a file that does not exist.
    Run run(const QStringList& args) const { return run(args, environment()); }

    // The settings file written by the tray program for Ann and Bob; names with every byte the
    // format has to protect.
    static SettingsFields annAndBob(bool compare) {
        // Person 1 has an unpadded month "6" and person 2 a padded "06"; both must come out as two
        // digits, as 15/06/1980 and 02/06/1975. Name 2 ends in a backslash, so it stands right
        // before what closes the name in the stored line.
        SettingsFields f;
        f.name1 = "Ann \"The;Best\" <\\o/> & co\tx";
        f.year1 = "1980";
        f.month1 = "6";
        f.day1 = "15";
        f.name2 = "Bob; \"B\" \\";
        f.year2 = "1975";
        f.month2 = "06";
        f.day2 = "02";
        f.compare = compare;
        return f;
    }

private slots:
    // Qt Test calls this before the other slots and runs none of them when it fails, so a missing
    // program or home folder gives one clear message and not a failure for each row.
    void initTestCase() {
        QVERIFY2(QFileInfo(cliPath()).isExecutable(), "ONDULIS_CLI names no program");
        QVERIFY(home_.isValid());
    }

    // Birthdays seen from the fixed day 2013/03/05. The levels follow the power in tenths, to the
    // nearest: 18 gives 2 and 64 gives 6, while 5 gives 0.
    void todayPowers_data() {
        QTest::addColumn<QString>("birthday");
        QTest::addColumn<QVariantList>("powers");
        QTest::addColumn<QVariantList>("levels");
        QTest::newRow("a birthday on the day itself gives 50 and level 5 everywhere")
            << "2013/03/05" << QVariantList{50, 50, 50, 50} << QVariantList{5, 5, 5, 5};
        QTest::newRow("the day after the birthday gives 61 59 63 58")
            << "2013/03/04" << QVariantList{61, 59, 63, 58} << QVariantList{6, 6, 6, 6};
        // The phases after 11951 days are 23 of 28, 5 of 33, 14 of 23 and 19 of 38. The last is
        // exactly half a period, where the wave crosses its middle, hence 50.
        QTest::newRow("after 11951 days emotional 5 is level 0 and intellectual 91 level 9")
            << "1980/06/15" << QVariantList{5, 91, 18, 50} << QVariantList{0, 9, 2, 5};
        // The day lies 2493 days before the birthday. Emotional stands at phase 27 of 28, one day
        // before a crossing, which gives 39, the mirror image of the 61 found one day after it.
        QTest::newRow("a birthday after the date keeps the wave")
            << "2020/01/01" << QVariantList{39, 64, 18, 81} << QVariantList{4, 6, 2, 8};
        QTest::newRow("a one-digit month and day with a sign are numbers too")
            << "+1980/6/15" << QVariantList{5, 91, 18, 50} << QVariantList{0, 9, 2, 5};
    }

    void todayPowers() {
        QFETCH(QString, birthday);
        QFETCH(QVariantList, powers);
        QFETCH(QVariantList, levels);
        const QStringList args{"today", "--birthday", birthday, "--date", "2013/03/05"};

        const Run plain = run(args);
        QCOMPARE(plain.code, 0);
        QCOMPARE(plain.err, QByteArray());
        QStringList expected;
        for (int i = 0; i < 4; ++i)
            expected << QString::asprintf("%-13s %3d %%  level %2d", qPrintable(kCycleNames[i]),
                                          powers[i].toInt(), levels[i].toInt());
        QCOMPARE(lines(plain.out), expected);

        const Run json = run(QStringList(args) << "--json");
        QCOMPARE(json.code, 0);
        const QJsonObject o = jsonObject(json.out);
        QCOMPARE(o.value("date").toString(), QString("2013-03-05"));
        QCOMPARE(o.value("name").toString(), QString());
        QVERIFY(!o.contains("person2"));
        const QJsonObject cycles = o.value("cycles").toObject();
        QCOMPARE(cycles.keys().size(), 4);
        QList<int> gotPowers, gotLevels, periods;
        for (const QString& name : kCycleNames) {
            gotPowers << cycles.value(name).toObject().value("power").toInt(-1);
            gotLevels << cycles.value(name).toObject().value("level").toInt(-1);
            periods << cycles.value(name).toObject().value("period").toInt(-1);
        }
        QCOMPARE(gotPowers, intsOf(powers));
        QCOMPARE(gotLevels, intsOf(levels));
        QCOMPARE(periods, (QList<int>{28, 33, 23, 38}));
        // The cycles come in their order in the text too.
        const int at[] = {
            int(json.out.indexOf("\"emotional\"")), int(json.out.indexOf("\"intellectual\"")),
            int(json.out.indexOf("\"physical\"")), int(json.out.indexOf("\"intuitive\""))};
        QVERIFY(at[0] > 0 && at[0] < at[1] && at[1] < at[2] && at[2] < at[3]);
    }

    void todayWithoutDateIsToday() {
        const QString before = QDate::currentDate().toString(Qt::ISODate);
        const Run r = run({"today", "--birthday", "1980/06/15", "--json"});
        const QString after = QDate::currentDate().toString(Qt::ISODate);
        QCOMPARE(r.code, 0);
        const QString date = jsonObject(r.out).value("date").toString();
        QVERIFY2(date == before || date == after, qPrintable(date));
    }

    // The range reaches count / 2 days back from the date, rounded down, so the date itself stands
    // at index count / 2. For 31 days that is index 15, with 15 days on each side; for 4 days it
    // is index 2, with two days before and one after.
    void curveRange_data() {
        QTest::addColumn<QStringList>("extra");
        QTest::addColumn<QStringList>("expected"); // first, centre, last lines
        QTest::addColumn<int>("count");
        QTest::newRow("31 days by default, 15 each side of the date")
            << QStringList{"--date", "2013/03/05"}
            << QStringList{"18/02/2013  99   3  37  81", "05/03/2013   5  91  18  50",
                           "20/03/2013  89  19 100  19"}
            << 31;
        QTest::newRow("three days are the day before, the day and the day after")
            << QStringList{"--date", "2013/03/05", "--days", "3"}
            << QStringList{"04/03/2013   1  85  30  58", "05/03/2013   5  91  18  50",
                           "06/03/2013  11  95   9  42"}
            << 3;
        QTest::newRow("an even count starts one day further back than it ends")
            << QStringList{"--date=2013/03/06", "--days=4"}
            << QStringList{"04/03/2013   1  85  30  58", "06/03/2013  11  95   9  42",
                           "07/03/2013  19  99   3  34"}
            << 4;
        QTest::newRow("a range across a year end keeps the years")
            << QStringList{"--date", "2013/01/01", "--days", "3"}
            << QStringList{"31/12/2012  39  99   6   4", "01/01/2013  28 100  13   8",
                           "02/01/2013  19  99  24  13"}
            << 3;
    }

    void curveRange() {
        QFETCH(QStringList, extra);
        QFETCH(QStringList, expected);
        QFETCH(int, count);
        const QStringList args = QStringList{"curve", "--birthday", "1980/06/15"} + extra;
        const Run plain = run(args);
        QCOMPARE(plain.code, 0);
        const QStringList got = lines(plain.out);
        QCOMPARE(got.size(), count);
        QCOMPARE(got.first(), expected[0]);
        QCOMPARE(got[count / 2], expected[1]);
        QCOMPARE(got.last(), expected[2]);

        const Run json = run(QStringList(args) << "--json");
        QCOMPARE(json.code, 0);
        const QJsonArray days = jsonObject(json.out).value("days").toArray();
        QCOMPARE(days.size(), count);
        for (int k = 0; k < count; ++k) { // the same numbers as the text
            const QJsonObject d = days[k].toObject();
            const QString line = QString::asprintf(
                "%s %3d %3d %3d %3d", qPrintable(shownFromIso(d.value("date").toString())),
                d.value("emotional").toInt(-1), d.value("intellectual").toInt(-1),
                d.value("physical").toInt(-1), d.value("intuitive").toInt(-1));
            QCOMPARE(line, got[k]);
        }
    }

    // The first dates lie a quarter of a period after the birthday for the best days and three
    // quarters for the worst, on a whole day where the power rounds to 100 or 0. Emotion, period
    // 28: 7 days on is 22/06/1980 and 21 days on is 06/07/1980. A row may leave counts empty when
    // just its first dates matter.
    void statistics_data() {
        QTest::addColumn<QStringList>("extra");
        QTest::addColumn<int>("target"); // the power of every day of a single-cycle list
        QTest::addColumn<QVariantMap>("counts");
        QTest::addColumn<QVariantMap>("firsts");
        QTest::addColumn<QStringList>("allTogether"); // its first dates

        QTest::newRow("best days from the birthday")
            << QStringList{} << 100
            << QVariantMap{{"Emotion", 1566},     {"Intellect", 1329},  {"Physical", 1906},
                           {"Intuitive", 1154},   {"Emo+Intel", 238},   {"Emo+Intui", 247},
                           {"Em+Int+Intui", 38},  {"Intel+Intui", 175}, {"Phys+Emo", 341},
                           {"Phy+Intel", 289},    {"Phys+Intui", 251},  {"Phy+Em+Int", 53},
                           {"Phy+Int+Intui", 36}, {"Phy+Em+Intui", 61}, {"All together", 8}}
            << QVariantMap{{"Emotion", "22/06/1980"},
                           {"Intellect", "23/06/1980"},
                           {"Physical", "21/06/1980"},
                           {"Intuitive", "24/06/1980"}}
            << QStringList{"21/06/1980", "22/01/2034", "08/03/2042", "05/04/2044",
                           "16/09/2045", "15/10/2047", "11/05/2057", "09/06/2059"};
        QTest::newRow("worst days from the birthday")
            << QStringList{"--worst"} << 0 << QVariantMap{{"All together", 13}}
            << QVariantMap{{"Emotion", "06/07/1980"},
                           {"Intellect", "10/07/1980"},
                           {"Physical", "02/07/1980"},
                           {"Intuitive", "13/07/1980"}}
            << QStringList{"02/02/1992"};
        // The lists begin with the repetition that is running on the day, so a first date may
        // already be past. On 05/03/2013 emotional is at phase 23: that repetition began on
        // 10/02/2013 and peaked 7 days later, on 17/02/2013. Intellectual is at phase 5 and has
        // its peak still ahead, on 08/03/2013.
        QTest::newRow("best days from today, today being 05/03/2013")
            << QStringList{"--from-today", "--date", "2013/03/05"} << 100 << QVariantMap{}
            << QVariantMap{{"Emotion", "17/02/2013"},
                           {"Intellect", "08/03/2013"},
                           {"Physical", "25/02/2013"},
                           {"Intuitive", "23/02/2013"}}
            << QStringList{"22/01/2034"};
    }

    void statistics() {
        QFETCH(QStringList, extra);
        QFETCH(int, target);
        QFETCH(QVariantMap, counts);
        QFETCH(QVariantMap, firsts);
        QFETCH(QStringList, allTogether);
        const QStringList args = QStringList{"stats", "--birthday", "1980/06/15"} + extra;

        const Run json = run(QStringList(args) << "--json");
        QCOMPARE(json.code, 0);
        const QJsonObject o = jsonObject(json.out);
        QCOMPARE(o.size(), 15);
        int previous = -1;
        for (const QString& key : kPanelKeys) { // every list, in the panel's order
            const int at = int(json.out.indexOf('"' + key.toUtf8() + "\":["));
            QVERIFY2(at > previous, qPrintable(key));
            previous = at;
        }
        for (auto it = counts.cbegin(); it != counts.cend(); ++it)
            QCOMPARE(o.value(keyOf(it.key())).toArray().size(), it.value().toInt());
        for (auto it = firsts.cbegin(); it != firsts.cend(); ++it)
            QCOMPARE(o.value(keyOf(it.key())).toArray().first().toString(),
                     isoFromShown(it.value().toString()));
        const QJsonArray all = o.value("all").toArray();
        QVERIFY(all.size() >= allTogether.size());
        for (int i = 0; i < allTogether.size(); ++i)
            QCOMPARE(all[i].toString(), isoFromShown(allTogether[i]));
        // Every day of a single-cycle list stands at the top (or bottom) of its own cycle.
        for (int c = 0; c < 4; ++c) {
            const QJsonArray list = o.value(kPanelKeys[c]).toArray();
            QVERIFY(!list.isEmpty());
            const DateTime birthday = encodeDate(1980, 6, 15);
            for (const QJsonValue& d : list)
                QCOMPARE(powerOn(birthday, parseIso(d.toString()), kCycles[c].period), target);
        }

        // The text lists the same dates under the same titles.
        const Run plain = run(args);
        QCOMPARE(plain.code, 0);
        QStringList expected;
        for (const QString& title : kPanelTitles) {
            if (!expected.isEmpty()) expected << QString();
            expected << title;
            for (const QJsonValue& d : o.value(keyOf(title)).toArray())
                expected << shownFromIso(d.toString());
        }
        QCOMPARE(lines(plain.out), expected);
    }

    void commandLines_data() {
        QTest::addColumn<QStringList>("args");
        QTest::addColumn<QByteArray>("settings"); // written to the settings file when set
        QTest::addColumn<int>("code");
        QTest::addColumn<QString>("inOut");
        QTest::addColumn<QString>("inErr");
        const QByteArray none;
        const QString b = "--birthday";

        QTest::newRow("help is printed and succeeds")
            << QStringList{"--help"} << none << 0 << "Usage: ondulis-cli today"
            << "";
        QTest::newRow("help after a command too")
            << QStringList{"stats", "-h"} << none << 0 << "--from-today"
            << "";
        QTest::newRow("no command shows the usage") << QStringList{} << none << 2 << ""
                                                    << "Usage: ondulis-cli";
        QTest::newRow("an unknown command shows the usage")
            << QStringList{"tomorrow"} << none << 2 << ""
            << "unknown command \"tomorrow\"";
        QTest::newRow("an unknown option shows the usage")
            << QStringList{"today", b, "1980/06/15", "--verbose"} << none << 2 << ""
            << "unknown option \"--verbose\" for today\nUsage:";
        QTest::newRow("an option of another command is refused")
            << QStringList{"today", b, "1980/06/15", "--worst"} << none << 2 << ""
            << "unknown option \"--worst\" for today";
        QTest::newRow("an option without its value")
            << QStringList{"curve", b, "1980/06/15", "--days"} << none << 2 << ""
            << "--days needs a value";
        QTest::newRow("a stray word") << QStringList{"waybar", "now"} << none << 2 << ""
                                      << "unexpected argument \"now\"";
        QTest::newRow("a month out of range names the ranges")
            << QStringList{"today", b, "1980/13/01"} << none << 2 << ""
            << "--birthday \"1980/13/01\": out of range: the year goes from 1 to 2999, the month "
               "from 1 to 12 and the day from 1 to 31\n";
        QTest::newRow("the year 3000 is out of range")
            << QStringList{"today", b, "3000/01/01"} << none << 2 << ""
            << "\"3000/01/01\": out of range: the year goes from 1 to 2999";
        QTest::newRow("a day 32 is out of range")
            << QStringList{"curve", b, "1980/06/15", "--date", "2013/01/32"} << none << 2 << ""
            << "--date \"2013/01/32\": out of range";
        QTest::newRow("letters are not a date number")
            << QStringList{"today", b, "19a0/06/15"} << none << 2 << ""
            << "--birthday \"19a0/06/15\": The Date is not correct, it is not a date number";
        QTest::newRow("an empty day is not a date number")
            << QStringList{"today", b, "1980/06/"} << none << 2 << ""
            << "it is not a date number";
        QTest::newRow("a year beyond 32 bits is not a date number")
            << QStringList{"today", b, "19800000000/06/15"} << none << 2 << ""
            << "it is not a date number";
        QTest::newRow("30 February is no calendar date")
            << QStringList{"today", b, "1980/02/30"} << none << 2 << ""
            << "--birthday \"1980/02/30\": Date format is not valid...";
        QTest::newRow("ISO 8601's shape of date is taken too")
            << QStringList{"today", b, "1980-06-15", "--date", "2013-03-05"} << none << 0
            << "emotional       5 %  level  0"
            << "";
        QTest::newRow("the two shapes mixed are refused")
            << QStringList{"today", b, "1980-06/15"} << none << 2 << ""
            << "write the date as YYYY/MM/DD";
        QTest::newRow("another shape of date is refused")
            << QStringList{"today", b, "15.06.1980"} << none << 2 << ""
            << "write the date as YYYY/MM/DD";
        QTest::newRow("an ISO date is checked like the others")
            << QStringList{"today", b, "1980-02-30"} << none << 2 << ""
            << "--birthday \"1980-02-30\": Date format is not valid...";
        QTest::newRow("the date is checked like the birthday")
            << QStringList{"curve", b, "1980/06/15", "--date", "2013/04/31"} << none << 2 << ""
            << "--date \"2013/04/31\": Date format is not valid...";
        QTest::newRow("a bad date is reported before the missing settings")
            << QStringList{"today", "--date", "2013/00/01"} << none << 2 << ""
            << "--date";
        QTest::newRow("zero days")
            << QStringList{"curve", b, "1980/06/15", "--days", "0"} << none << 2 << ""
            << "--days \"0\": give a whole number of days from 1 to 36525";
        QTest::newRow("a curve that leaves the calendar")
            << QStringList{"curve", b, "1980/06/15", "--date", "0001/01/10"} << none << 2 << ""
            << "leaves the calendar";
        QTest::newRow("control characters in an argument are not echoed")
            << QStringList{"today", b, "\x1b[31m"} << none << 2 << ""
            << "\"?[31m\"";
        QTest::newRow("no settings file and no birthday") << QStringList{"today"} << none << 3 << ""
                                                          << "no settings file at";
        QTest::newRow("a stored year 0000 is no usable birthday")
            << QStringList{"waybar"} << QByteArray("Ann;0000;06;15;Bob\"1975;06;02;0;0;1\n") << 3
            << ""
            << "no usable birthday for person 1";
        QTest::newRow("a stored 30 February is no usable birthday")
            << QStringList{"curve"} << QByteArray("Ann;1980;02;30;Bob\"1975;06;02;0;0;1\n") << 3
            << ""
            << "no usable birthday for person 1";
        QTest::newRow("a damaged person 2 matters only while comparing")
            << QStringList{"today"} << QByteArray("Ann;1980;06;15;Bob\"19x5;06;02;1;0;1\n") << 3
            << ""
            << "no usable birthday for person 2";
        QTest::newRow("a damaged person 2 is ignored when not comparing")
            << QStringList{"today", "--date", "2013/03/05"}
            << QByteArray("Ann;1980;06;15;Bob\"19x5;06;02;0;0;1\n") << 0
            << "emotional       5 %  level  0\n"
            << "";
        QTest::newRow("critical: zero days")
            << QStringList{"critical", b, "1980/06/15", "--days", "0"} << none << 2 << ""
            << "--days \"0\": give a whole number of days";
        QTest::newRow("critical: days that are no number")
            << QStringList{"critical", b, "1980/06/15", "--days", "a week"} << none << 2 << ""
            << "--days \"a week\"";
        QTest::newRow("critical: the last day a date can take, alone")
            << QStringList{"critical", b, "2999/12/31", "--date", "2999/12/31", "--days", "1"}
            << none << 0 << "31/12/2999  emotional, intellectual, physical, intuitive  quadruple\n"
            << "";
        QTest::newRow("waybar takes no --days")
            << QStringList{"waybar", b, "1980/06/15", "--days", "3"} << none << 2 << ""
            << "unknown option \"--days\" for waybar";
        QTest::newRow("compat: --birthday without --with")
            << QStringList{"compat", b, "1980/06/15"} << none << 2 << ""
            << "--birthday needs --with too";
        QTest::newRow("compat: --with without --birthday")
            << QStringList{"compat", "--with", "1980/06/15"} << none << 2 << ""
            << "--with needs --birthday too";
        QTest::newRow("compat: a bad second birthday")
            << QStringList{"compat", b, "1980/06/15", "--with", "1980/02/30"} << none << 2 << ""
            << "--with \"1980/02/30\": Date format is not valid...";
        QTest::newRow("compat: --date is not one of its options")
            << QStringList{"compat",     b,        "1980/06/15", "--with",
                           "1980/06/15", "--date", "2013/03/05"}
            << none << 2 << ""
            << "unknown option \"--date\" for compat";
        QTest::newRow("compat: person 2 stored as no date is missing, comparison off or not")
            << QStringList{"compat"} << QByteArray("Ann;1980;06;15;Bob\"0000;00;00;0;0;1\n") << 3
            << ""
            << "no usable birthday for person 2; set it up in Ondulis";
        QTest::newRow("compat: person 2 with empty fields is missing")
            << QStringList{"compat"} << QByteArray("Ann;1980;06;15;\";;;0;0;1\n") << 3 << ""
            << "no usable birthday for person 2";
        QTest::newRow("compat: a person 1 that is no date")
            << QStringList{"compat"} << QByteArray("Ann;1980;02;30;Bob\"1975;06;02;0;0;1\n") << 3
            << ""
            << "no usable birthday for person 1";
        QTest::newRow("compat: person 2 from the file though comparison is off")
            << QStringList{"compat"} << QByteArray("Ann;1980;06;15;Bob\"1975;06;02;0;0;1\n") << 0
            << "overall        53 %\n"
            << "";
        QTest::newRow("ics: -o without a file")
            << QStringList{"ics", b, "1980/06/15", "-o"} << none << 2 << ""
            << "-o needs a value";
        QTest::newRow("ics: an empty file name")
            << QStringList{"ics", b, "1980/06/15", "--output="} << none << 2 << ""
            << "-o needs a file name";
        QTest::newRow("ics: no JSON")
            << QStringList{"ics", b, "1980/06/15", "--json"} << none << 2 << ""
            << "unknown option \"--json\" for ics";
        QTest::newRow("ics: -o belongs to ics only")
            << QStringList{"today", b, "1980/06/15", "-o", "x.ics"} << none << 2 << ""
            << "unknown option \"-o\" for today";
        QTest::newRow("ics: --critical takes no value")
            << QStringList{"ics", b, "1980/06/15", "--critical=yes"} << none << 2 << ""
            << "--critical takes no value";
        QTest::newRow("ics: more days than a century")
            << QStringList{"ics", b, "1980/06/15", "--days", "36526"} << none << 2 << ""
            << "--days \"36526\": give a whole number of days from 1 to 36525";
        QTest::newRow("ics: a bad date")
            << QStringList{"ics", b, "1980/06/15", "--date", "2013/13/01"} << none << 2 << ""
            << "--date \"2013/13/01\"";
        QTest::newRow("ics: no settings file") << QStringList{"ics"} << none << 3 << ""
                                               << "no settings file at";
        QTest::newRow("a birthday given wins over the settings file")
            << QStringList{"today", b, "2013/03/05", "--date", "2013/03/05"}
            << QByteArray("Ann;0000;06;15;Bob\"1975;06;02;0;0;1\n") << 0
            << "emotional      50 %  level  5\n"
            << "";
    }

    // Runs one row and looks for its texts in the two streams, then checks that the stream which
    // should be silent is silent.
    void commandLines() {
        QFETCH(QStringList, args);
        QFETCH(QByteArray, settings);
        QFETCH(int, code);
        QFETCH(QString, inOut);
        QFETCH(QString, inErr);
        QTemporaryDir dir;
        QString settingsPath;
        // isNull, not isEmpty: a row could then also give an empty file. Without a file the path
        // stays empty and environment() points to one that does not exist.
        if (!settings.isNull()) {
            settingsPath = dir.filePath("ondulis.ini");
            QVERIFY(writeFile(settingsPath, settings));
        }
        const Run r = run(args, environment(settingsPath));
        QCOMPARE(r.code, code);
        QVERIFY2(QString::fromUtf8(r.out).contains(inOut), r.out.constData());
        QVERIFY2(QString::fromUtf8(r.err).contains(inErr), r.err.constData());
        // A refused command prints nothing on standard output, so a script or a bar that reads it
        // cannot take half an answer for a result. A successful one leaves standard error empty.
        if (code != 0) QCOMPARE(r.out, QByteArray());
        if (code == 0) QCOMPARE(r.err, QByteArray());
    }

    // The path exists but cannot be read as a file. The exit code is the same as for a missing
    // file, and the message tells the two apart.
    void unreadableSettings() {
        QTemporaryDir dir;
        const Run r = run({"today"}, environment(dir.path())); // a folder, not a file
        QCOMPARE(r.code, 3);
        QVERIFY2(r.err.contains("cannot be read"), r.err.constData());
    }

    void trayProgramsSettings_data() {
        QTest::addColumn<bool>("compare");
        QTest::newRow("comparison off: person 1 alone") << false;
        QTest::newRow("comparison on: person 2 beside person 1") << true;
    }

    // The file as the tray program writes it; the names survive ";", quotes, backslashes,
    // markup characters and a tab, and nothing is written back.
    void trayProgramsSettings() {
        QFETCH(bool, compare);
        const SettingsFields f = annAndBob(compare);
        QTemporaryDir dir;
        const QString path = dir.filePath("ondulis.ini");
        const QByteArray content = fixtureLine(f);
        QVERIFY(writeFile(path, content));
        const QDateTime modified = QFileInfo(path).lastModified();
        const QProcessEnvironment env = environment(path);
        const QStringList day{"--date", "2013/03/05"};

        const Run json = run(QStringList{"today", "--json"} + day, env);
        QCOMPARE(json.code, 0);
        QCOMPARE(json.out.count('\n'), 1);
        QVERIFY(!json.out.contains('\t'));
        const QJsonObject o = jsonObject(json.out);
        QCOMPARE(o.value("name").toString(), QString::fromStdString(f.name1));
        QCOMPARE(o.value("birthday").toString(), QString("1980-06-15"));
        QCOMPARE(
            o.value("cycles").toObject().value("intellectual").toObject().value("power").toInt(),
            91);
        QCOMPARE(o.contains("person2"), compare);
        if (compare) {
            const QJsonObject p2 = o.value("person2").toObject();
            QCOMPARE(p2.value("name").toString(), QString::fromStdString(f.name2));
            QCOMPARE(p2.value("birthday").toString(), QString("1975-06-02"));
            QList<int> powers;
            for (const QString& name : kCycleNames)
                powers
                    << p2.value("cycles").toObject().value(name).toObject().value("power").toInt();
            QCOMPARE(powers, (QList<int>{39, 23, 18, 26}));
        }

        const Run plain = run(QStringList{"today"} + day, env);
        QCOMPARE(plain.code, 0);
        QCOMPARE(lines(plain.out).first(),
                 compare ? QString("emotional       5 %  level  0     39 %  level  4")
                         : QString("emotional       5 %  level  0"));

        // Waybar reads text and tooltip as markup: the name's &, < and > are escaped.
        const Run bar = run(QStringList{"waybar"} + day, env);
        QCOMPARE(bar.code, 0);
        QCOMPARE(bar.out.count('\n'), 1);
        const QJsonObject w = jsonObject(bar.out);
        QCOMPARE(w.value("text").toString(), QString("5% 91% 18% 50%"));
        QCOMPARE(w.value("tooltip").toString(),
                 QString("Hello Ann \"The;Best\" &lt;\\o/&gt; &amp; co\tx.\n"
                         "Today your powers are :\n5 % emotional\n91 % intellectual\n"
                         "18 % physical\n50 % intuitive"));
        QCOMPARE(w.value("class").toString(), QString("intellectual"));
        QCOMPARE(w.value("percentage").toInt(), 91);

        const Run curve = run(QStringList{"curve", "--days", "1"} + day, env);
        QCOMPARE(lines(curve.out), QStringList{"05/03/2013   5  91  18  50"});
        const Run stats = run({"stats", "--json"}, env);
        QCOMPARE(jsonObject(stats.out).value("physical").toArray().first().toString(),
                 QString("1980-06-21"));

        QCOMPARE(QDir(dir.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot),
                 QStringList{"ondulis.ini"});
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        QCOMPARE(file.readAll(), content);
        QCOMPARE(QFileInfo(path).lastModified(), modified);
    }

    // In the Latin-1 row the last byte of each name opens a longer UTF-8 sequence that the
    // separator after it cannot continue, so the name is not valid UTF-8 and must be read as
    // Latin-1. Both rows must show the same letters.
    void storedNameEncodings_data() {
        QTest::addColumn<QByteArray>("name1");
        QTest::addColumn<QByteArray>("name2");
        QTest::addColumn<QString>("shown1");
        QTest::addColumn<QString>("shown2");
        QTest::newRow("Latin-1 names, as an older writer left them")
            << QByteArray("Ren\xE9") << QByteArray("Zo\xEB") << QString("René") << QString("Zoë");
        QTest::newRow("UTF-8 names") << QByteArray("Ren\xC3\xA9") << QByteArray("Zo\xC3\xAB")
                                     << QString("René") << QString("Zoë");
    }

    // The tray program reads these names the same way (settings/, storedNameAsUtf8).
    void storedNameEncodings() {
        QFETCH(QByteArray, name1);
        QFETCH(QByteArray, name2);
        QFETCH(QString, shown1);
        QFETCH(QString, shown2);
        QTemporaryDir dir;
        const QString path = dir.filePath("ondulis.ini");
        // The line is put together by hand so that the bytes of the names reach the file just as
        // the row gives them. The comparison flag is 1, because the second name appears in the
        // output of today only while comparing.
        QVERIFY(writeFile(path, name1 + ";1980;06;15;" + name2 + "\"1975;06;02;1;0;1\n"));
        const Run r = run({"today", "--json", "--date", "2013/03/05"}, environment(path));
        QCOMPARE(r.code, 0);
        const QJsonObject o = jsonObject(r.out);
        QCOMPARE(o.value("name").toString(), shown1);
        QCOMPARE(o.value("person2").toObject().value("name").toString(), shown2);
    }

    // The class names the strongest cycle, and among equals the one that comes first. The third
    // row is ten days earlier than the others, where the phases are 13, 28, 4 and 9 and intuitive
    // reaches 100.
    void waybarTies_data() {
        QTest::addColumn<QString>("birthday");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("cls");
        QTest::newRow("all at 50: the tie stays with emotional") << "2013/03/05"
                                                                 << "50% 50% 50% 50%"
                                                                 << "emotional";
        QTest::newRow("physical 63 beats the others") << "2013/03/04"
                                                      << "61% 59% 63% 58%"
                                                      << "physical";
        QTest::newRow("intuitive 100 beats physical 94") << "1980/06/15"
                                                         << "61% 9% 94% 100%"
                                                         << "intuitive";
    }

    void waybarTies() {
        QFETCH(QString, birthday);
        QFETCH(QString, text);
        QFETCH(QString, cls);
        const QString date = birthday == "1980/06/15" ? "2013/02/23" : "2013/03/05";
        const Run r = run({"waybar", "--birthday", birthday, "--date", date});
        QCOMPARE(r.code, 0);
        const QJsonObject w = jsonObject(r.out);
        QCOMPARE(w.value("text").toString(), text);
        QCOMPARE(w.value("class").toString(), cls);
        // Without a name, no greeting: the hint starts with the powers.
        QCOMPARE(w.value("tooltip").toString().section('\n', 0, 0),
                 QString("Today your powers are :"));
    }

    // A range needs at least 38 days, the longest period, to be sure of meeting phase 0 and the
    // half of each cycle; the rows have 39 to 45. The last row starts on 20/11/2999 and its 42nd
    // day is 31/12/2999.
    void criticalDays_data() {
        QTest::addColumn<QString>("birthday");
        QTest::addColumn<QString>("date");
        QTest::addColumn<int>("days");
        QTest::newRow("born long before the date") << "1980/06/15"
                                                   << "2013/03/05" << 40;
        QTest::newRow("born after the date") << "2020/01/01"
                                             << "2013/03/05" << 40;
        QTest::newRow("born on the first day: all four together") << "1980/06/15"
                                                                  << "1980/06/15" << 39;
        QTest::newRow("born and counted before 30/12/1899") << "1850/01/01"
                                                            << "1890/06/15" << 40;
        QTest::newRow("days across 30/12/1899") << "1850/01/01"
                                                << "1899/12/10" << 45;
        QTest::newRow("born after 30/12/1899, days before it") << "1899/12/31"
                                                               << "1899/12/01" << 40;
        QTest::newRow("the first days of the calendar") << "0001/01/01"
                                                        << "0001/01/01" << 39;
        QTest::newRow("the last days a date can take") << "1980/06/15"
                                                       << "2999/11/20" << 42;
    }

    // Every day of the range against the definition, in text and JSON; a frozen evening clock
    // so that the time of day cannot move a day.
    void criticalDays() {
        QFETCH(QString, birthday);
        QFETCH(QString, date);
        QFETCH(int, days);
        const QProcessEnvironment env = withClock(environment(), "2026-12-14 18:00:00");
        const QStringList args{"critical", "--birthday",         birthday, "--date", date,
                               "--days",   QString::number(days)};
        const QStringList together{"", "", "double", "triple", "quadruple"};
        QStringList expectedLines;
        QJsonArray expectedJson;
        QList<int> timesCritical(4, 0);
        for (int k = 0; k < days; ++k) {
            const QDate day = dateOf(date).addDays(k);
            const QStringList names = criticalNames(dateOf(birthday), day);
            if (names.isEmpty()) continue;
            const QString text = day.toString("dd/MM/yyyy");
            expectedLines << text + "  " + names.join(", ") +
                                 (names.size() > 1 ? "  " + together[names.size()] : QString());
            expectedJson.append(QJsonObject{{"date", day.toString(Qt::ISODate)},
                                            {"cycles", QJsonArray::fromStringList(names)}});
            for (const QString& name : names)
                ++timesCritical[kCycleNames.indexOf(name)];
        }
        // Every period is met at both of its crossings.
        for (int i = 0; i < 4; ++i)
            QVERIFY2(timesCritical[i] >= 2, qPrintable(kCycleNames[i]));

        const Run plain = run(args, env);
        QCOMPARE(plain.code, 0);
        QCOMPARE(plain.err, QByteArray());
        QCOMPARE(lines(plain.out), expectedLines);
        const Run json = run(QStringList(args) << "--json", env);
        QCOMPARE(json.code, 0);
        QCOMPARE(json.out.count('\n'), 1);
        QCOMPARE(QJsonDocument::fromJson(json.out).array(), expectedJson);
    }

    // Without --days the list covers 31 days starting at the date itself, not centred on it as the
    // curve is. Just the dates are compared, the first ten characters of each line; criticalDays
    // checks the rest.
    void criticalDaysDefaultToAMonth() {
        const Run r = run({"critical", "--birthday", "1980/06/15", "--date", "2013/03/05"});
        QCOMPARE(r.code, 0);
        QStringList expected;
        for (int k = 0; k < 31; ++k) {
            const QDate day = QDate(2013, 3, 5).addDays(k);
            if (!criticalNames(QDate(1980, 6, 15), day).isEmpty())
                expected << day.toString("dd/MM/yyyy");
        }
        QStringList got;
        for (const QString& line : lines(r.out))
            got << line.left(10);
        QCOMPARE(got, expected);
    }

    // Dates on both sides of 30/12/1899, each with a clock at a different point of the day,
    // including one second after midnight and one second before it, where a slip between day and
    // time would move the date.
    void dateBeforeAndAfter1899_data() {
        QTest::addColumn<QString>("birthday");
        QTest::addColumn<QString>("date");
        QTest::addColumn<QString>("clock");
        QTest::newRow("1890, in the evening") << "1850/01/01"
                                              << "1890/06/15"
                                              << "2026-12-14 18:00:00";
        QTest::newRow("the day before 30/12/1899, a second after midnight")
            << "1850/01/01"
            << "1899/12/29"
            << "2026-12-14 00:00:01";
        QTest::newRow("30/12/1899, a second before midnight") << "1850/01/01"
                                                              << "1899/12/30"
                                                              << "2026-12-14 23:59:59";
        QTest::newRow("the day after 30/12/1899") << "1850/01/01"
                                                  << "1899/12/31"
                                                  << "2026-12-14 18:00:00";
        QTest::newRow("2013, born after 1900") << "1980/06/15"
                                               << "2013/03/05"
                                               << "2026-12-14 18:00:00";
        QTest::newRow("the year 1066, born after it") << "1980/06/15"
                                                      << "1066/10/14"
                                                      << "2026-12-14 12:00:00";
    }

    // A day given with --date is that day, whatever the year and the time of day.
    void dateBeforeAndAfter1899() {
        QFETCH(QString, birthday);
        QFETCH(QString, date);
        QFETCH(QString, clock);
        const QProcessEnvironment env = withClock(environment(), clock);
        const QDate day = dateOf(date);
        const QString shown = day.toString("dd/MM/yyyy");
        const QStringList person{"--birthday", birthday, "--date", date};

        const Run today = run(QStringList{"today", "--json"} + person, env);
        QCOMPARE(today.code, 0);
        const QJsonObject o = jsonObject(today.out);
        QCOMPARE(o.value("date").toString(), day.toString(Qt::ISODate));
        const qint64 n = dateOf(birthday).daysTo(day);
        for (int i = 0; i < 4; ++i)
            QCOMPARE(o.value("cycles")
                         .toObject()
                         .value(kCycleNames[i])
                         .toObject()
                         .value("power")
                         .toInt(-1),
                     power(n, kCycles[static_cast<std::size_t>(i)].period));

        const Run curve = run(QStringList{"curve", "--days", "1"} + person, env);
        QCOMPARE(curve.code, 0);
        QCOMPARE(curve.out.left(10), shown.toUtf8());

        const Run critical = run(QStringList{"critical", "--days", "1", "--json"} + person, env);
        QCOMPARE(critical.code, 0);
        const QStringList names = criticalNames(dateOf(birthday), day);
        QCOMPARE(QJsonDocument::fromJson(critical.out).array().size(), names.isEmpty() ? 0 : 1);

        // From today: an emotional repetition ends at midnight of the day, before the moment,
        // so the first best day listed is the one of the next repetition, 7 days on.
        const QString born = commandLineDate(day.addDays(-28 * 100));
        const Run stats =
            run({"stats", "--json", "--from-today", "--birthday", born, "--date", date}, env);
        QCOMPARE(stats.code, 0);
        QCOMPARE(jsonObject(stats.out).value("emotional").toArray().first().toString(),
                 day.addDays(7).toString(Qt::ISODate));
    }

    // The overall value is the mean of the four rounded ones. For 14 days the values 0, 15, 22 and
    // 26 add up to 63, and 15.75 gives 16.
    void compatibility_data() {
        QTest::addColumn<QString>("first");
        QTest::addColumn<QString>("second");
        QTest::addColumn<QList<int>>("expected"); // the four cycles, then overall
        QTest::newRow("equal birthdays: 100 everywhere")
            << "1980/06/15"
            << "1980/06/15" << QList<int>{100, 100, 100, 100, 100};
        QTest::newRow("14 days: emotional half a period apart")
            << "1980/06/15"
            << "1980/06/29" << QList<int>{0, 15, 22, 26, 16};
        QTest::newRow("19 days: intuitive half a period apart")
            << "1980/06/15"
            << "1980/07/04" << QList<int>{36, 15, 65, 0, 29};
        QTest::newRow("across 30/12/1899: the mean 86.5 goes to 86")
            << "1899/12/29"
            << "1899/12/31" << QList<int>{86, 88, 83, 89, 86};
        QTest::newRow("59598 days: intellectual in step, emotional opposite")
            << "1850/01/01"
            << "2013/03/05" << QList<int>{0, 100, 57, 26, 46};
    }

    // Each row in both orders: the persons can be swapped.
    void compatibility() {
        QFETCH(QString, first);
        QFETCH(QString, second);
        QFETCH(QList<int>, expected);
        QCOMPARE(compatibilityByDefinition(dateOf(first), dateOf(second)), expected);
        for (const auto& [a, b] : {std::pair(first, second), std::pair(second, first)}) {
            const QStringList args{"compat", "--birthday", a, "--with", b};
            const Run plain = run(args);
            QCOMPARE(plain.code, 0);
            QStringList expectedLines;
            for (int i = 0; i < 5; ++i)
                expectedLines << QString::asprintf(
                    "%-13s %3d %%", i < 4 ? qPrintable(kCycleNames[i]) : "overall", expected[i]);
            QCOMPARE(lines(plain.out), expectedLines);

            const Run json = run(QStringList(args) << "--json");
            QCOMPARE(json.code, 0);
            const QJsonObject o = jsonObject(json.out);
            QList<int> got;
            for (const QString& name : kCycleNames)
                got << o.value("cycles")
                           .toObject()
                           .value(name)
                           .toObject()
                           .value("compatibility")
                           .toInt(-1);
            got << o.value("overall").toInt(-1);
            QCOMPARE(got, expected);
            QCOMPARE(o.value("daysApart").toInteger(), dateOf(a).daysTo(dateOf(b)));
            QCOMPARE(o.value("person1").toObject().value("birthday").toString(),
                     dateOf(a).toString(Qt::ISODate));
            QCOMPARE(o.value("person2").toObject().value("birthday").toString(),
                     dateOf(b).toString(Qt::ISODate));
        }
    }

    // The two rows differ in the comparison flag alone and must give the same answer, since compat
    // asks for both persons in any case.
    void compatibilityFromSettings_data() {
        QTest::addColumn<bool>("compare");
        QTest::newRow("comparison off: person 2 is read all the same") << false;
        QTest::newRow("comparison on") << true;
    }

    void compatibilityFromSettings() {
        QFETCH(bool, compare);
        const SettingsFields f = annAndBob(compare);
        QTemporaryDir dir;
        const QString path = dir.filePath("ondulis.ini");
        QVERIFY(writeFile(path, fixtureLine(f)));
        const Run r = run({"compat", "--json"}, environment(path));
        QCOMPARE(r.code, 0);
        const QJsonObject o = jsonObject(r.out);
        QCOMPARE(o.value("person1").toObject().value("name").toString(),
                 QString::fromStdString(f.name1));
        QCOMPARE(o.value("person2").toObject().value("name").toString(),
                 QString::fromStdString(f.name2));
        // The value is 53, from 1840 days between the stored birthdays; the definition works it
        // out again here, so it follows if the dates in this line are changed together with
        // annAndBob.
        QCOMPARE(o.value("overall").toInt(-1),
                 compatibilityByDefinition(QDate(1980, 6, 15), QDate(1975, 6, 2)).last());
    }

    // The four combinations of a file beside the program and one under XDG_CONFIG_HOME. The stored
    // name tells which file was read, and with both present the one beside the program wins.
    void settingsLookupWritesNothing_data() {
        QTest::addColumn<bool>("beside");
        QTest::addColumn<bool>("xdg");
        QTest::addColumn<QString>("name"); // empty: no settings found
        QTest::newRow("a file beside the program") << true << false << "Beside";
        QTest::newRow("none beside: the one under XDG_CONFIG_HOME") << false << true << "Xdg";
        QTest::newRow("both: the one beside the program") << true << true << "Beside";
        QTest::newRow("none at all") << false << false << "";
    }

    // The command line only reads: traced, it opens nothing for writing and makes, renames
    // or removes no file, even in a folder it could write to.
    void settingsLookupWritesNothing() {
        QFETCH(bool, beside);
        QFETCH(bool, xdg);
        QFETCH(QString, name);
        const QString strace = QStandardPaths::findExecutable("strace");
        if (strace.isEmpty()) QSKIP("strace is not installed (scripts/deps.sh installs it)");
        QTemporaryDir dir;
        // The program runs as a copy in a fresh folder, because the search looks beside the
        // program: the folder of the real one may hold other files and must not get a test's
        // settings.
        const QString program = dir.filePath("ondulis-cli");
        QVERIFY(QFile::copy(cliPath(), program));
        QVERIFY(QFile::setPermissions(program, QFile::ReadOwner | QFile::ExeOwner));
        const QByteArray birthday = ";1980;06;15;Bob\"1975;06;02;0;0;1\n";
        if (beside) QVERIFY(writeFile(dir.filePath("ondulis.ini"), "Beside" + birthday));
        QTemporaryDir config;
        QVERIFY(QDir(config.path()).mkpath("ondulis"));
        if (xdg) QVERIFY(writeFile(config.filePath("ondulis/ondulis.ini"), "Xdg" + birthday));
        QProcessEnvironment env = environment();
        // With the variable set the program would go straight to the named file, and the search
        // under test would not take place.
        env.remove("ONDULIS_SETTINGS");
        env.insert("XDG_CONFIG_HOME", config.path());
        const QString log = dir.filePath("trace.log");
        // strace follows child processes (-f), records the calls that take a file name and writes
        // them to the log. The log lies in the same folder, but strace itself writes it, so it
        // does not appear among the traced calls.
        const Run r = run({"-f", "-qq", "-e", "trace=%file", "-o", log, program, "today", "--json",
                           "--date", "2013/03/05"},
                          env, strace);
        QFile traced(log);
        // strace passes on the exit code of the program it runs, and the rows expect 0 or 3.
        // Another code or a missing log is taken to mean that tracing is not permitted here, as in
        // some containers.
        if ((r.code != 0 && r.code != 3) || !traced.open(QIODevice::ReadOnly))
            QSKIP("strace cannot trace here (no ptrace permission)");
        QCOMPARE(r.code, name.isEmpty() ? 3 : 0);
        if (!name.isEmpty()) QCOMPARE(jsonObject(r.out).value("name").toString(), name);
        // Two kinds of match: a line that starts with the process number and a call that makes,
        // renames, removes or alters a file, or an open flag for writing or creating anywhere in
        // the line. Plain reads and checks for existence pass. A call that failed matches too, so
        // even an attempt to write counts.
        static const QRegularExpression writing(
            "^\\d+ +(creat|mkdirat|mkdir|unlinkat|unlink|rmdir|renameat2|renameat|rename|linkat|"
            "link|symlinkat|symlink|chmod|fchmodat|chown|lchown|fchownat|truncate|mknodat|mknod|"
            "utimensat|utimes)\\(|O_WRONLY|O_RDWR|O_CREAT|O_TRUNC");
        for (const QByteArray& call : traced.readAll().split('\n'))
            QVERIFY2(!writing.match(QString::fromLocal8Bit(call)).hasMatch(), call.constData());
    }

    // The help's two examples of calendar events, a single cycle's list and the list of all
    // four, are events the calendar writes, in every language. 60 days from 01/01/2034 hold a
    // day of the all-four list for this birthday.
    void helpQuotesTheCalendarsEvents_data() {
        QTest::addColumn<QString>("language");
        for (const char* language :
             {"en", "fr", "de", "es", "it", "pt_BR", "nl", "pl", "ru", "ja", "zh_CN"})
            QTest::newRow(language) << QString::fromLatin1(language);
    }

    void helpQuotesTheCalendarsEvents() {
        QFETCH(QString, language);
        QProcessEnvironment env = environment();
        env.insert("LANGUAGE", language);
        const Run help = run({"--help"}, env);
        QCOMPARE(help.code, 0);
        const QString helpText = QString::fromUtf8(help.out).simplified();
        const Run calendar =
            run({"ics", "--birthday", "1980/06/15", "--date", "2034/01/01", "--days", "60"}, env);
        QCOMPARE(calendar.code, 0);
        // Folded lines joined again.
        const QString ics = QString::fromUtf8(calendar.out).replace("\r\n ", "");
        QStringList quoted, summaries;
        for (const QString& line : ics.split("\r\n")) {
            if (!line.startsWith("SUMMARY:")) continue;
            const QString summary = line.mid(8);
            if (summaries.contains(summary)) continue;
            summaries << summary;
            if (helpText.contains(summary)) quoted << summary;
        }
        QVERIFY2(summaries.size() == 15, qPrintable(summaries.join('\n')));
        QVERIFY2(quoted.size() == 2,
                 qPrintable(QStringLiteral("the help quotes %1 of the events:\n%2")
                                .arg(quoted.size())
                                .arg(summaries.join('\n'))));
    }

    // Without ONDULIS_SETTINGS the file is found as the tray program finds it: beside the
    // program in a folder that can hold it.
    void settingsBesideTheProgram() {
        // Covers the lookup beside the program without strace, so it is still tested where
        // settingsLookupWritesNothing has to skip. The variable is removed for the same reason as
        // there, and the temporary home holds no other settings that could answer instead.
        QTemporaryDir dir;
        const QString program = dir.filePath("ondulis-cli");
        QVERIFY(QFile::copy(cliPath(), program));
        QVERIFY(QFile::setPermissions(program, QFile::ReadOwner | QFile::ExeOwner));
        QVERIFY(writeFile(dir.filePath("ondulis.ini"), fixtureLine(annAndBob(false))));
        QProcessEnvironment env = environment();
        env.remove("ONDULIS_SETTINGS");
        const Run r = run({"today", "--json", "--date", "2013/03/05"}, env, program);
        QCOMPARE(r.code, 0);
        QCOMPARE(jsonObject(r.out).value("name").toString(),
                 QString::fromStdString(annAndBob(false).name1));
    }
};

// The main function without a graphical application: the cases start processes and compare text,
// so they also run on a machine without a display.
QTEST_GUILESS_MAIN(TestOndulisCli)
#include "test_ondulis_cli.moc"
