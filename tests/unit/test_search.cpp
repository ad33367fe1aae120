// SPDX-License-Identifier: GPL-3.0-or-later
// The best and worst day search: the figures known for one birthday, and the properties every
// list must have whatever the birthday.
#include <QTest>
#include <algorithm>

#include "model/cycles.h"
#include "statistics/search.h"

using namespace ondulis;

namespace {

QString text(DateTime t) {
    return QString::fromStdString(formatDate(t));
}

// The list of one cycle alone: the first four lists, in cycle order.
ResultList singleCycleList(int cycle) {
    return kResultLists[static_cast<std::size_t>(cycle)];
}

// An empty moment becomes nullopt, which makes searchDays list from birth. Other text must match
// the format in full, time included.
std::optional<DateTime> startAt(const QString& moment) {
    if (moment.isEmpty()) return std::nullopt;
    const QDateTime t = QDateTime::fromString(moment, QStringLiteral("dd/MM/yyyy hh:mm"));
    return fromCivil(t.date().year(), t.date().month(), t.date().day(), t.time().hour(),
                     t.time().minute());
}

// Target phase per cycle (emotional, intellectual, physical, intuitive) and mode.
constexpr int kBestPhase[4] = {7, 8, 6, 9};
// A phase is the number of days since birth modulo the period, with the birthday itself at 0. For
// a birth on 15/06/1980 the worst emotional day is 21 days on, 06/07/1980, and the worst intuitive
// day 28 days on, 13/07/1980.
constexpr int kWorstPhase[4] = {21, 25, 17, 28};

// Independent of the search's remainder rule: is some day within w of d a target day of cycle?
bool nearTarget(DateTime birthday, DateTime d, int cycle, int w, bool worst) {
    // Tries the 2w + 1 days around d. Take 21/06/1980 for a birth on 15/06/1980, best days: it is
    // day 6, the physical target. The emotional target 7 is met at t = 1, the intellectual 8 at t
    // = 2 and the intuitive 9 at t = 3, so that day belongs to grid 16.
    const int period = kCycles[static_cast<std::size_t>(cycle)].period;
    const int phase = worst ? kWorstPhase[cycle] : kBestPhase[cycle];
    for (int t = -w; t <= w; ++t) {
        const std::int64_t n = dayNumber(d) + t - dayNumber(birthday);
        // In C++ the remainder takes the sign of the dividend; adding the period and reducing
        // again keeps the phase within 0 to period - 1 for a negative n too.
        if (((n % period) + period) % period == phase) return true;
    }
    return false;
}

struct Combination {
    ResultList list;
    int base;                              // cycle whose target days are listed
    std::vector<std::pair<int, int>> near; // (cycle, window) that must all hold
};

const std::vector<Combination> kCombinations{
    {ResultList::EmotionalIntellectual, Emotional, {{Intellectual, 2}}},
    {ResultList::EmotionalIntuitive, Emotional, {{Intuitive, 2}}},
    {ResultList::EmotionalIntellectualIntuitive, Emotional, {{Intellectual, 2}, {Intuitive, 2}}},
    {ResultList::IntellectualIntuitive, Intellectual, {{Intuitive, 2}}},
    {ResultList::PhysicalEmotional, Physical, {{Emotional, 2}}},
    {ResultList::PhysicalIntellectual, Physical, {{Intellectual, 2}}},
    {ResultList::PhysicalIntuitive, Physical, {{Intuitive, 2}}},
    {ResultList::PhysicalEmotionalIntellectual, Physical, {{Emotional, 2}, {Intellectual, 2}}},
    {ResultList::PhysicalIntellectualIntuitive, Physical, {{Intellectual, 2}, {Intuitive, 3}}},
    {ResultList::PhysicalEmotionalIntuitive, Physical, {{Emotional, 2}, {Intuitive, 3}}},
    {ResultList::AllTogether, Physical, {{Emotional, 2}, {Intellectual, 2}, {Intuitive, 3}}},
};

} // namespace

// Two kinds of test support each other here. Fixed figures pin the results for a birth on
// 15/06/1980, while the property tests rebuild or bound the lists for other birthdays with
// nearTarget and kCombinations, apart from the search's own code. Lists are addressed by grid
// number through listOf. The remaining tests cover the start moment, the end date 120 years on and
// the dates that must be refused.
class TestSearch : public QObject {
    Q_OBJECT
private slots:
    void knownFigures_data();
    void knownFigures();
    void allTogetherFrom1980();
    void everyListedDayIsAtItsTopOrBottom_data();
    void everyListedDayIsAtItsTopOrBottom();
    void startMomentOnlyCutsLeadingRepetitions_data();
    void startMomentOnlyCutsLeadingRepetitions();
    void endDate_data();
    void endDate();
    void leapDayBirthdayRunsToTheEndDate();
    void noCalendarDateIsRefused_data();
    void noCalendarDateIsRefused();
};

// Birthday 15/06/1980 throughout; first and last are empty where nothing is known, count -1.
void TestSearch::knownFigures_data() {
    QTest::addColumn<bool>("worst");
    QTest::addColumn<QString>("from");
    QTest::addColumn<ResultList>("list");
    QTest::addColumn<QString>("first");
    QTest::addColumn<QString>("last");
    QTest::addColumn<int>("count");
    const QString birth;
    QTest::newRow("best emotional days start a week after birth, 1,566 of them")
        << false << birth << ResultList::Emotional << "22/06/1980"
        << "" << 1566;
    QTest::newRow("best intellectual days run past the end date to 18/06/2100, 1,329 of them")
        << false << birth << ResultList::Intellectual << "23/06/1980"
        << "18/06/2100" << 1329;
    QTest::newRow("best physical days: 1,906")
        << false << birth << ResultList::Physical << "21/06/1980"
        << "" << 1906;
    QTest::newRow("best intuitive days: 1,154")
        << false << birth << ResultList::Intuitive << "24/06/1980"
        << "" << 1154;
    QTest::newRow("Emo+Intel holds 238")
        << false << birth << ResultList::EmotionalIntellectual << ""
        << "" << 238;
    QTest::newRow("Emo+Intui holds 247") << false << birth << ResultList::EmotionalIntuitive << ""
                                         << "" << 247;
    QTest::newRow("Em+Int+Intui holds 38")
        << false << birth << ResultList::EmotionalIntellectualIntuitive << ""
        << "" << 38;
    QTest::newRow("Intel+Intui holds 175")
        << false << birth << ResultList::IntellectualIntuitive << ""
        << "" << 175;
    QTest::newRow("Phys+Emo holds 341") << false << birth << ResultList::PhysicalEmotional << ""
                                        << "" << 341;
    QTest::newRow("Phy+Intel holds 289") << false << birth << ResultList::PhysicalIntellectual << ""
                                         << "" << 289;
    QTest::newRow("Phys+Intui holds 251") << false << birth << ResultList::PhysicalIntuitive << ""
                                          << "" << 251;
    QTest::newRow("Phy+Em+Int holds 53")
        << false << birth << ResultList::PhysicalEmotionalIntellectual << ""
        << "" << 53;
    QTest::newRow("Phy+Int+Intui holds 36")
        << false << birth << ResultList::PhysicalIntellectualIntuitive << ""
        << "" << 36;
    QTest::newRow("Phy+Em+Intui holds 61")
        << false << birth << ResultList::PhysicalEmotionalIntuitive << ""
        << "" << 61;
    QTest::newRow("worst emotional days start at 06/07/1980")
        << true << birth << ResultList::Emotional << "06/07/1980"
        << "" << -1;
    QTest::newRow("worst intellectual days start at 10/07/1980")
        << true << birth << ResultList::Intellectual << "10/07/1980"
        << "" << -1;
    QTest::newRow("worst physical days start at 02/07/1980")
        << true << birth << ResultList::Physical << "02/07/1980"
        << "" << -1;
    QTest::newRow("worst intuitive days start at 13/07/1980 (phase 28)")
        << true << birth << ResultList::Intuitive << "13/07/1980"
        << "" << -1;
    QTest::newRow("worst days all together: 13 from 02/02/1992")
        << true << birth << ResultList::AllTogether << "02/02/1992"
        << "" << 13;
    const QString today = QStringLiteral("05/03/2013 14:00");
    QTest::newRow("from today the emotional list starts in the running repetition, before today")
        << false << today << ResultList::Emotional << "17/02/2013"
        << "" << -1;
    QTest::newRow("from today the intellectual list starts at 08/03/2013")
        << false << today << ResultList::Intellectual << "08/03/2013"
        << "" << -1;
    QTest::newRow("from today the physical list starts at 25/02/2013")
        << false << today << ResultList::Physical << "25/02/2013"
        << "" << -1;
    QTest::newRow("from today the intuitive list starts at 23/02/2013")
        << false << today << ResultList::Intuitive << "23/02/2013"
        << "" << -1;
    QTest::newRow("from today all together starts at 22/01/2034")
        << false << today << ResultList::AllTogether << "22/01/2034"
        << "" << 7;
}

void TestSearch::knownFigures() {
    QFETCH(bool, worst);
    QFETCH(QString, from);
    QFETCH(ResultList, list);
    QFETCH(QString, first);
    QFETCH(QString, last);
    QFETCH(int, count);
    const StatisticsLists lists = searchDays({1980, 6, 15}, worst, startAt(from));
    const auto& dates = lists.of(list);
    QVERIFY(!dates.empty());
    if (!first.isEmpty()) QCOMPARE(text(dates.front()), first);
    if (!last.isEmpty()) QCOMPARE(text(dates.back()), last);
    if (count >= 0) QCOMPARE(static_cast<int>(dates.size()), count);
}

void TestSearch::allTogetherFrom1980() {
    const StatisticsLists lists = searchDays({1980, 6, 15}, false, std::nullopt);
    QStringList got;
    for (DateTime d : lists.of(ResultList::AllTogether))
        got << text(d);
    QCOMPARE(got, QStringList({"21/06/1980", "22/01/2034", "08/03/2042", "05/04/2044", "16/09/2045",
                               "15/10/2047", "11/05/2057", "09/06/2059"}));
}

void TestSearch::everyListedDayIsAtItsTopOrBottom_data() {
    QTest::addColumn<int>("year");
    QTest::addColumn<int>("month");
    QTest::addColumn<int>("day");
    QTest::addColumn<bool>("worst");
    // These births put the arithmetic under strain: a leap day, the lowest year, a date whose day
    // number is negative, and a change of century. Each is run for best and for worst days.
    const struct {
        const char* name;
        int y, m, d;
    } births[] = {{"a June birth", 1980, 6, 15},
                  {"a leap day birth", 1984, 2, 29},
                  {"a birth on the first day of the calendar", 1, 1, 1},
                  {"a birth in 1899, before day zero", 1899, 12, 29},
                  {"a birth at the end of a century", 1999, 12, 31}};
    for (const auto& b : births) {
        QTest::addRow("best days of %s", b.name) << b.y << b.m << b.d << false;
        QTest::addRow("worst days of %s", b.name) << b.y << b.m << b.d << true;
    }
}

void TestSearch::everyListedDayIsAtItsTopOrBottom() {
    QFETCH(int, year);
    QFETCH(int, month);
    QFETCH(int, day);
    QFETCH(bool, worst);
    const DateTime birthday = encodeDate(year, month, day);
    const DateTime end = searchEndDate({year, month, day});
    const StatisticsLists lists = searchDays({year, month, day}, worst, std::nullopt);
    const int target = worst ? 0 : 100;
    for (int cycle = 0; cycle < 4; ++cycle) {
        const auto& dates = lists.of(singleCycleList(cycle));
        const int period = kCycles[static_cast<std::size_t>(cycle)].period;
        const int phase = worst ? kWorstPhase[cycle] : kBestPhase[cycle];
        QVERIFY(!dates.empty());
        // The first repetition's target day, then one per period up to the end date.
        QCOMPARE(dayNumber(dates.front()) - dayNumber(birthday), phase);
        for (std::size_t i = 0; i < dates.size(); ++i) {
            if (powerOn(birthday, dates[i], period) != target)
                QFAIL(qPrintable(QStringLiteral("cycle %1: %2 has power %3")
                                     .arg(cycle)
                                     .arg(text(dates[i]))
                                     .arg(powerOn(birthday, dates[i], period))));
            if (i > 0) QCOMPARE(dates[i] - dates[i - 1], double(period));
        }
        // The last repetition begins before the end date, the next one would not.
        const DateTime lastStart = dates.back() - phase;
        QVERIFY(lastStart < end);
        QVERIFY(lastStart + period >= end);
    }
    // A combination lists exactly the base days that lie near the other cycles' target days.
    for (const Combination& c : kCombinations) {
        std::vector<DateTime> expected;
        for (DateTime d : lists.of(singleCycleList(c.base))) {
            bool all = true;
            for (const auto& [cycle, w] : c.near)
                all = all && nearTarget(birthday, d, cycle, w, worst);
            if (all) expected.push_back(d);
        }
        if (lists.of(c.list) != expected)
            QFAIL(qPrintable(QStringLiteral("%1 holds %2 dates, expected %3")
                                 .arg(QString::fromLatin1(titleOf(c.list)))
                                 .arg(lists.of(c.list).size())
                                 .arg(expected.size())));
    }
}

void TestSearch::startMomentOnlyCutsLeadingRepetitions_data() {
    QTest::addColumn<int>("year");
    QTest::addColumn<QString>("from");
    QTest::addColumn<bool>("sameAsFromBirth");
    QTest::addColumn<bool>("empty");
    QTest::newRow("a birthday later than today keeps every repetition")
        << 2020 << "05/03/2013 14:00" << true << false;
    QTest::newRow("from the birth moment itself keeps every repetition")
        << 1980 << "15/06/1980 00:00" << true << false;
    // Born on 15/06/1890, the search ends on 15/06/2010. Even a 38-day repetition begun just
    // before that is over long before March 2013, so no list has a running repetition left.
    QTest::newRow("a person born more than 121 years ago gets no dates at all")
        << 1890 << "05/03/2013 14:00" << false << true;
    // With both flags false, the row relies on the tail check alone.
    QTest::newRow("from a day in the middle of the life keeps a tail of every list")
        << 1980 << "05/03/2013 14:00" << false << false;
}

void TestSearch::startMomentOnlyCutsLeadingRepetitions() {
    QFETCH(int, year);
    QFETCH(QString, from);
    QFETCH(bool, sameAsFromBirth);
    QFETCH(bool, empty);
    const Ymd birthday{year, 6, 15};
    const StatisticsLists all = searchDays(birthday, false, std::nullopt);
    const StatisticsLists cut = searchDays(birthday, false, startAt(from));
    for (std::size_t i = 0; i < kResultLists.size(); ++i) {
        const auto& a = all.dates[i];
        const auto& c = cut.dates[i];
        if (sameAsFromBirth) QCOMPARE(c, a);
        if (empty) QVERIFY2(c.empty(), titleOf(kResultLists[i]));
        // Always a tail of the full list: the same days, the leading ones left out.
        QVERIFY(c.size() <= a.size());
        QVERIFY(std::equal(c.begin(), c.end(), a.end() - static_cast<std::ptrdiff_t>(c.size())));
    }
}

void TestSearch::endDate_data() {
    QTest::addColumn<int>("year");
    QTest::addColumn<int>("month");
    QTest::addColumn<int>("day");
    QTest::addColumn<QString>("end");
    QTest::newRow("an ordinary birthday ends on its 120th anniversary")
        << 1980 << 6 << 15 << "15/06/2100";
    QTest::newRow("a leap day whose 120th year has one ends on it")
        << 2000 << 2 << 29 << "29/02/2120";
    // 2100 is divisible by 100 but not by 400, so it has no 29 February; 2120 in the row above is
    // an ordinary leap year.
    QTest::newRow("a leap day whose 120th year has none ends on 28 February")
        << 1980 << 2 << 29 << "28/02/2100";
}

void TestSearch::endDate() {
    QFETCH(int, year);
    QFETCH(int, month);
    QFETCH(int, day);
    QFETCH(QString, end);
    QCOMPARE(text(searchEndDate({year, month, day})), end);
}

void TestSearch::leapDayBirthdayRunsToTheEndDate() {
    const StatisticsLists lists = searchDays({1980, 2, 29}, false, std::nullopt);
    // 43,829 days from birth to 28/02/2100: every repetition beginning before it is listed.
    QCOMPARE(lists.of(ResultList::Emotional).size(), std::size_t(43829 / 28 + 1));
    QCOMPARE(text(lists.of(ResultList::Emotional).front()), QStringLiteral("07/03/1980"));
    QCOMPARE(text(lists.of(ResultList::Emotional).back()), QStringLiteral("26/02/2100"));
}

void TestSearch::noCalendarDateIsRefused_data() {
    QTest::addColumn<int>("year");
    QTest::addColumn<int>("month");
    QTest::addColumn<int>("day");
    QTest::newRow("30 February") << 1980 << 2 << 30;
    QTest::newRow("29 February of a common year") << 1981 << 2 << 29;
    QTest::newRow("month 13") << 1980 << 13 << 1;
    QTest::newRow("year 0") << 0 << 6 << 15;
    // The birthday itself is valid; it is the end 120 years on, in 10020, that has to be refused.
    QTest::newRow("an end date beyond year 9999") << 9900 << 6 << 15;
}

void TestSearch::noCalendarDateIsRefused() {
    QFETCH(int, year);
    QFETCH(int, month);
    QFETCH(int, day);
    // Passes just for ConvertError; a normal return or an exception of another type fails the row.
    QVERIFY_THROWS_EXCEPTION(ConvertError, searchDays({year, month, day}, false, std::nullopt));
}

QTEST_APPLESS_MAIN(TestSearch)
#include "test_search.moc"
