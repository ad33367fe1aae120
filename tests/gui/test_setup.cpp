// SPDX-License-Identifier: GPL-3.0-or-later
// The birthday setup and the configuration: how they open and come back, the checks of OK,
// what is written and what is not.
#include <QtTest>

#include "guitest.h"
#include "tray_access.h"

using namespace ondulis;
using namespace ondulis::test;

namespace {

// Drives the birthday setup (Panel12) and the configuration (Panel14) by menu actions, buttons and
// fired timers, then checks panels, timers, box texts and the settings file. A typical test starts
// a window on a settings line at a fixed time, opens a panel, types dates and closes it by OK or
// Cancel. While the setup is open Timer2 runs and Timer3 is stopped, and closing it swaps them.
// Fades are stepped by fadeOut, which stops at the turn, or run through by fadeToEnd. The shared
// answerer gathers the box texts and is renewed for each row.
const QString kSettings = QStringLiteral("Ann;1980;12;31;Bob\"1975;06;02;0;0;1");
// The whole part counts days from 30 December 1899 and the fraction is the time of day, so .5 is
// noon.
const DateTime kNow = 41338.5; // 05/03/2013 12:00
// Expected when a number typed for person 1 is out of range, such as month 13 or year 3000.
const QString kTextA =
    QStringLiteral("The Date is not correct : It should be Year / Month / Day\r\n"
                   "Example : 1980/12/31 for 31 of december 1980");
// Expected when a field is not a number at all, and also when person 2's month is out of range
// while comparison is on.
const QString kTextB = QStringLiteral("The Date is not correct, it is not a date number\r\n"
                                      "Example : 1980/12/31 for 31 of december 1980");
// Expected when each number is in range but the calendar has no such day, such as 30 February.
const QString kDateFormat = QStringLiteral("Date format is not valid...");

// Runs a fade-out down to its dispatch; what the dispatch opens is left to fade in.
void fadeOut(MainWindow& w) {
    for (int i = 0; i < 60 && control<Timer>(w, ids::window::fadeTimer)->enabled() &&
                    w.fade().direction() == FadeDirection::Out;
         ++i)
        fire(w, ids::window::fadeTimer);
}

// The setup opened from the menu with the window hidden, faded in completely.
void openSetup(MainWindow& w) {
    control<QAction>(w, ids::tray::setupItem)->trigger();
    fadeToEnd(w);
}

bool setupIsOpen(MainWindow& w) {
    return w.isVisible() &&
           !control<Panel>(panelNamed(w, ids::setup::panel), ids::setup::panel)->isHidden() &&
           control<Timer>(w, ids::tray::iconAnimationTimer)->enabled() &&
           !control<Timer>(w, ids::banner::dayCheckTimer)->enabled() &&
           !control<Timer>(w, ids::window::fadeTimer)->enabled() &&
           w.fade().alphaBlendValue() == 255;
}

void type(MainWindow& w, const QStringList& fields) {
    Edit* edits[6] = {control<Edit>(panelNamed(w, ids::setup::panel), ids::setup::person1Year),
                      control<Edit>(panelNamed(w, ids::setup::panel), ids::setup::person1Month),
                      control<Edit>(panelNamed(w, ids::setup::panel), ids::setup::person1Day),
                      control<Edit>(panelNamed(w, ids::setup::panel), ids::setup::person2Year),
                      control<Edit>(panelNamed(w, ids::setup::panel), ids::setup::person2Month),
                      control<Edit>(panelNamed(w, ids::setup::panel), ids::setup::person2Day)};
    for (int i = 0; i < 6; ++i)
        edits[i]->setText(fields.value(i));
}

} // namespace

class SetupTest : public QObject {
    Q_OBJECT
private slots:
    // Qt Test runs this before each row, so texts starts empty and a count of 1 refers to that row
    // alone.
    void init() { answerer = std::make_unique<MessageBoxAnswerer>(); }
    void cleanup() { answerer.reset(); }
    void firstStartOpensTheSetupAfterTheBanner();
    void layout_data();
    void layout();
    void comeBackToTheOpeningPanel_data();
    void comeBackToTheOpeningPanel();
    void fromTheMenu_data();
    void fromTheMenu();
    void okChecksTheFields_data();
    void okChecksTheFields();
    void okByMouseSavesTwoDigitFields();
    void cancelKeepsTheTypedBirthdayButNotTheFile();
    void comparisonSwitchEnablesPersonTwo();
    void personOneFieldsClearTheStatistics_data();
    void personOneFieldsClearTheStatistics();
    void configuration_data();
    void configuration();
    void configurationOverAnOpenSetupEndsIt_data();
    void configurationOverAnOpenSetupEndsIt();
    void failedSaveKeepsThePanelOpen_data();
    void failedSaveKeepsThePanelOpen();
    void greyedOutPersonTwoIsSavedAsItsLastStoredDate_data();
    void greyedOutPersonTwoIsSavedAsItsLastStoredDate();
    void configurationKeepsTheStoredDateOfAFailedComputation_data();
    void configurationKeepsTheStoredDateOfAFailedComputation();
    void saveRefusesABirthdayInUseNeverStoredAsADate_data();
    void saveRefusesABirthdayInUseNeverStoredAsADate();
    void setupClosedDuringAnAnimationFrame_data();
    void setupClosedDuringAnAnimationFrame();

private:
    // Lives for one row, from init to cleanup, so boxes raised while the fixture is built or torn
    // down inside the test are caught as well.
    std::unique_ptr<MessageBoxAnswerer> answerer;
};

void SetupTest::firstStartOpensTheSetupAfterTheBanner() {
    WindowFixture fx(QString(), kNow);
    fx.startWindow();
    MainWindow& w = *fx.window;
    fadeToEnd(w);
    fire(w, ids::banner::settingsLoadTimer);
    // The banner fades out first.
    QCOMPARE(w.fade().direction(), FadeDirection::Out);
    QVERIFY(control<Panel>(panelNamed(w, ids::setup::panel), ids::setup::panel)->isHidden());
    fadeOut(w);
    QVERIFY(control<Label>(w, ids::banner::caption)->isHidden());
    fadeToEnd(w);
    QVERIFY(setupIsOpen(w));
    QCOMPARE(w.size(), QSize(238, 314));
    QCOMPARE(control<Edit>(panelNamed(w, ids::setup::panel), ids::setup::person1Name)->text(),
             QStringLiteral("Your Name"));
    QCOMPARE(QStringList(
                 {control<Edit>(panelNamed(w, ids::setup::panel), ids::setup::person1Year)->text(),
                  control<Edit>(panelNamed(w, ids::setup::panel), ids::setup::person1Month)->text(),
                  control<Edit>(panelNamed(w, ids::setup::panel), ids::setup::person1Day)->text()}),
             QStringList({"1900", "12", "31"}));
    QVERIFY(
        !control<QCheckBox>(panelNamed(w, ids::setup::panel), ids::setup::compareBox)->isChecked());
    QCOMPARE(control<Edit>(panelNamed(w, ids::setup::panel), ids::setup::person2Name)->text(),
             QStringLiteral("Other Name"));
    QCOMPARE(QStringList(
                 {control<Edit>(panelNamed(w, ids::setup::panel), ids::setup::person2Year)->text(),
                  control<Edit>(panelNamed(w, ids::setup::panel), ids::setup::person2Month)->text(),
                  control<Edit>(panelNamed(w, ids::setup::panel), ids::setup::person2Day)->text()}),
             QStringList({"1900", "12", "31"}));
    for (QWidget* c : std::initializer_list<QWidget*>{
             control<Panel>(panelNamed(w, ids::setup::panel), ids::setup::person2NameBox),
             control<Panel>(panelNamed(w, ids::setup::panel), ids::setup::person2BirthdayBox),
             control<Edit>(panelNamed(w, ids::setup::panel), ids::setup::person2Name),
             control<Edit>(panelNamed(w, ids::setup::panel), ids::setup::person2Year),
             control<Edit>(panelNamed(w, ids::setup::panel), ids::setup::person2Month),
             control<Edit>(panelNamed(w, ids::setup::panel), ids::setup::person2Day)})
        QVERIFY2(!c->isEnabled(), qPrintable(c->objectName()));
    for (TrayItem* icon : {control<TrayItem>(w, ids::tray::emotionalIcon),
                           control<TrayItem>(w, ids::tray::intellectualIcon),
                           control<TrayItem>(w, ids::tray::physicalIcon),
                           control<TrayItem>(w, ids::tray::intuitiveIcon)})
        QVERIFY(icon->isVisible());
    QVERIFY(fx.readSettings().isNull());
    QVERIFY(answerer->texts.isEmpty());
    control<Timer>(w, ids::tray::iconAnimationTimer)->setEnabled(false);
}

void SetupTest::layout_data() {
    QTest::addColumn<bool>("config");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QRect>("bounds");

    const QList<QPair<const char*, QRect>> setup{
        {ids::setup::panel, {0, 0, 238, 314}},
        {ids::setup::title, {0, 4, 238, 38}},
        {ids::setup::person1NameBox, {32, 32, 174, 45}},
        {ids::setup::person1NameCaption, {2, 0, 168, 18}},
        {ids::setup::person1Name, {4, 14, 164, 27}},
        {ids::setup::person1BirthdayBox, {32, 77, 174, 62}},
        {ids::setup::person1BirthdayCaption, {2, 0, 168, 18}},
        {ids::setup::person1Year, {6, 26, 62, 32}},
        {ids::setup::person1Month, {79, 26, 36, 32}},
        {ids::setup::person1Day, {130, 26, 36, 32}},
        {ids::setup::compareBox, {56, 141, 163, 24}},
        {ids::setup::person2NameBox, {32, 165, 174, 45}},
        {ids::setup::person2NameCaption, {4, 0, 168, 18}},
        {ids::setup::person2Name, {4, 14, 164, 27}},
        {ids::setup::person2BirthdayBox, {32, 210, 174, 62}},
        {ids::setup::person2BirthdayCaption, {2, 0, 168, 18}},
        {ids::setup::person2Year, {6, 26, 62, 32}},
        {ids::setup::person2Month, {79, 26, 36, 32}},
        {ids::setup::person2Day, {130, 26, 36, 32}},
        {ids::setup::okButtonBox, {50, 276, 60, 25}},
        {ids::setup::cancelButtonBox, {130, 276, 60, 25}},
        {ids::setup::frame, {1, 1, 236, 312}},
    };
    for (const auto& [name, r] : setup)
        QTest::addRow("setup: %s", name) << false << name << r;
    const QList<QPair<const char*, QRect>> config{
        // The start-at-login and reminders' lines add 24 pixels each under the one-icon box;
        // what was above them stays in place, the buttons and the frame's bottom move down.
        {ids::config::panel, {0, 0, 238, 174}},
        {ids::config::title, {2, 4, 232, 38}},
        {ids::config::oneIconBox, {21, 36, 205, 24}},
        {ids::config::startAtLoginBox, {21, 60, 205, 24}},
        {ids::config::remindersBox, {21, 84, 214, 24}},
        {ids::config::okButtonBox, {46, 123, 60, 25}},
        {ids::config::cancelButtonBox, {126, 123, 60, 25}},
        {ids::config::frame, {1, 1, 236, 172}},
    };
    for (const auto& [name, r] : config)
        QTest::addRow("configuration: %s", name) << true << name << r;
}

void SetupTest::layout() {
    QFETCH(bool, config);
    QFETCH(QString, name);
    QFETCH(QRect, bounds);
    WindowFixture fx(kSettings, kNow);
    fx.settle();
    MainWindow& w = *fx.window;
    if (config)
        control<QAction>(w, ids::tray::configItem)->trigger();
    else
        control<QAction>(w, ids::tray::setupItem)->trigger();
    auto* widget =
        control<QWidget>(panelNamed(w, config ? ids::config::panel : ids::setup::panel), name);
    QVERIFY(widget);
    QCOMPARE(widget->geometry(), bounds);
    QVERIFY(!widget->isHidden());
    QVERIFY(widget->isVisible());
    QCOMPARE(w.size(), config ? QSize(238, 174) : QSize(238, 314));
    if (config)
        QVERIFY(control<Panel>(panelNamed(w, ids::config::panel), ids::config::clickChoiceBox)
                    ->isHidden());
    control<Timer>(w, ids::tray::iconAnimationTimer)->setEnabled(false);
}

void SetupTest::comeBackToTheOpeningPanel_data() {
    QTest::addColumn<QString>("opener"); // the "Setup" panel-button
    QTest::addColumn<int>("code");
    QTest::addColumn<bool>("ok"); // else Cancel
    QTest::addColumn<QString>("panel");

    QTest::newRow("from today's power, OK")
        << ids::today::setupButton << 3 << true << ids::today::panel;
    QTest::newRow("from today's power, Cancel")
        << ids::today::setupButton << 3 << false << ids::today::panel;
    QTest::newRow("from the chart, OK")
        << ids::chart::setupButton << 2 << true << ids::chart::panel;
    QTest::newRow("from the chart, Cancel")
        << ids::chart::setupButton << 2 << false << ids::chart::panel;
    QTest::newRow("from the statistics, OK")
        << ids::statistics::setupButton << 1 << true << ids::statistics::panel;
    QTest::newRow("from the statistics, Cancel")
        << ids::statistics::setupButton << 1 << false << ids::statistics::panel;
}

void SetupTest::comeBackToTheOpeningPanel() {
    QFETCH(QString, opener);
    QFETCH(int, code);
    QFETCH(bool, ok);
    QFETCH(QString, panel);
    WindowFixture fx(kSettings, kNow);
    fx.settle();
    MainWindow& w = *fx.window;
    ShellTestAccess::markComputed(
        panelOf<StatisticsPanel>(w)); // statistics computed: the panel fades in like the others
    if (code == 3) press(w, ids::window::todayOpener);
    if (code == 2) trigger(w, ids::tray::chartItem);
    if (code == 1) trigger(w, ids::tray::statisticsItem);
    fadeToEnd(w);
    QVERIFY(!control<QWidget>(panelNamed(w, panel), panel)->isHidden());
    ShellTestAccess::setAnimation(panelOf<ChartPanel>(w), ChartAnimation::Forward);

    press(panelNamed(w, panel), opener);
    QCOMPARE(w.fade().direction(), FadeDirection::Out);
    QCOMPARE(w.shell().setupRequested(), true);
    QCOMPARE(w.shell().nextPanel(), nextPanelCode(code));
    if (code == 2) QCOMPARE(panelOf<ChartPanel>(w).animation(), ChartAnimation::Stopped);
    fadeOut(w);
    QVERIFY(!control<Panel>(panelNamed(w, ids::setup::panel), ids::setup::panel)->isHidden());
    QVERIFY(control<QWidget>(panelNamed(w, panel), panel)->isHidden());
    fadeToEnd(w);
    QVERIFY(setupIsOpen(w));
    QCOMPARE(w.state().powersDay, kNow);
    QCOMPARE(w.shell().nextPanel(), nextPanelCode(code));

    if (ok)
        press(panelNamed(w, ids::setup::panel), ids::setup::okButton);
    else
        press(panelNamed(w, ids::setup::panel), ids::setup::cancelButton);
    QCOMPARE(w.fade().direction(), FadeDirection::Out);
    QVERIFY(!control<Timer>(w, ids::tray::iconAnimationTimer)->enabled());
    QVERIFY(control<Timer>(w, ids::banner::dayCheckTimer)->enabled());
    fadeOut(w);
    QVERIFY(w.isVisible());
    QVERIFY(!control<QWidget>(panelNamed(w, panel), panel)->isHidden());
    QVERIFY(control<Panel>(panelNamed(w, ids::setup::panel), ids::setup::panel)->isHidden());
    QCOMPARE(w.fade().direction(), FadeDirection::In);
    fadeToEnd(w);
    QCOMPARE(w.fade().alphaBlendValue(), 255);
    QVERIFY(answerer->texts.isEmpty());
}

void SetupTest::fromTheMenu_data() {
    QTest::addColumn<bool>("windowShown");
    QTest::newRow("window hidden: the setup opens at once") << false;
    QTest::newRow("window showing a panel: it fades out, then the setup opens") << true;
}

void SetupTest::fromTheMenu() {
    QFETCH(bool, windowShown);
    WindowFixture fx(kSettings, kNow);
    fx.settle();
    MainWindow& w = *fx.window;
    if (windowShown) {
        press(w, ids::window::todayOpener);
        fadeToEnd(w);
        ShellTestAccess::setNextPanel(w, PanelId::Today);
    }
    control<QAction>(w, ids::tray::setupItem)->trigger();
    QCOMPARE(w.shell().nextPanel(), PanelId::None);
    if (windowShown) {
        QCOMPARE(w.shell().setupRequested(), true);
        QCOMPARE(w.fade().direction(), FadeDirection::Out);
        QVERIFY(control<Panel>(panelNamed(w, ids::setup::panel), ids::setup::panel)->isHidden());
        fadeOut(w);
    }
    QVERIFY(!control<Panel>(panelNamed(w, ids::setup::panel), ids::setup::panel)->isHidden());
    QVERIFY(control<Panel>(panelNamed(w, ids::today::panel), ids::today::panel)->isHidden());
    QCOMPARE(w.fade().alphaBlendValue(), 0);
    QCOMPARE(w.fade().direction(), FadeDirection::In);
    // (800 - 238) / 2 and (800 - 314) / 2 on the offscreen screen.
    QCOMPARE(w.pos(), QPoint(281, 243));
    fadeToEnd(w);
    QVERIFY(setupIsOpen(w));
    press(panelNamed(w, ids::setup::panel), ids::setup::okButton);
    fadeToEnd(w);
    QVERIFY(!w.isVisible());
    QCOMPARE(w.fade().alphaBlendValue(), 0);
    QVERIFY(control<Timer>(w, ids::banner::dayCheckTimer)->enabled());
}

void SetupTest::okChecksTheFields_data() {
    QTest::addColumn<QStringList>("fields"); // year, month, day of person 1, then of person 2
    QTest::addColumn<bool>("compare");
    QTest::addColumn<QString>("message"); // how the one box begins; empty: accepted
    QTest::addColumn<QString>("saved");   // the start of the written line when accepted

    // A good second birthday, appended where only person 1 is tested, so that a warning cannot
    // come from person 2.
    const QStringList bob{"1975", "06", "02"};
    QTest::newRow("1980/12/31 is accepted")
        << (QStringList{"1980", "12", "31"} + bob) << false << QString() << "Ann;1980;12;31;Bob\"";
    QTest::newRow("month 07 is accepted")
        << (QStringList{"1980", "07", "15"} + bob) << false << QString() << "Ann;1980;07;15;";
    // The written line pads month and day to two digits, so 7 is saved as 07.
    QTest::newRow("month 7 is accepted as 07")
        << (QStringList{"1980", "7", "15"} + bob) << false << QString() << "Ann;1980;07;15;";
    QTest::newRow("29 February of a leap year is accepted")
        << (QStringList{"1980", "2", "29"} + bob) << false << QString() << "Ann;1980;02;29;";
    // This row and the six after it hold numbers just outside or well outside the range: years 0,
    // 3000 and -5, months 0 and 13, days 0 and 32.
    QTest::newRow("year 0 gives A")
        << (QStringList{"0", "12", "31"} + bob) << false << kTextA << QString();
    QTest::newRow("year 3000 gives A")
        << (QStringList{"3000", "12", "31"} + bob) << false << kTextA << QString();
    QTest::newRow("year -5 gives A")
        << (QStringList{"-5", "12", "31"} + bob) << false << kTextA << QString();
    QTest::newRow("month 0 gives A")
        << (QStringList{"1980", "0", "31"} + bob) << false << kTextA << QString();
    QTest::newRow("month 13 gives A")
        << (QStringList{"1980", "13", "31"} + bob) << false << kTextA << QString();
    QTest::newRow("day 0 gives A")
        << (QStringList{"1980", "12", "0"} + bob) << false << kTextA << QString();
    QTest::newRow("day 32 gives A")
        << (QStringList{"1980", "12", "32"} + bob) << false << kTextA << QString();
    QTest::newRow("year 19a0 gives B")
        << (QStringList{"19a0", "12", "31"} + bob) << false << kTextB << QString();
    QTest::newRow("an empty day gives B")
        << (QStringList{"1980", "12", ""} + bob) << false << kTextB << QString();
    // 19801231000 consists of digits only but exceeds 2147483647, the largest 32-bit integer, and
    // is reported like text that is not a number.
    QTest::newRow("an eleven-digit year gives B")
        << (QStringList{"19801231000", "12", "31"} + bob) << false << kTextB << QString();
    // Month 2 and day 30 both pass the range check, so the fault is found only when the date is
    // formed. The warning differs, but the setup must stay open just the same.
    QTest::newRow("30 February gives the date-format warning and the setup stays open")
        << (QStringList{"1980", "02", "30"} + bob) << false << kDateFormat << QString();
    QTest::newRow("31 April gives the date-format warning")
        << (QStringList{"1980", "4", "31"} + bob) << false << kDateFormat << QString();
    // The same month 13 gives text A for person 1, so the two persons' checks must not be merged
    // without keeping this difference.
    QTest::newRow("comparison on: person 2's month 13 gives B")
        << QStringList{"1980", "12", "31", "1975", "13", "02"} << true << kTextB << QString();
    QTest::newRow("comparison on: person 2's letters give B")
        << QStringList{"1980", "12", "31", "19x5", "06", "02"} << true << kTextB << QString();
    QTest::newRow("comparison on: person 2's 30 February gives the date-format warning")
        << QStringList{"1980", "12", "31", "1975", "2", "30"} << true << kDateFormat << QString();
    QTest::newRow("comparison on: two good birthdays are accepted")
        << QStringList{"1980", "12", "31", "1975", "6", "2"} << true << QString()
        << "Ann;1980;12;31;Bob\"1975;06;02;1;0;1";
    // Person 2 is not checked while comparison is off. The letters still must not reach the file,
    // so the last stored date 1975/06/02 is written in their place.
    QTest::newRow("comparison off: person 2's letters pass the check, the stored date is saved")
        << QStringList{"1980", "12", "31", "abcd", "ef", "gh"} << false << QString()
        << "Ann;1980;12;31;Bob\"1975;06;02;0;0;1\n";
    // Person 1 is checked first and the first fault ends the check, so one box appears and not
    // two.
    QTest::newRow("person 1's fault is the one reported when both are wrong")
        << QStringList{"0", "12", "31", "abcd", "06", "02"} << true << kTextA << QString();
}

void SetupTest::okChecksTheFields() {
    QFETCH(QStringList, fields);
    QFETCH(bool, compare);
    QFETCH(QString, message);
    QFETCH(QString, saved);
    WindowFixture fx(kSettings, kNow);
    fx.settle();
    MainWindow& w = *fx.window;
    openSetup(w);
    control<QCheckBox>(panelNamed(w, ids::setup::panel), ids::setup::compareBox)
        ->setChecked(compare);
    type(w, fields);
    press(panelNamed(w, ids::setup::panel), ids::setup::okButton);
    if (!message.isEmpty()) {
        QCOMPARE(answerer->texts.size(), 1);
        QVERIFY2(answerer->texts[0].startsWith(message), qPrintable(answerer->texts[0]));
        QVERIFY(setupIsOpen(w));
        QCOMPARE(fx.readSettings(), kSettings);
        QCOMPARE(control<Edit>(panelNamed(w, ids::setup::panel), ids::setup::person1Year)->text(),
                 fields[0]);
        control<Timer>(w, ids::tray::iconAnimationTimer)->setEnabled(false);
        return;
    }
    QVERIFY(answerer->texts.isEmpty());
    QVERIFY(
        control<QRadioButton>(panelNamed(w, ids::statistics::panel), ids::statistics::person1Choice)
            ->isChecked());
    QVERIFY(!control<Timer>(w, ids::tray::iconAnimationTimer)->enabled());
    QVERIFY(control<Timer>(w, ids::banner::dayCheckTimer)->enabled());
    QCOMPARE(w.state().reportComputed, 1);
    QVERIFY(fx.readSettings().startsWith(saved));
    QVERIFY(fx.readSettings().endsWith('\n'));
    QCOMPARE(w.fade().direction(), FadeDirection::Out);
    fadeToEnd(w);
    QVERIFY(!w.isVisible());
}

void SetupTest::okByMouseSavesTwoDigitFields() {
    WindowFixture fx(kSettings, kNow);
    fx.settle();
    MainWindow& w = *fx.window;
    openSetup(w);
    type(w, {"1980", "2", "3", "1975", "6", "2"});
    QTest::mouseClick(control<Label>(panelNamed(w, ids::setup::panel), ids::setup::okButton),
                      Qt::LeftButton, {}, QPoint(30, 12));
    QCOMPARE(control<Edit>(panelNamed(w, ids::setup::panel), ids::setup::person1Month)->text(),
             QStringLiteral("02"));
    QCOMPARE(control<Edit>(panelNamed(w, ids::setup::panel), ids::setup::person1Day)->text(),
             QStringLiteral("03"));
    QCOMPARE(control<Edit>(panelNamed(w, ids::setup::panel), ids::setup::person2Month)->text(),
             QStringLiteral("06"));
    QCOMPARE(control<Edit>(panelNamed(w, ids::setup::panel), ids::setup::person2Day)->text(),
             QStringLiteral("02"));
    QCOMPARE(fx.readSettings(), QStringLiteral("Ann;1980;02;03;Bob\"1975;06;02;0;0;1\n"));
    QCOMPARE(control<Label>(panelNamed(w, ids::today::panel), ids::today::heading)->text(),
             QStringLiteral("Biorhythm of Ann for today : 05/03/2013"));
    QVERIFY(!control<Label>(panelNamed(w, ids::today::panel), ids::today::heading)->isHidden());
}

void SetupTest::cancelKeepsTheTypedBirthdayButNotTheFile() {
    WindowFixture fx(kSettings, kNow);
    fx.settle();
    MainWindow& w = *fx.window;
    openSetup(w);
    // Born on the day of the computation: every cycle stands at 50.
    type(w, {"2013", "3", "5", "1975", "6", "2"});
    QTest::mouseClick(control<Label>(panelNamed(w, ids::setup::panel), ids::setup::cancelButton),
                      Qt::LeftButton, {}, QPoint(30, 12));
    QVERIFY(!control<Timer>(w, ids::tray::iconAnimationTimer)->enabled());
    QVERIFY(control<Timer>(w, ids::banner::dayCheckTimer)->enabled());
    QCOMPARE(QList<int>({w.state().report.person1.value[0], w.state().report.person1.value[1],
                         w.state().report.person1.value[2], w.state().report.person1.value[3]}),
             QList<int>({50, 50, 50, 50}));
    QCOMPARE(control<TrayItem>(w, ids::tray::emotionalIcon)->toolTip(),
             QStringLiteral("Hello Ann. Today you have 50 % of your emotional power"));
    QCOMPARE(control<Edit>(panelNamed(w, ids::setup::panel), ids::setup::person1Month)->text(),
             QStringLiteral("3"));
    QCOMPARE(fx.readSettings(), kSettings);
    fadeToEnd(w);
    QVERIFY(!w.isVisible());
    QCOMPARE(fx.readSettings(), kSettings);
}

void SetupTest::comparisonSwitchEnablesPersonTwo() {
    WindowFixture fx(kSettings, kNow);
    fx.settle();
    MainWindow& w = *fx.window;
    openSetup(w);
    const QList<QWidget*> person2{
        control<Panel>(panelNamed(w, ids::setup::panel), ids::setup::person2NameBox),
        control<Panel>(panelNamed(w, ids::setup::panel), ids::setup::person2BirthdayBox),
        control<Edit>(panelNamed(w, ids::setup::panel), ids::setup::person2Name),
        control<Edit>(panelNamed(w, ids::setup::panel), ids::setup::person2Year),
        control<Edit>(panelNamed(w, ids::setup::panel), ids::setup::person2Month),
        control<Edit>(panelNamed(w, ids::setup::panel), ids::setup::person2Day)};
    for (bool on : {true, false, true}) {
        QTest::mouseClick(
            control<QCheckBox>(panelNamed(w, ids::setup::panel), ids::setup::compareBox),
            Qt::LeftButton, {}, QPoint(8, 12));
        QCOMPARE(control<QCheckBox>(panelNamed(w, ids::setup::panel), ids::setup::compareBox)
                     ->isChecked(),
                 on);
        for (QWidget* c : person2)
            QCOMPARE(c->isEnabled(), on);
    }
    QCOMPARE(control<Edit>(panelNamed(w, ids::setup::panel), ids::setup::person2Name)->text(),
             QStringLiteral("Bob"));
    QCOMPARE(control<Edit>(panelNamed(w, ids::setup::panel), ids::setup::person2Year)->text(),
             QStringLiteral("1975"));
    control<Timer>(w, ids::tray::iconAnimationTimer)->setEnabled(false);
}

void SetupTest::personOneFieldsClearTheStatistics_data() {
    QTest::addColumn<QString>("field");
    QTest::addColumn<int>("tagAfter");
    QTest::newRow("person 1's year") << ids::setup::person1Year << 0;
    QTest::newRow("person 1's month") << ids::setup::person1Month << 0;
    QTest::newRow("person 1's day") << ids::setup::person1Day << 0;
    QTest::newRow("person 2's year leaves it") << ids::setup::person2Year << 1;
    QTest::newRow("person 2's day leaves it") << ids::setup::person2Day << 1;
}

void SetupTest::personOneFieldsClearTheStatistics() {
    QFETCH(QString, field);
    QFETCH(int, tagAfter);
    WindowFixture fx(kSettings, kNow);
    fx.settle();
    MainWindow& w = *fx.window;
    ShellTestAccess::markComputed(panelOf<StatisticsPanel>(w));
    auto* edit = control<Edit>(panelNamed(w, ids::setup::panel), field);
    QVERIFY(edit);
    edit->setText(edit->text() + "1");
    QCOMPARE(panelOf<StatisticsPanel>(w).computed(), tagAfter);
}

void SetupTest::configuration_data() {
    QTest::addColumn<bool>("ok");
    QTest::newRow("OK writes every field as it stands") << true;
    QTest::newRow("Cancel writes nothing; the switch stays for this run") << false;
}

void SetupTest::configuration() {
    QFETCH(bool, ok);
    WindowFixture fx(kSettings.chopped(1) + "2", kNow); // click action 2 travels unchanged
    fx.settle();
    MainWindow& w = *fx.window;
    const QString before = fx.readSettings();
    control<Timer>(w, ids::banner::dayCheckTimer)->setEnabled(false);
    ShellTestAccess::setNextPanel(w, PanelId::Today);
    ShellTestAccess::setSetupRequested(w, 1);
    control<QAction>(w, ids::tray::configItem)->trigger();
    fadeToEnd(w);
    QCOMPARE(w.fade().alphaBlendValue(), 255);
    control<Edit>(panelNamed(w, ids::setup::panel), ids::setup::person1Name)->setText("Zoe");
    control<Edit>(panelNamed(w, ids::setup::panel), ids::setup::person1Year)->setText("990");
    control<Edit>(panelNamed(w, ids::setup::panel), ids::setup::person1Month)->setText("5");
    control<Edit>(panelNamed(w, ids::setup::panel), ids::setup::person2Name)->setText("Max");
    QTest::mouseClick(
        control<QCheckBox>(panelNamed(w, ids::config::panel), ids::config::oneIconBox),
        Qt::LeftButton, {}, QPoint(8, 12));
    QVERIFY(control<QCheckBox>(panelNamed(w, ids::config::panel), ids::config::oneIconBox)
                ->isChecked());
    QVERIFY(!control<TrayItem>(w, ids::tray::intellectualIcon)->isVisible());
    QTest::mouseClick(
        ok ? control<Label>(panelNamed(w, ids::config::panel), ids::config::okButton)
           : control<Label>(panelNamed(w, ids::config::panel), ids::config::cancelButton),
        Qt::LeftButton, {}, QPoint(30, 12));
    QCOMPARE(fx.readSettings(),
             ok ? QStringLiteral("Zoe;0990;05;31;Max\"1975;06;02;0;1;2\n") : before);
    QVERIFY(control<Timer>(w, ids::banner::dayCheckTimer)->enabled());
    QCOMPARE(w.shell().nextPanel(), PanelId::None);
    QCOMPARE(w.shell().setupRequested(), false);
    QCOMPARE(w.fade().direction(), FadeDirection::Out);
    fadeToEnd(w);
    QVERIFY(!w.isVisible());
    QVERIFY(control<Panel>(panelNamed(w, ids::config::panel), ids::config::panel)->isHidden());
    QVERIFY(control<QCheckBox>(panelNamed(w, ids::config::panel), ids::config::oneIconBox)
                ->isChecked());
    QVERIFY(answerer->texts.isEmpty());
}

void SetupTest::configurationOverAnOpenSetupEndsIt_data() {
    QTest::addColumn<bool>("ok");
    QTest::newRow("closed by OK") << true;
    QTest::newRow("closed by Cancel") << false;
}

void SetupTest::configurationOverAnOpenSetupEndsIt() {
    QFETCH(bool, ok);
    WindowFixture fx(kSettings, kNow);
    fx.settle();
    MainWindow& w = *fx.window;
    openSetup(w);
    type(w, {"2013", "3", "5", "1975", "6", "2"});
    control<QAction>(w, ids::tray::configItem)->trigger();
    QVERIFY(control<Panel>(panelNamed(w, ids::setup::panel), ids::setup::panel)->isHidden());
    QVERIFY(!control<Panel>(panelNamed(w, ids::config::panel), ids::config::panel)->isHidden());
    fadeToEnd(w);
    QVERIFY(control<Timer>(w, ids::tray::iconAnimationTimer)
                ->enabled()); // the setup is replaced, not closed
    if (ok)
        press(panelNamed(w, ids::config::panel), ids::config::okButton);
    else
        press(panelNamed(w, ids::config::panel), ids::config::cancelButton);
    // Ended as its Cancel would: animation off, tray recomputed, day check on.
    QVERIFY(!control<Timer>(w, ids::tray::iconAnimationTimer)->enabled());
    QVERIFY(control<Timer>(w, ids::banner::dayCheckTimer)->enabled());
    QCOMPARE(QList<int>({w.state().report.person1.value[0], w.state().report.person1.value[1],
                         w.state().report.person1.value[2], w.state().report.person1.value[3]}),
             QList<int>({50, 50, 50, 50}));
    QCOMPARE(fx.readSettings(),
             ok ? QStringLiteral("Ann;2013;03;05;Bob\"1975;06;02;0;0;1\n") : kSettings);
    fadeToEnd(w);
    QVERIFY(!w.isVisible());
    // The menu answers again.
    control<QAction>(w, ids::tray::todayItem)->trigger();
    QVERIFY(!control<Panel>(panelNamed(w, ids::today::panel), ids::today::panel)->isHidden());
    QVERIFY(w.isVisible());
    QVERIFY(answerer->texts.isEmpty());
}

void SetupTest::failedSaveKeepsThePanelOpen_data() {
    QTest::addColumn<bool>("config");
    QTest::newRow("OK of the setup") << false;
    QTest::newRow("OK of the configuration") << true;
}

void SetupTest::failedSaveKeepsThePanelOpen() {
    QFETCH(bool, config);
    WindowFixture fx(kSettings, kNow);
    fx.settle();
    MainWindow& w = *fx.window;
    // A folder that is a file: nothing can be written there, not even by root.
    w.state().settingsFile = fx.folder.path() + QStringLiteral("/ondulis.ini/ondulis.ini");
    if (config) {
        control<QAction>(w, ids::tray::configItem)->trigger();
        fadeToEnd(w);
        press(panelNamed(w, ids::config::panel), ids::config::okButton);
        QVERIFY(!control<Panel>(panelNamed(w, ids::config::panel), ids::config::panel)->isHidden());
    } else {
        openSetup(w);
        press(panelNamed(w, ids::setup::panel), ids::setup::okButton);
        QVERIFY(setupIsOpen(w));
        control<Timer>(w, ids::tray::iconAnimationTimer)->setEnabled(false);
    }
    QCOMPARE(answerer->texts.size(), 1);
    QVERIFY(answerer->texts[0].startsWith(QStringLiteral("The settings were not saved")));
    QVERIFY(!control<Timer>(w, ids::window::fadeTimer)->enabled());
    QCOMPARE(w.fade().alphaBlendValue(), 255);
    QVERIFY(w.isVisible());
    QCOMPARE(fx.readSettings(), kSettings);
}

void SetupTest::greyedOutPersonTwoIsSavedAsItsLastStoredDate_data() {
    QTest::addColumn<QString>("stored");    // the settings file at start-up
    // Empty when nothing is typed, in which case the setup is not opened and the stored line alone
    // is tested.
    QTest::addColumn<QStringList>("typed"); // person 2's date typed while comparison was on
    QTest::addColumn<bool>("config");       // saved by the configuration's OK, else the setup's
    QTest::addColumn<QString>("saved");
    QTest::addColumn<QStringList>("shown"); // person 2's fields afterwards
    QTest::addColumn<QString>("notice");    // the one warning of the first save, if any

    const QString bob = QStringLiteral("Ann;1980;12;31;Bob\"1975;06;02;0;0;1\n");
    const QStringList bobShown{"1975", "06", "02"};
    // In this row and the five after it the typed date is unusable, so both the file and the
    // fields go back to the stored 1975/06/02.
    QTest::newRow("letters in the year, setup OK")
        << kSettings << QStringList{"19x5", "06", "02"} << false << bob << bobShown << QString();
    QTest::newRow("letters in the year, configuration OK")
        << kSettings << QStringList{"19x5", "06", "02"} << true << bob << bobShown << QString();
    QTest::newRow("month 13") << kSettings << QStringList{"1975", "13", "02"} << false << bob
                              << bobShown << QString();
    QTest::newRow("day 32") << kSettings << QStringList{"1975", "06", "32"} << true << bob
                            << bobShown << QString();
    QTest::newRow("30 February") << kSettings << QStringList{"1975", "2", "30"} << false << bob
                                 << bobShown << QString();
    QTest::newRow("an empty year")
        << kSettings << QStringList{"", "06", "02"} << true << bob << bobShown << QString();
    // A greyed-out date that is valid still counts: 1976/7/3 is saved and shown in padded form,
    // not replaced by the stored one.
    QTest::newRow("a date is saved as typed") << kSettings << QStringList{"1976", "7", "3"} << false
                                              << "Ann;1980;12;31;Bob\"1976;07;03;0;0;1\n"
                                              << QStringList{"1976", "07", "03"} << QString();
    // The file itself holds 19x5, so there is no earlier date to go back to. 1900/12/31 is
    // written, and one notice tells the user what was replaced.
    QTest::newRow("damaged in the file, never a date: the default, and a word on it")
        << "Ann;1980;12;31;Bob\"19x5;06;02;0;0;1" << QStringList() << true
        << "Ann;1980;12;31;Bob\"1900;12;31;0;0;1\n"
        << QStringList{"1900", "12", "31"}
        << "The birthday of person 2 (19x5/06/02) was not a date; 1900/12/31 was saved in its "
           "place.";
}

void SetupTest::greyedOutPersonTwoIsSavedAsItsLastStoredDate() {
    QFETCH(QString, stored);
    QFETCH(QStringList, typed);
    QFETCH(bool, config);
    QFETCH(QString, saved);
    QFETCH(QStringList, shown);
    QFETCH(QString, notice);
    WindowFixture fx(stored, kNow);
    fx.settle();
    MainWindow& w = *fx.window;
    if (!typed.isEmpty()) {
        openSetup(w);
        QTest::mouseClick(
            control<QCheckBox>(panelNamed(w, ids::setup::panel), ids::setup::compareBox),
            Qt::LeftButton, {}, QPoint(8, 12));
        control<Edit>(panelNamed(w, ids::setup::panel), ids::setup::person2Year)->setText(typed[0]);
        control<Edit>(panelNamed(w, ids::setup::panel), ids::setup::person2Month)
            ->setText(typed[1]);
        control<Edit>(panelNamed(w, ids::setup::panel), ids::setup::person2Day)->setText(typed[2]);
        QTest::mouseClick(
            control<QCheckBox>(panelNamed(w, ids::setup::panel), ids::setup::compareBox),
            Qt::LeftButton, {}, QPoint(8, 12));
        QVERIFY(
            !control<Edit>(panelNamed(w, ids::setup::panel), ids::setup::person2Year)->isEnabled());
    }
    if (config) {
        control<QAction>(w, ids::tray::configItem)->trigger();
        fadeToEnd(w);
        press(panelNamed(w, ids::config::panel), ids::config::okButton);
    } else {
        press(panelNamed(w, ids::setup::panel), ids::setup::okButton);
    }
    QCOMPARE(answerer->texts, notice.isEmpty() ? QStringList() : QStringList{notice});
    answerer->texts.clear();
    QCOMPARE(fx.readSettings(), saved);
    QCOMPARE(QStringList(
                 {control<Edit>(panelNamed(w, ids::setup::panel), ids::setup::person2Year)->text(),
                  control<Edit>(panelNamed(w, ids::setup::panel), ids::setup::person2Month)->text(),
                  control<Edit>(panelNamed(w, ids::setup::panel), ids::setup::person2Day)->text()}),
             shown);
    QVERIFY(!control<Timer>(w, ids::tray::iconAnimationTimer)->enabled());
    QCOMPARE(w.fade().direction(), FadeDirection::Out);
    // The next save goes through as well.
    fadeToEnd(w);
    control<QAction>(w, ids::tray::configItem)->trigger();
    fadeToEnd(w);
    press(panelNamed(w, ids::config::panel), ids::config::okButton);
    QCOMPARE(fx.readSettings(), saved);
    QVERIFY(answerer->texts.isEmpty());
}

void SetupTest::configurationKeepsTheStoredDateOfAFailedComputation_data() {
    QTest::addColumn<QStringList>("fields"); // person 1's date, then person 2's
    QTest::addColumn<bool>("compare");
    // Covers a bad date that stays in the fields after the setup has closed, as opposed to one in
    // a setup that is still open.
    QTest::addColumn<bool>("cancelFirst"); // the setup is cancelled, then Config is chosen
    QTest::addColumn<QString>("saved");

    QTest::newRow("person 1's 30 February, typed in a setup that Config replaced")
        << QStringList{"1980", "02", "30", "1975", "06", "02"} << false << false
        << "Zoe;1980;12;31;Bob\"1975;06;02;0;1;1\n";
    // The comparison flag is saved as 1 while only the date falls back to 1975/06/02; a bad
    // birthday does not cancel the other changes.
    QTest::newRow("person 2's 30 February with comparison on")
        << QStringList{"1980", "12", "31", "1975", "02", "30"} << true << false
        << "Zoe;1980;12;31;Bob\"1975;06;02;1;1;1\n";
    QTest::newRow("person 1's 31 April left by Cancel, then Config")
        << QStringList{"1980", "4", "31", "1975", "06", "02"} << false << true
        << "Zoe;1980;12;31;Bob\"1975;06;02;0;1;1\n";
}

void SetupTest::configurationKeepsTheStoredDateOfAFailedComputation() {
    QFETCH(QStringList, fields);
    QFETCH(bool, compare);
    QFETCH(bool, cancelFirst);
    QFETCH(QString, saved);
    WindowFixture fx(kSettings, kNow);
    fx.settle();
    MainWindow& w = *fx.window;
    openSetup(w);
    control<QCheckBox>(panelNamed(w, ids::setup::panel), ids::setup::compareBox)
        ->setChecked(compare);
    type(w, fields);
    if (cancelFirst) {
        press(panelNamed(w, ids::setup::panel), ids::setup::cancelButton);
        fadeToEnd(w);
    }
    control<QAction>(w, ids::tray::configItem)->trigger();
    fadeToEnd(w);
    // The rest of the configuration is saved: a new name and the one-icon switch.
    control<Edit>(panelNamed(w, ids::setup::panel), ids::setup::person1Name)
        ->setText(QStringLiteral("Zoe"));
    QTest::mouseClick(
        control<QCheckBox>(panelNamed(w, ids::config::panel), ids::config::oneIconBox),
        Qt::LeftButton, {}, QPoint(8, 12));
    press(panelNamed(w, ids::config::panel), ids::config::okButton);
    QVERIFY(!answerer->texts.isEmpty());
    for (const QString& text : answerer->texts)
        QCOMPARE(text, kDateFormat);
    QCOMPARE(fx.readSettings(), saved);
    // The fields show what was written, and the tray follows them again.
    const QStringList written = saved.section('"', 1).left(10).split(';');
    QCOMPARE(QStringList(
                 {control<Edit>(panelNamed(w, ids::setup::panel), ids::setup::person2Year)->text(),
                  control<Edit>(panelNamed(w, ids::setup::panel), ids::setup::person2Month)->text(),
                  control<Edit>(panelNamed(w, ids::setup::panel), ids::setup::person2Day)->text()}),
             written);
    QCOMPARE(QStringList(
                 {control<Edit>(panelNamed(w, ids::setup::panel), ids::setup::person1Year)->text(),
                  control<Edit>(panelNamed(w, ids::setup::panel), ids::setup::person1Month)->text(),
                  control<Edit>(panelNamed(w, ids::setup::panel), ids::setup::person1Day)->text()}),
             QStringList({"1980", "12", "31"}));
    QCOMPARE(w.state().reportComputed, 1);
    QVERIFY(!control<Timer>(w, ids::tray::iconAnimationTimer)->enabled());
    fadeToEnd(w);

    // The next start uses the stored birthday without a warning.
    answerer->texts.clear();
    fx.startWindow();
    fire(*fx.window, ids::banner::settingsLoadTimer);
    QVERIFY2(answerer->texts.isEmpty(), qPrintable(answerer->texts.join('\n')));
    QVERIFY(control<Timer>(*fx.window, ids::banner::dayCheckTimer)->enabled());
    QVERIFY(!control<Timer>(*fx.window, ids::tray::iconAnimationTimer)->enabled());
    QCOMPARE(fx.window->state().reportComputed, 1);
}

void SetupTest::saveRefusesABirthdayInUseNeverStoredAsADate_data() {
    QTest::addColumn<QString>("stored");    // the settings file at start-up, if any
    QTest::addColumn<QStringList>("typed"); // person 1's date typed in the first start's setup
    QTest::addColumn<QStringList>("messages");

    // The first place takes the person's number and the second the date as it stands in the
    // fields, year first, joined by slashes.
    const QString refusal = QStringLiteral("The settings were not saved: the birthday of person "
                                           "%1 (%2) is not a date. Correct it in the birthday "
                                           "setup.");
    // Only the refusal is expected: the warning given when the file was loaded is cleared before
    // Config is chosen.
    QTest::newRow("person 1's 30 February in the file")
        << "Ann;1980;02;30;Bob\"1975;06;02;0;0;1" << QStringList()
        << QStringList{refusal.arg(1).arg("1980/02/30")};
    // Config's OK first ends the open setup as its Cancel would, whose computation warns.
    QTest::newRow("person 1's year 0000 in the file, Config over the setup")
        << "Ann;0000;06;15;Bob\"1975;06;02;0;0;1" << QStringList()
        << QStringList{kDateFormat, refusal.arg(1).arg("0000/06/15")};
    // Person 2 is refused only because comparison is on. With it off, a bad stored date is
    // replaced by the default and the save goes through.
    QTest::newRow("person 2's 30 February in the file, comparison on")
        << "Ann;1980;12;31;Bob\"1975;02;30;1;0;1" << QStringList()
        << QStringList{refusal.arg(2).arg("1975/02/30")};
    // The list has three entries, so type clears person 2's fields. Comparison is off on a first
    // start, and the refusal names person 1 alone.
    QTest::newRow("first start: 30 February typed in the setup, then Config")
        << QString() << QStringList{"1980", "02", "30"}
        << QStringList{kDateFormat, refusal.arg(1).arg("1980/02/30")};
}

// Without a birthday of this run that was a date, Config's OK writes nothing rather than
// 1900/12/31 under the user's name.
void SetupTest::saveRefusesABirthdayInUseNeverStoredAsADate() {
    QFETCH(QString, stored);
    QFETCH(QStringList, typed);
    QFETCH(QStringList, messages);
    WindowFixture fx(stored, kNow);
    fx.settle();
    MainWindow& w = *fx.window;
    if (!typed.isEmpty()) type(w, typed);
    const QStringList fields{
        control<Edit>(panelNamed(w, ids::setup::panel), ids::setup::person1Year)->text(),
        control<Edit>(panelNamed(w, ids::setup::panel), ids::setup::person1Month)->text(),
        control<Edit>(panelNamed(w, ids::setup::panel), ids::setup::person1Day)->text(),
        control<Edit>(panelNamed(w, ids::setup::panel), ids::setup::person2Year)->text(),
        control<Edit>(panelNamed(w, ids::setup::panel), ids::setup::person2Month)->text(),
        control<Edit>(panelNamed(w, ids::setup::panel), ids::setup::person2Day)->text()};
    answerer->texts.clear(); // the computation's own warning at load
    control<QAction>(w, ids::tray::configItem)->trigger();
    fadeToEnd(w);
    press(panelNamed(w, ids::config::panel), ids::config::okButton);
    QCOMPARE(answerer->texts, messages);
    QCOMPARE(fx.readSettings(), stored);
    QCOMPARE(QStringList(
                 {control<Edit>(panelNamed(w, ids::setup::panel), ids::setup::person1Year)->text(),
                  control<Edit>(panelNamed(w, ids::setup::panel), ids::setup::person1Month)->text(),
                  control<Edit>(panelNamed(w, ids::setup::panel), ids::setup::person1Day)->text(),
                  control<Edit>(panelNamed(w, ids::setup::panel), ids::setup::person2Year)->text(),
                  control<Edit>(panelNamed(w, ids::setup::panel), ids::setup::person2Month)->text(),
                  control<Edit>(panelNamed(w, ids::setup::panel), ids::setup::person2Day)->text()}),
             fields);
    // The configuration stays open.
    QVERIFY(!control<Panel>(panelNamed(w, ids::config::panel), ids::config::panel)->isHidden());
    QVERIFY(!control<Timer>(w, ids::window::fadeTimer)->enabled());
    QCOMPARE(w.fade().alphaBlendValue(), 255);
}

void SetupTest::setupClosedDuringAnAnimationFrame_data() {
    QTest::addColumn<QString>("closer");
    QTest::newRow("OK") << ids::setup::okButton;
    QTest::newRow("Cancel") << ids::setup::cancelButton;
}

void SetupTest::setupClosedDuringAnAnimationFrame() {
    QFETCH(QString, closer);
    WindowFixture fx(kSettings, kNow);
    fx.settle();
    MainWindow& w = *fx.window;
    openSetup(w);
    const int frame = TrayIconsTestAccess::nextAnimationLevel(w.tray());
    // The click comes while the frame lets pending events run.
    QTimer::singleShot(0, &w, [&w, closer] { press(panelNamed(w, ids::setup::panel), closer); });
    fire(w, ids::tray::iconAnimationTimer);
    QCOMPARE(w.fade().direction(), FadeDirection::Out);
    QVERIFY(control<Timer>(w, ids::banner::dayCheckTimer)->enabled());
    // The frame is skipped and the animation stays off.
    QVERIFY(!control<Timer>(w, ids::tray::iconAnimationTimer)->enabled());
    QCOMPARE(TrayIconsTestAccess::nextAnimationLevel(w.tray()), frame);
    fadeToEnd(w);
    control<QAction>(w, ids::tray::todayItem)->trigger();
    QVERIFY(!control<Panel>(panelNamed(w, ids::today::panel), ids::today::panel)->isHidden());
    QVERIFY(answerer->texts.isEmpty());
}

QTEST_MAIN(SetupTest)
#include "test_setup.moc"
