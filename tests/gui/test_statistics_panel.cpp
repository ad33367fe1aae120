// SPDX-License-Identifier: GPL-3.0-or-later
// The statistics panel: when it computes, what it shows, its options and its double click.
#include <QAccessible>
#include <QApplication>
#include <QScrollBar>
#include <QTest>
#include <functional>

#include "statistics/search.h"
#include "test_statistics_fixture.h"

using namespace ondulis;
using namespace ondulis::test;

namespace {

// Runs its input once, in the first event pass after the progress banner comes up: as keys
// and a screen reader's calls reach a run under way.
class DuringTheRun : public QObject {
public:
    DuringTheRun(MainWindow* w, std::function<void()> input) : input_(std::move(input)) {
        control<Panel>(panelNamed(*w, ids::statistics::panel), ids::statistics::progressBanner)
            ->installEventFilter(this);
    }
    bool ran = false;

protected:
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::Show && !queued_) {
            queued_ = true;
            QTimer::singleShot(0, this, [this] {
                input_();
                ran = true;
            });
        }
        return false;
    }

private:
    std::function<void()> input_;
    bool queued_ = false;
};

} // namespace

class TestStatisticsPanel : public QObject {
    Q_OBJECT
private slots:
    void firstOpeningComputesWithoutFade();
    void laterOpeningsOnlyFadeIn();
    void onlyPerson1sBirthdayCausesANewRun_data();
    void onlyPerson1sBirthdayCausesANewRun();
    void titleAndOptions_data();
    void titleAndOptions();
    void choosingPerson2ComputesForPerson2();
    void equalBirthdaysGiveEqualLists();
    void hiddenRadioButtonMeansPerson1();
    void combinationGridWidths_data();
    void combinationGridWidths();
    void birthdayThatIsNoDateWarnsAndLeavesTitlesOnly_data();
    void birthdayThatIsNoDateWarnsAndLeavesTitlesOnly();
    void doubleClickOnADateOpensTheChartThere_data();
    void doubleClickOnADateOpensTheChartThere();
    void setupOkWithPerson2ChosenRecomputesForPerson1();
    void doubleClickOnATitleOnlyGridDoesNothing();
    void enterOrSpaceOnADateOpensTheChartThere_data();
    void enterOrSpaceOnADateOpensTheChartThere();
    void nothingUnderTheBannerActsDuringARun_data();
    void nothingUnderTheBannerActsDuringARun();
    void anOptionSetByCodeDuringARunIsComputedAfterIt();
    void statButtonLeadsHereAndOkCloses();
    void backgroundIsPaintedOnlyWhileArmed();
};

void TestStatisticsPanel::firstOpeningComputesWithoutFade() {
    StatisticsWindow s;
    BannerRecorder banner(s.w);
    trigger(*s.w, ids::tray::statisticsItem);

    QCOMPARE(s.w->fade().alphaBlendValue(), 255);
    QVERIFY(!control<Timer>(*s.w, ids::window::fadeTimer)->enabled());
    QVERIFY(s.w->isVisible());
    QCOMPARE(s.w->size(), QSize(692, 464));
    QVERIFY(!control<Panel>(panelNamed(*s.w, ids::statistics::panel), ids::statistics::panel)
                 ->isHidden());
    QVERIFY(
        control<Panel>(panelNamed(*s.w, ids::statistics::panel), ids::statistics::progressBanner)
            ->isHidden());
    QCOMPARE(panelOf<StatisticsPanel>(*s.w).computed(), 1);
    QCOMPARE(banner.looks, QStringList({
                               "Preparing Calculation... #ffffff on #ff0000",
                               "Calculating Top Emotional... #ffffff on #ff0000",
                               "Calculating Top Intellectual... #000000 on #ffff00",
                               "Calculating Top Physical... #000000 on #00ff00",
                               "Calculating Top Intuitive... #ffffff on #800080",
                           }));

    // Each grid shows its first dates, with its last date as the current row.
    const struct {
        StringGrid* grid;
        int dates;
        const char* first;
    } expected[] = {{control<StringGrid>(panelNamed(*s.w, ids::statistics::panel),
                                         ids::statistics::emotionalDays),
                     1566, "22/06/1980"},
                    {control<StringGrid>(panelNamed(*s.w, ids::statistics::panel),
                                         ids::statistics::intellectualDays),
                     1329, "23/06/1980"},
                    {control<StringGrid>(panelNamed(*s.w, ids::statistics::panel),
                                         ids::statistics::physicalDays),
                     1906, "21/06/1980"},
                    {control<StringGrid>(panelNamed(*s.w, ids::statistics::panel),
                                         ids::statistics::intuitiveDays),
                     1154, "24/06/1980"},
                    {control<StringGrid>(panelNamed(*s.w, ids::statistics::panel),
                                         ids::statistics::emotionalIntellectualDays),
                     238, nullptr},
                    {control<StringGrid>(panelNamed(*s.w, ids::statistics::panel),
                                         ids::statistics::emotionalPhysicalDays),
                     341, nullptr},
                    {control<StringGrid>(panelNamed(*s.w, ids::statistics::panel),
                                         ids::statistics::emotionalIntuitiveDays),
                     247, nullptr},
                    {control<StringGrid>(panelNamed(*s.w, ids::statistics::panel),
                                         ids::statistics::intellectualPhysicalDays),
                     289, nullptr},
                    {control<StringGrid>(panelNamed(*s.w, ids::statistics::panel),
                                         ids::statistics::intellectualIntuitiveDays),
                     175, nullptr},
                    {control<StringGrid>(panelNamed(*s.w, ids::statistics::panel),
                                         ids::statistics::physicalIntuitiveDays),
                     251, nullptr}};
    for (const auto& e : expected) {
        QCOMPARE(e.grid->rowCount(), e.dates + 1);
        if (e.first) QCOMPARE(e.grid->cell(1), QString::fromUtf8(e.first));
        QCOMPARE(e.grid->row(), e.dates);
        QCOMPARE(e.grid->topRow(), 1);
        QCOMPARE(e.grid->width(), 107);
    }
    QCOMPARE(control<StringGrid>(panelNamed(*s.w, ids::statistics::panel),
                                 ids::statistics::allCyclesDays)
                 ->rowCount(),
             9);
    QCOMPARE(control<StringGrid>(panelNamed(*s.w, ids::statistics::panel),
                                 ids::statistics::allCyclesDays)
                 ->cell(8),
             QStringLiteral("09/06/2059"));
    // Combination grids show dates that are in their base grid, with the same text.
    QVERIFY(s.texts(control<StringGrid>(panelNamed(*s.w, ids::statistics::panel),
                                        ids::statistics::physicalDays))
                .contains(control<StringGrid>(panelNamed(*s.w, ids::statistics::panel),
                                              ids::statistics::allCyclesDays)
                              ->cell(2)));
}

void TestStatisticsPanel::laterOpeningsOnlyFadeIn() {
    StatisticsWindow s;
    trigger(*s.w, ids::tray::statisticsItem);
    const QStringList before =
        s.texts(control<StringGrid>(panelNamed(*s.w, ids::statistics::panel),
                                    ids::statistics::emotionalIntellectualIntuitiveDays));
    s.closePanel();
    QCOMPARE(s.w->holdsSharedPicture(), false);
    QCOMPARE(panelOf<StatisticsPanel>(*s.w).backgroundArmed(), 0);

    BannerRecorder banner(s.w);
    trigger(*s.w, ids::tray::statisticsItem);
    QCOMPARE(s.w->fade().alphaBlendValue(), 0);
    QVERIFY(control<Timer>(*s.w, ids::window::fadeTimer)->enabled());
    QCOMPARE(s.w->fade().direction(), FadeDirection::In);
    QCOMPARE(panelOf<StatisticsPanel>(*s.w).backgroundArmed(), 1);
    QTRY_COMPARE(s.w->fade().alphaBlendValue(), 255);
    QCOMPARE(banner.shown, 0);
    QCOMPARE(s.texts(control<StringGrid>(panelNamed(*s.w, ids::statistics::panel),
                                         ids::statistics::emotionalIntellectualIntuitiveDays)),
             before);
}

void TestStatisticsPanel::onlyPerson1sBirthdayCausesANewRun_data() {
    QTest::addColumn<QString>("field");
    QTest::addColumn<bool>("computes");
    QTest::addColumn<QString>("firstEmotion");
    QTest::newRow("a change of person 2's birthday keeps the results")
        << ids::setup::person2Year << false << "22/06/1980";
    QTest::newRow("a change of person 1's birthday computes again")
        << ids::setup::person1Year << true << "22/06/1981";
}

void TestStatisticsPanel::onlyPerson1sBirthdayCausesANewRun() {
    QFETCH(QString, field);
    QFETCH(bool, computes);
    QFETCH(QString, firstEmotion);
    StatisticsWindow s;
    control<QCheckBox>(panelNamed(*s.w, ids::setup::panel), ids::setup::compareBox)
        ->setChecked(true);
    trigger(*s.w, ids::tray::statisticsItem);
    s.closePanel();
    control<QLineEdit>(panelNamed(*s.w, ids::setup::panel), field)->setText(QStringLiteral("1981"));

    BannerRecorder banner(s.w);
    trigger(*s.w, ids::tray::statisticsItem);
    QCOMPARE(banner.shown, computes ? 1 : 0);
    QCOMPARE(control<StringGrid>(panelNamed(*s.w, ids::statistics::panel),
                                 ids::statistics::emotionalDays)
                 ->cell(1),
             firstEmotion);
}

void TestStatisticsPanel::titleAndOptions_data() {
    QTest::addColumn<bool>("compare");
    QTest::addColumn<bool>("worst");
    QTest::addColumn<QString>("name1");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("colour");
    QTest::addColumn<QRect>("options");
    QTest::newRow("comparison off: best days of person 1 in white, narrow options")
        << false << false << "Ann"
        << "The best days of Ann"
        << "#ffffff" << QRect(140, 409, 254, 48);
    QTest::newRow("worst days are titled in red") << false << true << "Ann"
                                                  << "The worst days of Ann"
                                                  << "#ff0000" << QRect(140, 409, 254, 48);
    QTest::newRow("comparison on: the options widen for the two names")
        << true << false << "Ann"
        << "The best days of Ann"
        << "#ffffff" << QRect(70, 409, 390, 48);
    // The name goes into the title untrimmed: the blank after "of" and the one typed before "Ann"
    // give two in a row.
    QTest::newRow("a name typed with blanks keeps them") << false << false << " Ann  "
                                                         << "The best days of  Ann  "
                                                         << "#ffffff" << QRect(140, 409, 254, 48);
}

void TestStatisticsPanel::titleAndOptions() {
    QFETCH(bool, compare);
    QFETCH(bool, worst);
    QFETCH(QString, name1);
    QFETCH(QString, title);
    QFETCH(QString, colour);
    QFETCH(QRect, options);
    StatisticsWindow s;
    control<Edit>(panelNamed(*s.w, ids::setup::panel), ids::setup::person1Name)->setText(name1);
    control<QCheckBox>(panelNamed(*s.w, ids::setup::panel), ids::setup::compareBox)
        ->setChecked(compare);
    control<QCheckBox>(panelNamed(*s.w, ids::statistics::panel), ids::statistics::worstDaysBox)
        ->setChecked(worst);
    trigger(*s.w, ids::tray::statisticsItem);
    QCOMPARE(
        control<Label>(panelNamed(*s.w, ids::statistics::panel), ids::statistics::title)->text(),
        title);
    QCOMPARE(control<Label>(panelNamed(*s.w, ids::statistics::panel), ids::statistics::title)
                 ->textColor()
                 .name(),
             colour);
    QCOMPARE(control<Panel>(panelNamed(*s.w, ids::statistics::panel), ids::statistics::options)
                 ->geometry(),
             options);
    QCOMPARE(!control<QRadioButton>(panelNamed(*s.w, ids::statistics::panel),
                                    ids::statistics::person1Choice)
                  ->isHidden(),
             compare);
    QCOMPARE(!control<QRadioButton>(panelNamed(*s.w, ids::statistics::panel),
                                    ids::statistics::person2Choice)
                  ->isHidden(),
             compare);
    if (compare) {
        QCOMPARE(control<QRadioButton>(panelNamed(*s.w, ids::statistics::panel),
                                       ids::statistics::person1Choice)
                     ->text(),
                 name1);
        QCOMPARE(control<QRadioButton>(panelNamed(*s.w, ids::statistics::panel),
                                       ids::statistics::person2Choice)
                     ->text(),
                 QStringLiteral("Bob"));
    }
    for (QWidget* option :
         {static_cast<QWidget*>(control<QCheckBox>(panelNamed(*s.w, ids::statistics::panel),
                                                   ids::statistics::worstDaysBox)),
          static_cast<QWidget*>(control<QCheckBox>(panelNamed(*s.w, ids::statistics::panel),
                                                   ids::statistics::fromTodayBox)),
          static_cast<QWidget*>(control<QRadioButton>(panelNamed(*s.w, ids::statistics::panel),
                                                      ids::statistics::person1Choice))})
        QCOMPARE(option->palette().color(QPalette::WindowText).name(), QStringLiteral("#ffffff"));
    QCOMPARE(control<StringGrid>(panelNamed(*s.w, ids::statistics::panel),
                                 ids::statistics::emotionalDays)
                 ->cell(1),
             worst ? QStringLiteral("06/07/1980") : "22/06/1980");
}

void TestStatisticsPanel::choosingPerson2ComputesForPerson2() {
    StatisticsWindow s;
    s.setPerson2(2013, 5, 5);
    control<QCheckBox>(panelNamed(*s.w, ids::setup::panel), ids::setup::compareBox)
        ->setChecked(true);
    trigger(*s.w, ids::tray::statisticsItem);
    QCOMPARE(control<StringGrid>(panelNamed(*s.w, ids::statistics::panel),
                                 ids::statistics::emotionalDays)
                 ->cell(1),
             QStringLiteral("22/06/1980"));

    BannerRecorder banner(s.w);
    QTest::mouseClick(control<QRadioButton>(panelNamed(*s.w, ids::statistics::panel),
                                            ids::statistics::person2Choice),
                      Qt::LeftButton, {}, QPoint(8, 10));
    QVERIFY(control<QRadioButton>(panelNamed(*s.w, ids::statistics::panel),
                                  ids::statistics::person2Choice)
                ->isChecked());
    QCOMPARE(banner.shown, 1);
    QCOMPARE(
        control<Label>(panelNamed(*s.w, ids::statistics::panel), ids::statistics::title)->text(),
        QStringLiteral("The best days of Bob"));
    QCOMPARE(control<StringGrid>(panelNamed(*s.w, ids::statistics::panel),
                                 ids::statistics::emotionalDays)
                 ->cell(1),
             QStringLiteral("12/05/2013"));
    // The handler hands the focus to the first grid (the window itself need not be active).
    QCOMPARE(s.w->focusWidget(),
             static_cast<QWidget*>(control<StringGrid>(panelNamed(*s.w, ids::statistics::panel),
                                                       ids::statistics::emotionalDays)));
}

void TestStatisticsPanel::equalBirthdaysGiveEqualLists() {
    StatisticsWindow s;
    control<QCheckBox>(panelNamed(*s.w, ids::setup::panel), ids::setup::compareBox)
        ->setChecked(true);
    trigger(*s.w, ids::tray::statisticsItem);
    QList<QStringList> person1;
    for (StringGrid* g : panelOf<StatisticsPanel>(*s.w).grids())
        person1 << s.texts(g);
    control<QRadioButton>(panelNamed(*s.w, ids::statistics::panel), ids::statistics::person2Choice)
        ->setChecked(true);
    QCOMPARE(
        control<Label>(panelNamed(*s.w, ids::statistics::panel), ids::statistics::title)->text(),
        QStringLiteral("The best days of Bob"));
    QList<QStringList> person2;
    for (StringGrid* g : panelOf<StatisticsPanel>(*s.w).grids())
        person2 << s.texts(g);
    QCOMPARE(person2, person1);
    QCOMPARE(person1.first().size(), 1567);
}

void TestStatisticsPanel::hiddenRadioButtonMeansPerson1() {
    StatisticsWindow s;
    s.setPerson2(2013, 5, 5);
    // Person 2 chosen earlier, then comparison switched off: the choice no longer counts.
    control<QRadioButton>(panelNamed(*s.w, ids::statistics::panel), ids::statistics::person2Choice)
        ->setChecked(true);
    trigger(*s.w, ids::tray::statisticsItem);
    QVERIFY(control<QRadioButton>(panelNamed(*s.w, ids::statistics::panel),
                                  ids::statistics::person1Choice)
                ->isHidden());
    QCOMPARE(
        control<Label>(panelNamed(*s.w, ids::statistics::panel), ids::statistics::title)->text(),
        QStringLiteral("The best days of Ann"));
    QCOMPARE(control<StringGrid>(panelNamed(*s.w, ids::statistics::panel),
                                 ids::statistics::emotionalDays)
                 ->cell(1),
             QStringLiteral("22/06/1980"));
    control<QCheckBox>(panelNamed(*s.w, ids::statistics::panel), ids::statistics::worstDaysBox)
        ->setChecked(true);
    QCOMPARE(control<StringGrid>(panelNamed(*s.w, ids::statistics::panel),
                                 ids::statistics::emotionalDays)
                 ->cell(1),
             QStringLiteral("06/07/1980"));
}

void TestStatisticsPanel::combinationGridWidths_data() {
    QTest::addColumn<int>("birthYear");
    // The day the clock is moved to. With CheckBox4 ticked, dates already past are left out, so a
    // later day means fewer rows.
    QTest::addColumn<QDate>("today");
    QTest::addColumn<int>("allTogether");
    QTest::addColumn<int>("width");
    QTest::newRow("five dates fit without a scroll bar: 92 pixels")
        << 1980 << QDate(2043, 1, 1) << 5 << 92;
    QTest::newRow("six dates need the scroll bar: 107 pixels")
        << 1980 << QDate(2040, 1, 1) << 6 << 107;
    // The lists reach about 120 years past birth: 1566 tops, 28 days apart. For someone born in
    // 1890 they end before 2013, and nothing remains.
    QTest::newRow("a person born more than 121 years ago gets titles only")
        << 1890 << QDate(2013, 3, 5) << 0 << 92;
}

void TestStatisticsPanel::combinationGridWidths() {
    QFETCH(int, birthYear);
    QFETCH(QDate, today);
    QFETCH(int, allTogether);
    QFETCH(int, width);
    StatisticsWindow s;
    s.setPerson1(birthYear, 6, 15);
    s.fixture.clock = fromCivil(today.year(), today.month(), today.day(), 14, 0);
    trigger(*s.w, ids::tray::statisticsItem);
    control<QCheckBox>(panelNamed(*s.w, ids::statistics::panel), ids::statistics::fromTodayBox)
        ->setChecked(true);
    QCOMPARE(control<StringGrid>(panelNamed(*s.w, ids::statistics::panel),
                                 ids::statistics::allCyclesDays)
                 ->rowCount(),
             allTogether + 1);
    QCOMPARE(control<StringGrid>(panelNamed(*s.w, ids::statistics::panel),
                                 ids::statistics::allCyclesDays)
                 ->width(),
             width);
    QCOMPARE(control<StringGrid>(panelNamed(*s.w, ids::statistics::panel),
                                 ids::statistics::allCyclesDays)
                 ->verticalScrollBar()
                 ->isVisible(),
             width == 107);
    if (allTogether == 0) {
        const QList<StringGrid*> narrow{
            control<StringGrid>(panelNamed(*s.w, ids::statistics::panel),
                                ids::statistics::emotionalIntellectualPhysicalDays),
            control<StringGrid>(panelNamed(*s.w, ids::statistics::panel),
                                ids::statistics::emotionalIntellectualIntuitiveDays),
            control<StringGrid>(panelNamed(*s.w, ids::statistics::panel),
                                ids::statistics::intellectualPhysicalIntuitiveDays),
            control<StringGrid>(panelNamed(*s.w, ids::statistics::panel),
                                ids::statistics::emotionalPhysicalIntuitiveDays),
            control<StringGrid>(panelNamed(*s.w, ids::statistics::panel),
                                ids::statistics::allCyclesDays)};
        for (StringGrid* g : panelOf<StatisticsPanel>(*s.w).grids()) {
            QCOMPARE(g->rowCount(), 1);
            QCOMPARE(g->width(), narrow.contains(g) ? 92 : 107);
        }
    }
}

void TestStatisticsPanel::birthdayThatIsNoDateWarnsAndLeavesTitlesOnly_data() {
    QTest::addColumn<QString>("year");
    QTest::addColumn<QString>("month");
    QTest::addColumn<QString>("day");
    // Three proper numbers that don't form a date, while the next row fails earlier, at reading
    // the year as a number.
    QTest::newRow("30 February") << "1980"
                                 << "2"
                                 << "30";
    QTest::newRow("letters in the year") << "19x0"
                                         << "6"
                                         << "15";
}

void TestStatisticsPanel::birthdayThatIsNoDateWarnsAndLeavesTitlesOnly() {
    QFETCH(QString, year);
    QFETCH(QString, month);
    QFETCH(QString, day);
    StatisticsWindow s;
    trigger(*s.w, ids::tray::statisticsItem); // results of a good birthday first
    QCOMPARE(control<StringGrid>(panelNamed(*s.w, ids::statistics::panel),
                                 ids::statistics::emotionalDays)
                 ->rowCount(),
             1567);
    control<Edit>(panelNamed(*s.w, ids::setup::panel), ids::setup::person1Year)->setText(year);
    control<Edit>(panelNamed(*s.w, ids::setup::panel), ids::setup::person1Month)->setText(month);
    control<Edit>(panelNamed(*s.w, ids::setup::panel), ids::setup::person1Day)->setText(day);

    MessageBoxAnswerer answerer;
    control<QCheckBox>(panelNamed(*s.w, ids::statistics::panel), ids::statistics::worstDaysBox)
        ->setChecked(true);
    QCOMPARE(answerer.texts, QStringList{"Date format is not valid..."});
    QVERIFY(
        control<Panel>(panelNamed(*s.w, ids::statistics::panel), ids::statistics::progressBanner)
            ->isHidden());
    for (StringGrid* g : panelOf<StatisticsPanel>(*s.w).grids()) {
        QCOMPARE(g->rowCount(), 1);
        QVERIFY(!g->cell(0).isEmpty());
    }
    // The program carries on: a good birthday computes again.
    s.setPerson1(1980, 6, 15);
    control<QCheckBox>(panelNamed(*s.w, ids::statistics::panel), ids::statistics::worstDaysBox)
        ->setChecked(false);
    QCOMPARE(control<StringGrid>(panelNamed(*s.w, ids::statistics::panel),
                                 ids::statistics::emotionalDays)
                 ->rowCount(),
             1567);
    QCOMPARE(answerer.texts.size(), 1);
}

void TestStatisticsPanel::doubleClickOnADateOpensTheChartThere_data() {
    QTest::addColumn<int>("topRow");
    QTest::addColumn<int>("y"); // of the double click in the grid
    QTest::addColumn<int>("row");
    QTest::addColumn<Qt::MouseButton>("button");
    QTest::newRow("row 1, just under the title row") << 1 << 30 << 1 << Qt::LeftButton;
    // At y = 70 the title takes the first 20 pixels and rows 40 and 41 the next 40, so the click
    // lands on row 42.
    QTest::newRow("scrolled down: the third row in view") << 40 << 70 << 42 << Qt::LeftButton;
    QTest::newRow("the right button opens nothing") << 1 << 30 << 1 << Qt::RightButton;
    QTest::newRow("the middle button opens nothing") << 1 << 30 << 1 << Qt::MiddleButton;
}

void TestStatisticsPanel::doubleClickOnADateOpensTheChartThere() {
    QFETCH(int, topRow);
    QFETCH(int, y);
    QFETCH(int, row);
    QFETCH(Qt::MouseButton, button);
    StatisticsWindow s;
    s.setPerson1(2013, 5, 5);
    trigger(*s.w, ids::tray::statisticsItem);
    StringGrid* grid = control<StringGrid>(panelNamed(*s.w, ids::statistics::panel),
                                           ids::statistics::emotionalDays);
    QCOMPARE(grid->cell(2), QStringLiteral("09/06/2013"));
    QCOMPARE(grid->cell(1), QStringLiteral("12/05/2013"));
    grid->setTopRow(topRow);
    const DateTime before = s.w->state().chartDay;
    QTest::mouseDClick(grid->viewport(), button, {}, QPoint(45, y));
    QCOMPARE(grid->row(), row);
    if (button != Qt::LeftButton) {
        QCOMPARE(s.w->state().chartDay, before);
        QVERIFY(!control<Timer>(*s.w, ids::window::fadeTimer)->enabled() ||
                s.w->fade().direction() != FadeDirection::Out);
        QVERIFY(!control<Panel>(panelNamed(*s.w, ids::statistics::panel), ids::statistics::panel)
                     ->isHidden());
        return;
    }
    // Emotional tops come every 28 days from 12/05/2013.
    QCOMPARE(s.w->state().chartDay, encodeDate(2013, 5, 12) + 28 * (row - 1));
    // The chart opens in place of this panel.
    QTRY_VERIFY(control<Panel>(panelNamed(*s.w, ids::statistics::panel), ids::statistics::panel)
                    ->isHidden());
    QTRY_VERIFY(
        !control<Panel>(panelNamed(*s.w, ids::chart::panel), ids::chart::panel)->isHidden());
}

void TestStatisticsPanel::setupOkWithPerson2ChosenRecomputesForPerson1() {
    StatisticsWindow s;
    s.setPerson2(2013, 5, 5);
    control<QCheckBox>(panelNamed(*s.w, ids::setup::panel), ids::setup::compareBox)
        ->setChecked(true);
    trigger(*s.w, ids::tray::statisticsItem);
    const QStringList person1 = s.texts(control<StringGrid>(
        panelNamed(*s.w, ids::statistics::panel), ids::statistics::emotionalIntellectualDays));
    QTest::mouseClick(control<QRadioButton>(panelNamed(*s.w, ids::statistics::panel),
                                            ids::statistics::person2Choice),
                      Qt::LeftButton, {}, QPoint(8, 10));
    QVERIFY(s.texts(control<StringGrid>(panelNamed(*s.w, ids::statistics::panel),
                                        ids::statistics::emotionalIntellectualDays)) != person1);
    s.closePanel();
    ShellTestAccess::markComputed(panelOf<StatisticsPanel>(
        *s.w)); // computed: only the OK's own recomputation may change the grids
    trigger(*s.w, ids::tray::setupItem);
    QTRY_VERIFY(!control<Timer>(*s.w, ids::window::fadeTimer)->enabled());
    press(panelNamed(*s.w, ids::setup::panel), ids::setup::okButton);
    QVERIFY(control<QRadioButton>(panelNamed(*s.w, ids::statistics::panel),
                                  ids::statistics::person1Choice)
                ->isChecked());
    QVERIFY(control<Panel>(panelNamed(*s.w, ids::statistics::panel), ids::statistics::panel)
                ->isHidden());
    QCOMPARE(s.texts(control<StringGrid>(panelNamed(*s.w, ids::statistics::panel),
                                         ids::statistics::emotionalIntellectualDays)),
             person1);
    QCOMPARE(
        control<Label>(panelNamed(*s.w, ids::statistics::panel), ids::statistics::title)->text(),
        QStringLiteral("The best days of Ann"));
    QCOMPARE(s.w->state().reportComputed, 1);
}

void TestStatisticsPanel::doubleClickOnATitleOnlyGridDoesNothing() {
    StatisticsWindow s;
    s.fixture.clock = fromCivil(2060, 1, 1, 14, 0);
    trigger(*s.w, ids::tray::statisticsItem);
    control<QCheckBox>(panelNamed(*s.w, ids::statistics::panel), ids::statistics::fromTodayBox)
        ->setChecked(true); // the last "All together" date was in 2059: none left
    QCOMPARE(control<StringGrid>(panelNamed(*s.w, ids::statistics::panel),
                                 ids::statistics::allCyclesDays)
                 ->rowCount(),
             1);
    const DateTime before = s.w->state().chartDay;
    QTest::mouseDClick(control<StringGrid>(panelNamed(*s.w, ids::statistics::panel),
                                           ids::statistics::allCyclesDays)
                           ->viewport(),
                       Qt::LeftButton, {}, QPoint(45, 10));
    QTest::mouseDClick(control<StringGrid>(panelNamed(*s.w, ids::statistics::panel),
                                           ids::statistics::allCyclesDays)
                           ->viewport(),
                       Qt::LeftButton, {}, QPoint(45, 30));
    QCOMPARE(s.w->state().chartDay, before);
    QVERIFY(!control<Panel>(panelNamed(*s.w, ids::statistics::panel), ids::statistics::panel)
                 ->isHidden());
}

void TestStatisticsPanel::enterOrSpaceOnADateOpensTheChartThere_data() {
    QTest::addColumn<QString>("grid");
    QTest::addColumn<bool>("fromToday"); // from today in 2060: no "All together" day is left
    QTest::addColumn<int>("downs");      // Down presses before the key
    QTest::addColumn<int>("key");
    QTest::addColumn<QDate>("day"); // the chart's day after it, or none when nothing opens
    QTest::newRow("Enter on the first day") << ids::statistics::emotionalDays << false << 0
                                            << int(Qt::Key_Return) << QDate(2013, 5, 12);
    QTest::newRow("Enter of the keypad on the third day")
        << ids::statistics::emotionalDays << false << 2 << int(Qt::Key_Enter) << QDate(2013, 7, 7);
    QTest::newRow("Space on the second day")
        << ids::statistics::emotionalDays << false << 1 << int(Qt::Key_Space) << QDate(2013, 6, 9);
    QTest::newRow("Enter on a list with no day opens nothing")
        << ids::statistics::allCyclesDays << true << 0 << int(Qt::Key_Return) << QDate();
}

void TestStatisticsPanel::enterOrSpaceOnADateOpensTheChartThere() {
    QFETCH(QString, grid);
    QFETCH(bool, fromToday);
    QFETCH(int, downs);
    QFETCH(int, key);
    QFETCH(QDate, day);
    StatisticsWindow s;
    // Born 15/06/1980, all four last stood together in 2059.
    if (fromToday)
        s.fixture.clock = fromCivil(2060, 1, 1, 14, 0);
    else
        s.setPerson1(2013, 5, 5);
    trigger(*s.w, ids::tray::statisticsItem);
    control<QCheckBox>(panelNamed(*s.w, ids::statistics::panel), ids::statistics::fromTodayBox)
        ->setChecked(fromToday);
    StringGrid* list = control<StringGrid>(panelNamed(*s.w, ids::statistics::panel), grid);
    list->setFocus();
    list->setRow(1);
    for (int i = 0; i < downs; ++i)
        QTest::keyClick(list, Qt::Key_Down);
    const DateTime before = s.w->state().chartDay;
    QTest::keyClick(list, Qt::Key(key));
    if (!day.isValid()) {
        QCOMPARE(list->rowCount(), 1);
        QCOMPARE(s.w->state().chartDay, before);
        QVERIFY(!control<Timer>(*s.w, ids::window::fadeTimer)->enabled() ||
                s.w->fade().direction() != FadeDirection::Out);
        QVERIFY(!control<Panel>(panelNamed(*s.w, ids::statistics::panel), ids::statistics::panel)
                     ->isHidden());
        return;
    }
    QCOMPARE(s.w->state().chartDay, encodeDate(day.year(), day.month(), day.day()));
    // The chart opens in place of this panel, as after a double click.
    QTRY_VERIFY(control<Panel>(panelNamed(*s.w, ids::statistics::panel), ids::statistics::panel)
                    ->isHidden());
    QTRY_VERIFY(
        !control<Panel>(panelNamed(*s.w, ids::chart::panel), ids::chart::panel)->isHidden());
}

void TestStatisticsPanel::nothingUnderTheBannerActsDuringARun_data() {
    QTest::addColumn<QString>("input"); // keys to the focused control, or a screen reader's call
    QTest::newRow("Space again on the worst-days box") << "keys Space";
    QTest::newRow("Shift+Tab to the from-today box, Space") << "keys Backtab Space";
    QTest::newRow("Tab to Graphic, Enter") << "keys Tab Return";
    QTest::newRow("Tab to Setup, Enter") << "keys Tab Tab Return";
    QTest::newRow("Tab to OK, Space") << "keys Tab Tab Tab Space";
    QTest::newRow("Escape, the OK's key") << "keys Escape";
    QTest::newRow("Enter on a day of a list being filled") << "list Return";
    QTest::newRow("a screen reader toggles the worst-days box")
        << QStringLiteral("toggle ") + QLatin1String(ids::statistics::worstDaysBox);
    QTest::newRow("a screen reader toggles the from-today box")
        << QStringLiteral("toggle ") + QLatin1String(ids::statistics::fromTodayBox);
    QTest::newRow("a screen reader presses OK")
        << QStringLiteral("press ") + QLatin1String(ids::statistics::okButton);
    QTest::newRow("a screen reader presses Graphic")
        << QStringLiteral("press ") + QLatin1String(ids::statistics::chartButton);
}

void TestStatisticsPanel::nothingUnderTheBannerActsDuringARun() {
    QFETCH(QString, input);
    StatisticsWindow s;
    trigger(*s.w, ids::tray::statisticsItem);
    auto* worst =
        control<QCheckBox>(panelNamed(*s.w, ids::statistics::panel), ids::statistics::worstDaysBox);
    worst->setFocus();
    QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(worst));

    const QStringList words = input.split(' ');
    DuringTheRun during(s.w, [&] {
        if (words[0] == "list")
            control<StringGrid>(panelNamed(*s.w, ids::statistics::panel),
                                ids::statistics::emotionalDays)
                ->setFocus();
        if (words[0] == "keys" || words[0] == "list") {
            const QHash<QString, Qt::Key> keys = {{"Space", Qt::Key_Space},
                                                  {"Tab", Qt::Key_Tab},
                                                  {"Backtab", Qt::Key_Backtab},
                                                  {"Return", Qt::Key_Return},
                                                  {"Escape", Qt::Key_Escape}};
            for (const QString& k : words.mid(1))
                QTest::keyClick(QApplication::focusWidget(), keys.value(k));
            return;
        }
        QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(
            control<QWidget>(panelNamed(*s.w, ids::statistics::panel), words[1]));
        iface->actionInterface()->doAction(words[0] == "toggle"
                                               ? QAccessibleActionInterface::toggleAction()
                                               : QAccessibleActionInterface::pressAction());
    });
    const DateTime chartDay = s.w->state().chartDay;
    // The run: Space on the worst-days box.
    QTest::keyClick(worst, Qt::Key_Space);
    QVERIFY(during.ran);
    // Whatever the input started would run its course here.
    QCoreApplication::processEvents();
    fadeToEnd(*s.w);

    QVERIFY(worst->isChecked());
    QVERIFY(
        !control<QCheckBox>(panelNamed(*s.w, ids::statistics::panel), ids::statistics::fromTodayBox)
             ->isChecked());
    QVERIFY(
        control<Panel>(panelNamed(*s.w, ids::statistics::panel), ids::statistics::progressBanner)
            ->isHidden());
    QVERIFY(!control<Panel>(panelNamed(*s.w, ids::statistics::panel), ids::statistics::panel)
                 ->isHidden());
    QVERIFY(s.w->isVisible());
    QCOMPARE(s.w->fade().direction(), FadeDirection::In);
    QCOMPARE(s.w->shell().nextPanel(), PanelId::None);
    QCOMPARE(s.w->shell().setupRequested(), false);
    QCOMPARE(s.w->state().chartDay, chartDay);
    QCOMPARE(
        control<Label>(panelNamed(*s.w, ids::statistics::panel), ids::statistics::title)->text(),
        QStringLiteral("The worst days of Ann"));
    // One run's lists: the worst days from the birthday, each grid whole and alone.
    const StatisticsLists lists = searchDays({1980, 6, 15}, true, std::nullopt);
    for (const ResultList list : kResultLists) {
        const auto expected = lists.of(list).size();
        QCOMPARE(panelOf<StatisticsPanel>(*s.w).grid(list)->rowCount(), int(expected) + 1);
    }
    QCOMPARE(control<StringGrid>(panelNamed(*s.w, ids::statistics::panel),
                                 ids::statistics::emotionalDays)
                 ->cell(1),
             QStringLiteral("06/07/1980"));
    // The controls take input again once the run is over.
    QVERIFY(control<Panel>(panelNamed(*s.w, ids::statistics::panel), ids::statistics::options)
                ->isEnabled());
    QVERIFY(control<Label>(panelNamed(*s.w, ids::statistics::panel), ids::statistics::okButton)
                ->isEnabled());
}

void TestStatisticsPanel::anOptionSetByCodeDuringARunIsComputedAfterIt() {
    StatisticsWindow s;
    BannerRecorder banner(s.w);
    DuringTheRun during(s.w, [&] {
        control<QCheckBox>(panelNamed(*s.w, ids::statistics::panel), ids::statistics::worstDaysBox)
            ->setChecked(true);
    });
    trigger(*s.w, ids::tray::statisticsItem);
    QVERIFY(during.ran);
    // A second run after the first, never inside it.
    QCOMPARE(banner.shown, 2);
    QCOMPARE(
        control<Label>(panelNamed(*s.w, ids::statistics::panel), ids::statistics::title)->text(),
        QStringLiteral("The worst days of Ann"));
    const StatisticsLists lists = searchDays({1980, 6, 15}, true, std::nullopt);
    for (const ResultList list : kResultLists) {
        const auto expected = lists.of(list).size();
        QCOMPARE(panelOf<StatisticsPanel>(*s.w).grid(list)->rowCount(), int(expected) + 1);
    }
}

void TestStatisticsPanel::statButtonLeadsHereAndOkCloses() {
    StatisticsWindow s;
    // Some other panel is showing, with a chart animation running.
    s.w->show();
    s.w->fade().setAlphaBlendValue(255);
    ShellTestAccess::setAnimation(panelOf<ChartPanel>(*s.w), ChartAnimation::Forward);
    QTest::mouseClick(
        control<Label>(panelNamed(*s.w, ids::today::panel), ids::today::statisticsButton),
        Qt::LeftButton);
    QCOMPARE(panelOf<ChartPanel>(*s.w).animation(), ChartAnimation::Stopped);
    QCOMPARE(s.w->fade().direction(), FadeDirection::Out);
    QTRY_VERIFY(!control<Panel>(panelNamed(*s.w, ids::statistics::panel), ids::statistics::panel)
                     ->isHidden());
    QCOMPARE(s.w->shell().nextPanel(), PanelId::None);
    QTRY_COMPARE(s.w->fade().alphaBlendValue(), 255);
    QCOMPARE(control<StringGrid>(panelNamed(*s.w, ids::statistics::panel),
                                 ids::statistics::emotionalDays)
                 ->rowCount(),
             1567);

    QTest::mouseClick(
        control<Label>(panelNamed(*s.w, ids::statistics::panel), ids::statistics::okButton),
        Qt::LeftButton);
    QCOMPARE(s.w->fade().direction(), FadeDirection::Out);
    QTRY_VERIFY(!s.w->isVisible());
    QCOMPARE(s.w->fade().alphaBlendValue(), 0);
    QCOMPARE(s.w->holdsSharedPicture(), false);
    QVERIFY(!s.w->sharedPicture());
}

void TestStatisticsPanel::backgroundIsPaintedOnlyWhileArmed() {
    StatisticsWindow s;
    trigger(*s.w, ids::tray::statisticsItem);
    // Between the grid rows at y = 150 the strips meet at 138, 276, 415 and 553.
    QImage shot = control<Panel>(panelNamed(*s.w, ids::statistics::panel), ids::statistics::panel)
                      ->grab()
                      .toImage();
    QCOMPARE(pixelHex(shot, 137, 150), QStringLiteral("#fd0000"));
    QCOMPARE(pixelHex(shot, 138, 150), QStringLiteral("#ff0000"));
    QCOMPARE(pixelHex(shot, 276, 150), QStringLiteral("#808000"));
    QCOMPARE(pixelHex(shot, 415, 150), QStringLiteral("#008000"));
    QCOMPARE(pixelHex(shot, 553, 150), QStringLiteral("#ff00ff"));
    // The white frame just inside the edge.
    QCOMPARE(pixelHex(shot, 1, 150), QStringLiteral("#ffffff"));

    panelOf<StatisticsPanel>(*s.w).disarmBackground();
    control<PaintBox>(panelNamed(*s.w, ids::statistics::panel), ids::statistics::background)
        ->update();
    shot = control<Panel>(panelNamed(*s.w, ids::statistics::panel), ids::statistics::panel)
               ->grab()
               .toImage();
    QCOMPARE(pixelHex(shot, 276, 150), QStringLiteral("#7ab47a"));
}

// The test class is declared in this .cpp, so its moc file has to be included below the class.
QTEST_MAIN(TestStatisticsPanel)
#include "test_statistics_panel.moc"
