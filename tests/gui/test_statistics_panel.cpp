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
        control<Panel>(*w, "Panel11")->installEventFilter(this);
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
    trigger(*s.w, "MenuItem7");

    QCOMPARE(s.w->alphaBlendValue(), 255);
    QVERIFY(!control<Timer>(*s.w, "alpha")->enabled());
    QVERIFY(s.w->isVisible());
    QCOMPARE(s.w->size(), QSize(692, 464));
    QVERIFY(!control<Panel>(*s.w, "Panel10")->isHidden());
    QVERIFY(control<Panel>(*s.w, "Panel11")->isHidden());
    QCOMPARE(s.w->statistics().computed(), 1);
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
    } expected[] = {{control<StringGrid>(*s.w, "StringGrid1"), 1566, "22/06/1980"},
                    {control<StringGrid>(*s.w, "StringGrid2"), 1329, "23/06/1980"},
                    {control<StringGrid>(*s.w, "StringGrid3"), 1906, "21/06/1980"},
                    {control<StringGrid>(*s.w, "StringGrid4"), 1154, "24/06/1980"},
                    {control<StringGrid>(*s.w, "StringGrid5"), 238, nullptr},
                    {control<StringGrid>(*s.w, "StringGrid6"), 341, nullptr},
                    {control<StringGrid>(*s.w, "StringGrid7"), 247, nullptr},
                    {control<StringGrid>(*s.w, "StringGrid8"), 289, nullptr},
                    {control<StringGrid>(*s.w, "StringGrid9"), 175, nullptr},
                    {control<StringGrid>(*s.w, "StringGrid10"), 251, nullptr}};
    for (const auto& e : expected) {
        QCOMPARE(e.grid->rowCount(), e.dates + 1);
        if (e.first) QCOMPARE(e.grid->cell(1), QString::fromUtf8(e.first));
        QCOMPARE(e.grid->row(), e.dates);
        QCOMPARE(e.grid->topRow(), 1);
        QCOMPARE(e.grid->width(), 107);
    }
    QCOMPARE(control<StringGrid>(*s.w, "StringGrid16")->rowCount(), 9);
    QCOMPARE(control<StringGrid>(*s.w, "StringGrid16")->cell(8), QStringLiteral("09/06/2059"));
    // Combination grids show dates that are in their base grid, with the same text.
    QVERIFY(s.texts(control<StringGrid>(*s.w, "StringGrid3"))
                .contains(control<StringGrid>(*s.w, "StringGrid16")->cell(2)));
}

void TestStatisticsPanel::laterOpeningsOnlyFadeIn() {
    StatisticsWindow s;
    trigger(*s.w, "MenuItem7");
    const QStringList before = s.texts(control<StringGrid>(*s.w, "StringGrid13"));
    s.closePanel();
    QCOMPARE(s.w->holdsSharedPicture(), false);
    QCOMPARE(s.w->statistics().backgroundArmed(), 0);

    BannerRecorder banner(s.w);
    trigger(*s.w, "MenuItem7");
    QCOMPARE(s.w->alphaBlendValue(), 0);
    QVERIFY(control<Timer>(*s.w, "alpha")->enabled());
    QCOMPARE(s.w->fadeDirection(), FadeDirection::In);
    QCOMPARE(s.w->statistics().backgroundArmed(), 1);
    QTRY_COMPARE(s.w->alphaBlendValue(), 255);
    QCOMPARE(banner.shown, 0);
    QCOMPARE(s.texts(control<StringGrid>(*s.w, "StringGrid13")), before);
}

void TestStatisticsPanel::onlyPerson1sBirthdayCausesANewRun_data() {
    QTest::addColumn<QString>("field");
    QTest::addColumn<bool>("computes");
    QTest::addColumn<QString>("firstEmotion");
    QTest::newRow("a change of person 2's birthday keeps the results")
        << "maskEdit4" << false << "22/06/1980";
    QTest::newRow("a change of person 1's birthday computes again")
        << "maskEdit3" << true << "22/06/1981";
}

void TestStatisticsPanel::onlyPerson1sBirthdayCausesANewRun() {
    QFETCH(QString, field);
    QFETCH(bool, computes);
    QFETCH(QString, firstEmotion);
    StatisticsWindow s;
    control<QCheckBox>(*s.w, "CheckBox1")->setChecked(true);
    trigger(*s.w, "MenuItem7");
    s.closePanel();
    control<QLineEdit>(*s.w, field)->setText(QStringLiteral("1981"));

    BannerRecorder banner(s.w);
    trigger(*s.w, "MenuItem7");
    QCOMPARE(banner.shown, computes ? 1 : 0);
    QCOMPARE(control<StringGrid>(*s.w, "StringGrid1")->cell(1), firstEmotion);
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
    control<Edit>(*s.w, "Edit1")->setText(name1);
    control<QCheckBox>(*s.w, "CheckBox1")->setChecked(compare);
    control<QCheckBox>(*s.w, "CheckBox2")->setChecked(worst);
    trigger(*s.w, "MenuItem7");
    QCOMPARE(control<Label>(*s.w, "Label25")->text(), title);
    QCOMPARE(control<Label>(*s.w, "Label25")->textColor().name(), colour);
    QCOMPARE(control<Panel>(*s.w, "Panel13")->geometry(), options);
    QCOMPARE(!control<QRadioButton>(*s.w, "RadioButton1")->isHidden(), compare);
    QCOMPARE(!control<QRadioButton>(*s.w, "RadioButton2")->isHidden(), compare);
    if (compare) {
        QCOMPARE(control<QRadioButton>(*s.w, "RadioButton1")->text(), name1);
        QCOMPARE(control<QRadioButton>(*s.w, "RadioButton2")->text(), QStringLiteral("Bob"));
    }
    for (QWidget* option : {static_cast<QWidget*>(control<QCheckBox>(*s.w, "CheckBox2")),
                            static_cast<QWidget*>(control<QCheckBox>(*s.w, "CheckBox4")),
                            static_cast<QWidget*>(control<QRadioButton>(*s.w, "RadioButton1"))})
        QCOMPARE(option->palette().color(QPalette::WindowText).name(), QStringLiteral("#ffffff"));
    QCOMPARE(control<StringGrid>(*s.w, "StringGrid1")->cell(1),
             worst ? QStringLiteral("06/07/1980") : "22/06/1980");
}

void TestStatisticsPanel::choosingPerson2ComputesForPerson2() {
    StatisticsWindow s;
    s.setPerson2(2013, 5, 5);
    control<QCheckBox>(*s.w, "CheckBox1")->setChecked(true);
    trigger(*s.w, "MenuItem7");
    QCOMPARE(control<StringGrid>(*s.w, "StringGrid1")->cell(1), QStringLiteral("22/06/1980"));

    BannerRecorder banner(s.w);
    QTest::mouseClick(control<QRadioButton>(*s.w, "RadioButton2"), Qt::LeftButton, {},
                      QPoint(8, 10));
    QVERIFY(control<QRadioButton>(*s.w, "RadioButton2")->isChecked());
    QCOMPARE(banner.shown, 1);
    QCOMPARE(control<Label>(*s.w, "Label25")->text(), QStringLiteral("The best days of Bob"));
    QCOMPARE(control<StringGrid>(*s.w, "StringGrid1")->cell(1), QStringLiteral("12/05/2013"));
    // The handler hands the focus to the first grid (the window itself need not be active).
    QCOMPARE(s.w->focusWidget(), static_cast<QWidget*>(control<StringGrid>(*s.w, "StringGrid1")));
}

void TestStatisticsPanel::equalBirthdaysGiveEqualLists() {
    StatisticsWindow s;
    control<QCheckBox>(*s.w, "CheckBox1")->setChecked(true);
    trigger(*s.w, "MenuItem7");
    QList<QStringList> person1;
    for (StringGrid* g : s.w->statistics().grids())
        person1 << s.texts(g);
    control<QRadioButton>(*s.w, "RadioButton2")->setChecked(true);
    QCOMPARE(control<Label>(*s.w, "Label25")->text(), QStringLiteral("The best days of Bob"));
    QList<QStringList> person2;
    for (StringGrid* g : s.w->statistics().grids())
        person2 << s.texts(g);
    QCOMPARE(person2, person1);
    QCOMPARE(person1.first().size(), 1567);
}

void TestStatisticsPanel::hiddenRadioButtonMeansPerson1() {
    StatisticsWindow s;
    s.setPerson2(2013, 5, 5);
    // Person 2 chosen earlier, then comparison switched off: the choice no longer counts.
    control<QRadioButton>(*s.w, "RadioButton2")->setChecked(true);
    trigger(*s.w, "MenuItem7");
    QVERIFY(control<QRadioButton>(*s.w, "RadioButton1")->isHidden());
    QCOMPARE(control<Label>(*s.w, "Label25")->text(), QStringLiteral("The best days of Ann"));
    QCOMPARE(control<StringGrid>(*s.w, "StringGrid1")->cell(1), QStringLiteral("22/06/1980"));
    control<QCheckBox>(*s.w, "CheckBox2")->setChecked(true);
    QCOMPARE(control<StringGrid>(*s.w, "StringGrid1")->cell(1), QStringLiteral("06/07/1980"));
}

void TestStatisticsPanel::combinationGridWidths_data() {
    QTest::addColumn<int>("birthYear");
    QTest::addColumn<QDate>("today");
    QTest::addColumn<int>("allTogether");
    QTest::addColumn<int>("width");
    QTest::newRow("five dates fit without a scroll bar: 92 pixels")
        << 1980 << QDate(2043, 1, 1) << 5 << 92;
    QTest::newRow("six dates need the scroll bar: 107 pixels")
        << 1980 << QDate(2040, 1, 1) << 6 << 107;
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
    trigger(*s.w, "MenuItem7");
    control<QCheckBox>(*s.w, "CheckBox4")->setChecked(true);
    QCOMPARE(control<StringGrid>(*s.w, "StringGrid16")->rowCount(), allTogether + 1);
    QCOMPARE(control<StringGrid>(*s.w, "StringGrid16")->width(), width);
    QCOMPARE(control<StringGrid>(*s.w, "StringGrid16")->verticalScrollBar()->isVisible(),
             width == 107);
    if (allTogether == 0) {
        const QList<StringGrid*> narrow{
            control<StringGrid>(*s.w, "StringGrid11"), control<StringGrid>(*s.w, "StringGrid13"),
            control<StringGrid>(*s.w, "StringGrid14"), control<StringGrid>(*s.w, "StringGrid15"),
            control<StringGrid>(*s.w, "StringGrid16")};
        for (StringGrid* g : s.w->statistics().grids()) {
            QCOMPARE(g->rowCount(), 1);
            QCOMPARE(g->width(), narrow.contains(g) ? 92 : 107);
        }
    }
}

void TestStatisticsPanel::birthdayThatIsNoDateWarnsAndLeavesTitlesOnly_data() {
    QTest::addColumn<QString>("year");
    QTest::addColumn<QString>("month");
    QTest::addColumn<QString>("day");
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
    trigger(*s.w, "MenuItem7"); // results of a good birthday first
    QCOMPARE(control<StringGrid>(*s.w, "StringGrid1")->rowCount(), 1567);
    control<Edit>(*s.w, "maskEdit3")->setText(year);
    control<Edit>(*s.w, "maskEdit2")->setText(month);
    control<Edit>(*s.w, "maskEdit1")->setText(day);

    MessageBoxAnswerer answerer;
    control<QCheckBox>(*s.w, "CheckBox2")->setChecked(true);
    QCOMPARE(answerer.texts, QStringList{"Date format is not valid..."});
    QVERIFY(control<Panel>(*s.w, "Panel11")->isHidden());
    for (StringGrid* g : s.w->statistics().grids()) {
        QCOMPARE(g->rowCount(), 1);
        QVERIFY(!g->cell(0).isEmpty());
    }
    // The program carries on: a good birthday computes again.
    s.setPerson1(1980, 6, 15);
    control<QCheckBox>(*s.w, "CheckBox2")->setChecked(false);
    QCOMPARE(control<StringGrid>(*s.w, "StringGrid1")->rowCount(), 1567);
    QCOMPARE(answerer.texts.size(), 1);
}

void TestStatisticsPanel::doubleClickOnADateOpensTheChartThere_data() {
    QTest::addColumn<int>("topRow");
    QTest::addColumn<int>("y"); // of the double click in the grid
    QTest::addColumn<int>("row");
    QTest::addColumn<Qt::MouseButton>("button");
    QTest::newRow("row 1, just under the title row") << 1 << 30 << 1 << Qt::LeftButton;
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
    trigger(*s.w, "MenuItem7");
    StringGrid* grid = control<StringGrid>(*s.w, "StringGrid1");
    QCOMPARE(grid->cell(2), QStringLiteral("09/06/2013"));
    QCOMPARE(grid->cell(1), QStringLiteral("12/05/2013"));
    grid->setTopRow(topRow);
    const DateTime before = s.w->state().chartDay;
    QTest::mouseDClick(grid->viewport(), button, {}, QPoint(45, y));
    QCOMPARE(grid->row(), row);
    if (button != Qt::LeftButton) {
        QCOMPARE(s.w->state().chartDay, before);
        QVERIFY(!control<Timer>(*s.w, "alpha")->enabled() ||
                s.w->fadeDirection() != FadeDirection::Out);
        QVERIFY(!control<Panel>(*s.w, "Panel10")->isHidden());
        return;
    }
    // Emotional tops come every 28 days from 12/05/2013.
    QCOMPARE(s.w->state().chartDay, encodeDate(2013, 5, 12) + 28 * (row - 1));
    // The chart opens in place of this panel.
    QTRY_VERIFY(control<Panel>(*s.w, "Panel10")->isHidden());
    QTRY_VERIFY(!control<Panel>(*s.w, "Panel2")->isHidden());
}

void TestStatisticsPanel::setupOkWithPerson2ChosenRecomputesForPerson1() {
    StatisticsWindow s;
    s.setPerson2(2013, 5, 5);
    control<QCheckBox>(*s.w, "CheckBox1")->setChecked(true);
    trigger(*s.w, "MenuItem7");
    const QStringList person1 = s.texts(control<StringGrid>(*s.w, "StringGrid5"));
    QTest::mouseClick(control<QRadioButton>(*s.w, "RadioButton2"), Qt::LeftButton, {},
                      QPoint(8, 10));
    QVERIFY(s.texts(control<StringGrid>(*s.w, "StringGrid5")) != person1);
    s.closePanel();
    s.w->statistics()
        .markComputed(); // computed: only the OK's own recomputation may change the grids
    trigger(*s.w, "MenuItem5");
    QTRY_VERIFY(!control<Timer>(*s.w, "alpha")->enabled());
    press(*s.w, "lbutton1");
    QVERIFY(control<QRadioButton>(*s.w, "RadioButton1")->isChecked());
    QVERIFY(control<Panel>(*s.w, "Panel10")->isHidden());
    QCOMPARE(s.texts(control<StringGrid>(*s.w, "StringGrid5")), person1);
    QCOMPARE(control<Label>(*s.w, "Label25")->text(), QStringLiteral("The best days of Ann"));
    QCOMPARE(s.w->powers().computed(), 1);
}

void TestStatisticsPanel::doubleClickOnATitleOnlyGridDoesNothing() {
    StatisticsWindow s;
    s.fixture.clock = fromCivil(2060, 1, 1, 14, 0);
    trigger(*s.w, "MenuItem7");
    control<QCheckBox>(*s.w, "CheckBox4")
        ->setChecked(true); // the last "All together" date was in 2059: none left
    QCOMPARE(control<StringGrid>(*s.w, "StringGrid16")->rowCount(), 1);
    const DateTime before = s.w->state().chartDay;
    QTest::mouseDClick(control<StringGrid>(*s.w, "StringGrid16")->viewport(), Qt::LeftButton, {},
                       QPoint(45, 10));
    QTest::mouseDClick(control<StringGrid>(*s.w, "StringGrid16")->viewport(), Qt::LeftButton, {},
                       QPoint(45, 30));
    QCOMPARE(s.w->state().chartDay, before);
    QVERIFY(!control<Panel>(*s.w, "Panel10")->isHidden());
}

void TestStatisticsPanel::enterOrSpaceOnADateOpensTheChartThere_data() {
    QTest::addColumn<QString>("grid");
    QTest::addColumn<bool>("fromToday"); // from today in 2060: no "All together" day is left
    QTest::addColumn<int>("downs");      // Down presses before the key
    QTest::addColumn<int>("key");
    QTest::addColumn<QDate>("day"); // the chart's day after it, or none when nothing opens
    QTest::newRow("Enter on the first day")
        << "StringGrid1" << false << 0 << int(Qt::Key_Return) << QDate(2013, 5, 12);
    QTest::newRow("Enter of the keypad on the third day")
        << "StringGrid1" << false << 2 << int(Qt::Key_Enter) << QDate(2013, 7, 7);
    QTest::newRow("Space on the second day")
        << "StringGrid1" << false << 1 << int(Qt::Key_Space) << QDate(2013, 6, 9);
    QTest::newRow("Enter on a list with no day opens nothing")
        << "StringGrid16" << true << 0 << int(Qt::Key_Return) << QDate();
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
    trigger(*s.w, "MenuItem7");
    control<QCheckBox>(*s.w, "CheckBox4")->setChecked(fromToday);
    StringGrid* list = control<StringGrid>(*s.w, grid);
    list->setFocus();
    list->setRow(1);
    for (int i = 0; i < downs; ++i)
        QTest::keyClick(list, Qt::Key_Down);
    const DateTime before = s.w->state().chartDay;
    QTest::keyClick(list, Qt::Key(key));
    if (!day.isValid()) {
        QCOMPARE(list->rowCount(), 1);
        QCOMPARE(s.w->state().chartDay, before);
        QVERIFY(!control<Timer>(*s.w, "alpha")->enabled() ||
                s.w->fadeDirection() != FadeDirection::Out);
        QVERIFY(!control<Panel>(*s.w, "Panel10")->isHidden());
        return;
    }
    QCOMPARE(s.w->state().chartDay, encodeDate(day.year(), day.month(), day.day()));
    // The chart opens in place of this panel, as after a double click.
    QTRY_VERIFY(control<Panel>(*s.w, "Panel10")->isHidden());
    QTRY_VERIFY(!control<Panel>(*s.w, "Panel2")->isHidden());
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
    QTest::newRow("a screen reader toggles the worst-days box") << "toggle CheckBox2";
    QTest::newRow("a screen reader toggles the from-today box") << "toggle CheckBox4";
    QTest::newRow("a screen reader presses OK") << "press lbutton13";
    QTest::newRow("a screen reader presses Graphic") << "press lbutton16";
}

void TestStatisticsPanel::nothingUnderTheBannerActsDuringARun() {
    QFETCH(QString, input);
    StatisticsWindow s;
    trigger(*s.w, "MenuItem7");
    auto* worst = control<QCheckBox>(*s.w, "CheckBox2");
    worst->setFocus();
    QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(worst));

    const QStringList words = input.split(' ');
    DuringTheRun during(s.w, [&] {
        if (words[0] == "list") control<StringGrid>(*s.w, "StringGrid1")->setFocus();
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
        QAccessibleInterface* iface =
            QAccessible::queryAccessibleInterface(control<QWidget>(*s.w, words[1]));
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
    QVERIFY(!control<QCheckBox>(*s.w, "CheckBox4")->isChecked());
    QVERIFY(control<Panel>(*s.w, "Panel11")->isHidden());
    QVERIFY(!control<Panel>(*s.w, "Panel10")->isHidden());
    QVERIFY(s.w->isVisible());
    QCOMPARE(s.w->fadeDirection(), FadeDirection::In);
    QCOMPARE(s.w->nextPanel(), NextPanel::None);
    QCOMPARE(s.w->setupRequested(), false);
    QCOMPARE(s.w->state().chartDay, chartDay);
    QCOMPARE(control<Label>(*s.w, "Label25")->text(), QStringLiteral("The worst days of Ann"));
    // One run's lists: the worst days from the birthday, each grid whole and alone.
    const StatisticsLists lists = searchDays({1980, 6, 15}, true, std::nullopt);
    for (const ResultList list : kResultLists) {
        const auto expected = lists.of(list).size();
        QCOMPARE(s.w->statistics().grid(list)->rowCount(), int(expected) + 1);
    }
    QCOMPARE(control<StringGrid>(*s.w, "StringGrid1")->cell(1), QStringLiteral("06/07/1980"));
    // The controls take input again once the run is over.
    QVERIFY(control<Panel>(*s.w, "Panel13")->isEnabled());
    QVERIFY(control<Label>(*s.w, "lbutton13")->isEnabled());
}

void TestStatisticsPanel::anOptionSetByCodeDuringARunIsComputedAfterIt() {
    StatisticsWindow s;
    BannerRecorder banner(s.w);
    DuringTheRun during(s.w, [&] { control<QCheckBox>(*s.w, "CheckBox2")->setChecked(true); });
    trigger(*s.w, "MenuItem7");
    QVERIFY(during.ran);
    // A second run after the first, never inside it.
    QCOMPARE(banner.shown, 2);
    QCOMPARE(control<Label>(*s.w, "Label25")->text(), QStringLiteral("The worst days of Ann"));
    const StatisticsLists lists = searchDays({1980, 6, 15}, true, std::nullopt);
    for (const ResultList list : kResultLists) {
        const auto expected = lists.of(list).size();
        QCOMPARE(s.w->statistics().grid(list)->rowCount(), int(expected) + 1);
    }
}

void TestStatisticsPanel::statButtonLeadsHereAndOkCloses() {
    StatisticsWindow s;
    // Some other panel is showing, with a chart animation running.
    s.w->show();
    s.w->setAlphaBlendValue(255);
    s.w->chart().setAnimation(ChartAnimation::Forward);
    QTest::mouseClick(control<Label>(*s.w, "lbutton14"), Qt::LeftButton);
    QCOMPARE(s.w->chart().animation(), ChartAnimation::Stopped);
    QCOMPARE(s.w->fadeDirection(), FadeDirection::Out);
    QTRY_VERIFY(!control<Panel>(*s.w, "Panel10")->isHidden());
    QCOMPARE(s.w->nextPanel(), NextPanel::None);
    QTRY_COMPARE(s.w->alphaBlendValue(), 255);
    QCOMPARE(control<StringGrid>(*s.w, "StringGrid1")->rowCount(), 1567);

    QTest::mouseClick(control<Label>(*s.w, "lbutton13"), Qt::LeftButton);
    QCOMPARE(s.w->fadeDirection(), FadeDirection::Out);
    QTRY_VERIFY(!s.w->isVisible());
    QCOMPARE(s.w->alphaBlendValue(), 0);
    QCOMPARE(s.w->holdsSharedPicture(), false);
    QVERIFY(!s.w->sharedPicture());
}

void TestStatisticsPanel::backgroundIsPaintedOnlyWhileArmed() {
    StatisticsWindow s;
    trigger(*s.w, "MenuItem7");
    // Between the grid rows at y = 150 the strips meet at 138, 276, 415 and 553.
    QImage shot = control<Panel>(*s.w, "Panel10")->grab().toImage();
    QCOMPARE(pixelHex(shot, 137, 150), QStringLiteral("#fd0000"));
    QCOMPARE(pixelHex(shot, 138, 150), QStringLiteral("#ff0000"));
    QCOMPARE(pixelHex(shot, 276, 150), QStringLiteral("#808000"));
    QCOMPARE(pixelHex(shot, 415, 150), QStringLiteral("#008000"));
    QCOMPARE(pixelHex(shot, 553, 150), QStringLiteral("#ff00ff"));
    // The white frame just inside the edge.
    QCOMPARE(pixelHex(shot, 1, 150), QStringLiteral("#ffffff"));

    s.w->statistics().disarmBackground();
    control<PaintBox>(*s.w, "PB2")->update();
    shot = control<Panel>(*s.w, "Panel10")->grab().toImage();
    QCOMPARE(pixelHex(shot, 276, 150), QStringLiteral("#7ab47a"));
}

QTEST_MAIN(TestStatisticsPanel)
#include "test_statistics_panel.moc"
