// SPDX-License-Identifier: GPL-3.0-or-later
// The birthday setup and the configuration: how they open and come back, the checks of OK,
// what is written and what is not.
#include <QtTest>

#include "guitest.h"
#include "tray_access.h"

using namespace ondulis;
using namespace ondulis::test;

namespace {

const QString kSettings = QStringLiteral("Ann;1980;12;31;Bob\"1975;06;02;0;0;1");
const DateTime kNow = 41338.5; // 05/03/2013 12:00
const QString kTextA =
    QStringLiteral("The Date is not correct : It should be Year / Month / Day\r\n"
                   "Example : 1980/12/31 for 31 of december 1980");
const QString kTextB = QStringLiteral("The Date is not correct, it is not a date number\r\n"
                                      "Example : 1980/12/31 for 31 of december 1980");
const QString kDateFormat = QStringLiteral("Date format is not valid...");

// Runs a fade-out down to its dispatch; what the dispatch opens is left to fade in.
void fadeOut(MainWindow& w) {
    for (int i = 0;
         i < 60 && control<Timer>(w, "alpha")->enabled() && w.fadeDirection() == FadeDirection::Out;
         ++i)
        fire(w, "alpha");
}

// The setup opened from the menu with the window hidden, faded in completely.
void openSetup(MainWindow& w) {
    control<QAction>(w, "MenuItem5")->trigger();
    fadeToEnd(w);
}

bool setupIsOpen(MainWindow& w) {
    return w.isVisible() && !control<Panel>(w, "Panel12")->isHidden() &&
           control<Timer>(w, "Timer2")->enabled() && !control<Timer>(w, "Timer3")->enabled() &&
           !control<Timer>(w, "alpha")->enabled() && w.alphaBlendValue() == 255;
}

void type(MainWindow& w, const QStringList& fields) {
    Edit* edits[6] = {control<Edit>(w, "maskEdit3"), control<Edit>(w, "maskEdit2"),
                      control<Edit>(w, "maskEdit1"), control<Edit>(w, "maskEdit4"),
                      control<Edit>(w, "maskEdit5"), control<Edit>(w, "maskEdit6")};
    for (int i = 0; i < 6; ++i)
        edits[i]->setText(fields.value(i));
}

} // namespace

class SetupTest : public QObject {
    Q_OBJECT
private slots:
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
    std::unique_ptr<MessageBoxAnswerer> answerer;
};

void SetupTest::firstStartOpensTheSetupAfterTheBanner() {
    WindowFixture fx(QString(), kNow);
    fx.startWindow();
    MainWindow& w = *fx.window;
    fadeToEnd(w);
    fire(w, "Timer1");
    // The banner fades out first.
    QCOMPARE(w.fadeDirection(), FadeDirection::Out);
    QVERIFY(control<Panel>(w, "Panel12")->isHidden());
    fadeOut(w);
    QVERIFY(control<Label>(w, "Label1")->isHidden());
    fadeToEnd(w);
    QVERIFY(setupIsOpen(w));
    QCOMPARE(w.size(), QSize(238, 314));
    QCOMPARE(control<Edit>(w, "Edit1")->text(), QStringLiteral("Your Name"));
    QCOMPARE(
        QStringList({control<Edit>(w, "maskEdit3")->text(), control<Edit>(w, "maskEdit2")->text(),
                     control<Edit>(w, "maskEdit1")->text()}),
        QStringList({"1900", "12", "31"}));
    QVERIFY(!control<QCheckBox>(w, "CheckBox1")->isChecked());
    QCOMPARE(control<Edit>(w, "Edit2")->text(), QStringLiteral("Other Name"));
    QCOMPARE(
        QStringList({control<Edit>(w, "maskEdit4")->text(), control<Edit>(w, "maskEdit5")->text(),
                     control<Edit>(w, "maskEdit6")->text()}),
        QStringList({"1900", "12", "31"}));
    for (QWidget* c : std::initializer_list<QWidget*>{
             control<Panel>(w, "Panel6"), control<Panel>(w, "Panel7"), control<Edit>(w, "Edit2"),
             control<Edit>(w, "maskEdit4"), control<Edit>(w, "maskEdit5"),
             control<Edit>(w, "maskEdit6")})
        QVERIFY2(!c->isEnabled(), qPrintable(c->objectName()));
    for (TrayItem* icon : {control<TrayItem>(w, "TrayIcon1"), control<TrayItem>(w, "TrayIcon2"),
                           control<TrayItem>(w, "TrayIcon3"), control<TrayItem>(w, "TrayIcon4")})
        QVERIFY(icon->isVisible());
    QVERIFY(fx.readSettings().isNull());
    QVERIFY(answerer->texts.isEmpty());
    control<Timer>(w, "Timer2")->setEnabled(false);
}

void SetupTest::layout_data() {
    QTest::addColumn<bool>("config");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QRect>("bounds");

    const QList<QPair<const char*, QRect>> setup{
        {"Panel12", {0, 0, 238, 314}},     {"Label31", {0, 4, 238, 38}},
        {"Panel3", {32, 32, 174, 45}},     {"Label9", {2, 0, 168, 18}},
        {"Edit1", {4, 14, 164, 27}},       {"Panel1", {32, 77, 174, 62}},
        {"Label18", {2, 0, 168, 18}},      {"maskEdit3", {6, 26, 62, 32}},
        {"maskEdit2", {79, 26, 36, 32}},   {"maskEdit1", {130, 26, 36, 32}},
        {"CheckBox1", {56, 141, 163, 24}}, {"Panel6", {32, 165, 174, 45}},
        {"Label12", {4, 0, 168, 18}},      {"Edit2", {4, 14, 164, 27}},
        {"Panel7", {32, 210, 174, 62}},    {"Label19", {2, 0, 168, 18}},
        {"maskEdit4", {6, 26, 62, 32}},    {"maskEdit5", {79, 26, 36, 32}},
        {"maskEdit6", {130, 26, 36, 32}},  {"pbutton1", {50, 276, 60, 25}},
        {"pbutton18", {130, 276, 60, 25}}, {"Shape4", {1, 1, 236, 312}},
    };
    for (const auto& [name, r] : setup)
        QTest::addRow("setup: %s", name) << false << name << r;
    const QList<QPair<const char*, QRect>> config{
        {"Panel14", {0, 0, 238, 126}},    {"Label46", {2, 4, 232, 38}},
        {"CheckBox3", {21, 36, 205, 24}}, {"pbutton19", {46, 75, 60, 25}},
        {"pbutton20", {126, 75, 60, 25}}, {"Shape5", {1, 1, 236, 124}},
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
        control<QAction>(w, "MenuItem8")->trigger();
    else
        control<QAction>(w, "MenuItem5")->trigger();
    auto* widget = control<QWidget>(w, name);
    QVERIFY(widget);
    QCOMPARE(widget->geometry(), bounds);
    QVERIFY(!widget->isHidden());
    QVERIFY(widget->isVisible());
    QCOMPARE(w.size(), config ? QSize(238, 126) : QSize(238, 314));
    if (config) QVERIFY(control<Panel>(w, "Panel15")->isHidden());
    control<Timer>(w, "Timer2")->setEnabled(false);
}

void SetupTest::comeBackToTheOpeningPanel_data() {
    QTest::addColumn<QString>("opener"); // the "Setup" panel-button
    QTest::addColumn<int>("code");
    QTest::addColumn<bool>("ok"); // else Cancel
    QTest::addColumn<QString>("panel");

    QTest::newRow("from today's power, OK") << "lbutton10" << 3 << true << "Panel5";
    QTest::newRow("from today's power, Cancel") << "lbutton10" << 3 << false << "Panel5";
    QTest::newRow("from the chart, OK") << "lbutton11" << 2 << true << "Panel2";
    QTest::newRow("from the chart, Cancel") << "lbutton11" << 2 << false << "Panel2";
    QTest::newRow("from the statistics, OK") << "lbutton17" << 1 << true << "Panel10";
    QTest::newRow("from the statistics, Cancel") << "lbutton17" << 1 << false << "Panel10";
}

void SetupTest::comeBackToTheOpeningPanel() {
    QFETCH(QString, opener);
    QFETCH(int, code);
    QFETCH(bool, ok);
    QFETCH(QString, panel);
    WindowFixture fx(kSettings, kNow);
    fx.settle();
    MainWindow& w = *fx.window;
    w.statistics().markComputed(); // statistics computed: the panel fades in like the others
    if (code == 3) press(w, "Button11");
    if (code == 2) trigger(w, "MenuItem1");
    if (code == 1) trigger(w, "MenuItem7");
    fadeToEnd(w);
    QVERIFY(!control<QWidget>(w, panel)->isHidden());
    w.chart().setAnimation(ChartAnimation::Forward);

    press(w, opener);
    QCOMPARE(w.fadeDirection(), FadeDirection::Out);
    QCOMPARE(w.setupRequested(), true);
    QCOMPARE(w.nextPanel(), NextPanel(code));
    if (code == 2) QCOMPARE(w.chart().animation(), ChartAnimation::Stopped);
    fadeOut(w);
    QVERIFY(!control<Panel>(w, "Panel12")->isHidden());
    QVERIFY(control<QWidget>(w, panel)->isHidden());
    fadeToEnd(w);
    QVERIFY(setupIsOpen(w));
    QCOMPARE(w.state().powersDay, kNow);
    QCOMPARE(w.nextPanel(), NextPanel(code));

    if (ok)
        press(w, "lbutton1");
    else
        press(w, "lbutton18");
    QCOMPARE(w.fadeDirection(), FadeDirection::Out);
    QVERIFY(!control<Timer>(w, "Timer2")->enabled());
    QVERIFY(control<Timer>(w, "Timer3")->enabled());
    fadeOut(w);
    QVERIFY(w.isVisible());
    QVERIFY(!control<QWidget>(w, panel)->isHidden());
    QVERIFY(control<Panel>(w, "Panel12")->isHidden());
    QCOMPARE(w.fadeDirection(), FadeDirection::In);
    fadeToEnd(w);
    QCOMPARE(w.alphaBlendValue(), 255);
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
        press(w, "Button11");
        fadeToEnd(w);
        w.setNextPanel(NextPanel::Today);
    }
    control<QAction>(w, "MenuItem5")->trigger();
    QCOMPARE(w.nextPanel(), NextPanel::None);
    if (windowShown) {
        QCOMPARE(w.setupRequested(), true);
        QCOMPARE(w.fadeDirection(), FadeDirection::Out);
        QVERIFY(control<Panel>(w, "Panel12")->isHidden());
        fadeOut(w);
    }
    QVERIFY(!control<Panel>(w, "Panel12")->isHidden());
    QVERIFY(control<Panel>(w, "Panel5")->isHidden());
    QCOMPARE(w.alphaBlendValue(), 0);
    QCOMPARE(w.fadeDirection(), FadeDirection::In);
    // (800 - 238) / 2 and (800 - 314) / 2 on the offscreen screen.
    QCOMPARE(w.pos(), QPoint(281, 243));
    fadeToEnd(w);
    QVERIFY(setupIsOpen(w));
    press(w, "lbutton1");
    fadeToEnd(w);
    QVERIFY(!w.isVisible());
    QCOMPARE(w.alphaBlendValue(), 0);
    QVERIFY(control<Timer>(w, "Timer3")->enabled());
}

void SetupTest::okChecksTheFields_data() {
    QTest::addColumn<QStringList>("fields"); // year, month, day of person 1, then of person 2
    QTest::addColumn<bool>("compare");
    QTest::addColumn<QString>("message"); // how the one box begins; empty: accepted
    QTest::addColumn<QString>("saved");   // the start of the written line when accepted

    const QStringList bob{"1975", "06", "02"};
    QTest::newRow("1980/12/31 is accepted")
        << (QStringList{"1980", "12", "31"} + bob) << false << QString() << "Ann;1980;12;31;Bob\"";
    QTest::newRow("month 07 is accepted")
        << (QStringList{"1980", "07", "15"} + bob) << false << QString() << "Ann;1980;07;15;";
    QTest::newRow("month 7 is accepted as 07")
        << (QStringList{"1980", "7", "15"} + bob) << false << QString() << "Ann;1980;07;15;";
    QTest::newRow("29 February of a leap year is accepted")
        << (QStringList{"1980", "2", "29"} + bob) << false << QString() << "Ann;1980;02;29;";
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
    QTest::newRow("an eleven-digit year gives B")
        << (QStringList{"19801231000", "12", "31"} + bob) << false << kTextB << QString();
    QTest::newRow("30 February gives the date-format warning and the setup stays open")
        << (QStringList{"1980", "02", "30"} + bob) << false << kDateFormat << QString();
    QTest::newRow("31 April gives the date-format warning")
        << (QStringList{"1980", "4", "31"} + bob) << false << kDateFormat << QString();
    QTest::newRow("comparison on: person 2's month 13 gives B")
        << QStringList{"1980", "12", "31", "1975", "13", "02"} << true << kTextB << QString();
    QTest::newRow("comparison on: person 2's letters give B")
        << QStringList{"1980", "12", "31", "19x5", "06", "02"} << true << kTextB << QString();
    QTest::newRow("comparison on: person 2's 30 February gives the date-format warning")
        << QStringList{"1980", "12", "31", "1975", "2", "30"} << true << kDateFormat << QString();
    QTest::newRow("comparison on: two good birthdays are accepted")
        << QStringList{"1980", "12", "31", "1975", "6", "2"} << true << QString()
        << "Ann;1980;12;31;Bob\"1975;06;02;1;0;1";
    QTest::newRow("comparison off: person 2's letters pass the check, the stored date is saved")
        << QStringList{"1980", "12", "31", "abcd", "ef", "gh"} << false << QString()
        << "Ann;1980;12;31;Bob\"1975;06;02;0;0;1\n";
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
    control<QCheckBox>(w, "CheckBox1")->setChecked(compare);
    type(w, fields);
    press(w, "lbutton1");
    if (!message.isEmpty()) {
        QCOMPARE(answerer->texts.size(), 1);
        QVERIFY2(answerer->texts[0].startsWith(message), qPrintable(answerer->texts[0]));
        QVERIFY(setupIsOpen(w));
        QCOMPARE(fx.readSettings(), kSettings);
        QCOMPARE(control<Edit>(w, "maskEdit3")->text(), fields[0]);
        control<Timer>(w, "Timer2")->setEnabled(false);
        return;
    }
    QVERIFY(answerer->texts.isEmpty());
    QVERIFY(control<QRadioButton>(w, "RadioButton1")->isChecked());
    QVERIFY(!control<Timer>(w, "Timer2")->enabled());
    QVERIFY(control<Timer>(w, "Timer3")->enabled());
    QCOMPARE(w.powers().computed(), 1);
    QVERIFY(fx.readSettings().startsWith(saved));
    QVERIFY(fx.readSettings().endsWith('\n'));
    QCOMPARE(w.fadeDirection(), FadeDirection::Out);
    fadeToEnd(w);
    QVERIFY(!w.isVisible());
}

void SetupTest::okByMouseSavesTwoDigitFields() {
    WindowFixture fx(kSettings, kNow);
    fx.settle();
    MainWindow& w = *fx.window;
    openSetup(w);
    type(w, {"1980", "2", "3", "1975", "6", "2"});
    QTest::mouseClick(control<Label>(w, "lbutton1"), Qt::LeftButton, {}, QPoint(30, 12));
    QCOMPARE(control<Edit>(w, "maskEdit2")->text(), QStringLiteral("02"));
    QCOMPARE(control<Edit>(w, "maskEdit1")->text(), QStringLiteral("03"));
    QCOMPARE(control<Edit>(w, "maskEdit5")->text(), QStringLiteral("06"));
    QCOMPARE(control<Edit>(w, "maskEdit6")->text(), QStringLiteral("02"));
    QCOMPARE(fx.readSettings(), QStringLiteral("Ann;1980;02;03;Bob\"1975;06;02;0;0;1\n"));
    QCOMPARE(control<Label>(w, "Label2")->text(),
             QStringLiteral("Biorhythm of Ann for today : 05/03/2013"));
    QVERIFY(!control<Label>(w, "Label2")->isHidden());
}

void SetupTest::cancelKeepsTheTypedBirthdayButNotTheFile() {
    WindowFixture fx(kSettings, kNow);
    fx.settle();
    MainWindow& w = *fx.window;
    openSetup(w);
    // Born on the day of the computation: every cycle stands at 50.
    type(w, {"2013", "3", "5", "1975", "6", "2"});
    QTest::mouseClick(control<Label>(w, "lbutton18"), Qt::LeftButton, {}, QPoint(30, 12));
    QVERIFY(!control<Timer>(w, "Timer2")->enabled());
    QVERIFY(control<Timer>(w, "Timer3")->enabled());
    QCOMPARE(QList<int>({w.state().person1Powers.value[0], w.state().person1Powers.value[1],
                         w.state().person1Powers.value[2], w.state().person1Powers.value[3]}),
             QList<int>({50, 50, 50, 50}));
    QCOMPARE(control<TrayItem>(w, "TrayIcon1")->toolTip(),
             QStringLiteral("Hello Ann. Today you have 50 % of your emotional power"));
    QCOMPARE(control<Edit>(w, "maskEdit2")->text(), QStringLiteral("3"));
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
    const QList<QWidget*> person2{control<Panel>(w, "Panel6"),   control<Panel>(w, "Panel7"),
                                  control<Edit>(w, "Edit2"),     control<Edit>(w, "maskEdit4"),
                                  control<Edit>(w, "maskEdit5"), control<Edit>(w, "maskEdit6")};
    for (bool on : {true, false, true}) {
        QTest::mouseClick(control<QCheckBox>(w, "CheckBox1"), Qt::LeftButton, {}, QPoint(8, 12));
        QCOMPARE(control<QCheckBox>(w, "CheckBox1")->isChecked(), on);
        for (QWidget* c : person2)
            QCOMPARE(c->isEnabled(), on);
    }
    QCOMPARE(control<Edit>(w, "Edit2")->text(), QStringLiteral("Bob"));
    QCOMPARE(control<Edit>(w, "maskEdit4")->text(), QStringLiteral("1975"));
    control<Timer>(w, "Timer2")->setEnabled(false);
}

void SetupTest::personOneFieldsClearTheStatistics_data() {
    QTest::addColumn<QString>("field");
    QTest::addColumn<int>("tagAfter");
    QTest::newRow("person 1's year") << "maskEdit3" << 0;
    QTest::newRow("person 1's month") << "maskEdit2" << 0;
    QTest::newRow("person 1's day") << "maskEdit1" << 0;
    QTest::newRow("person 2's year leaves it") << "maskEdit4" << 1;
    QTest::newRow("person 2's day leaves it") << "maskEdit6" << 1;
}

void SetupTest::personOneFieldsClearTheStatistics() {
    QFETCH(QString, field);
    QFETCH(int, tagAfter);
    WindowFixture fx(kSettings, kNow);
    fx.settle();
    MainWindow& w = *fx.window;
    w.statistics().markComputed();
    auto* edit = control<Edit>(w, field);
    QVERIFY(edit);
    edit->setText(edit->text() + "1");
    QCOMPARE(w.statistics().computed(), tagAfter);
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
    control<Timer>(w, "Timer3")->setEnabled(false);
    w.setNextPanel(NextPanel::Today);
    w.setSetupRequested(1);
    control<QAction>(w, "MenuItem8")->trigger();
    fadeToEnd(w);
    QCOMPARE(w.alphaBlendValue(), 255);
    control<Edit>(w, "Edit1")->setText("Zoe");
    control<Edit>(w, "maskEdit3")->setText("990");
    control<Edit>(w, "maskEdit2")->setText("5");
    control<Edit>(w, "Edit2")->setText("Max");
    QTest::mouseClick(control<QCheckBox>(w, "CheckBox3"), Qt::LeftButton, {}, QPoint(8, 12));
    QVERIFY(control<QCheckBox>(w, "CheckBox3")->isChecked());
    QVERIFY(!control<TrayItem>(w, "TrayIcon2")->isVisible());
    QTest::mouseClick(ok ? control<Label>(w, "lbutton19") : control<Label>(w, "lbutton20"),
                      Qt::LeftButton, {}, QPoint(30, 12));
    QCOMPARE(fx.readSettings(),
             ok ? QStringLiteral("Zoe;0990;05;31;Max\"1975;06;02;0;1;2\n") : before);
    QVERIFY(control<Timer>(w, "Timer3")->enabled());
    QCOMPARE(w.nextPanel(), NextPanel::None);
    QCOMPARE(w.setupRequested(), false);
    QCOMPARE(w.fadeDirection(), FadeDirection::Out);
    fadeToEnd(w);
    QVERIFY(!w.isVisible());
    QVERIFY(control<Panel>(w, "Panel14")->isHidden());
    QVERIFY(control<QCheckBox>(w, "CheckBox3")->isChecked());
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
    control<QAction>(w, "MenuItem8")->trigger();
    QVERIFY(control<Panel>(w, "Panel12")->isHidden());
    QVERIFY(!control<Panel>(w, "Panel14")->isHidden());
    fadeToEnd(w);
    QVERIFY(control<Timer>(w, "Timer2")->enabled()); // the setup is replaced, not closed
    if (ok)
        press(w, "lbutton19");
    else
        press(w, "lbutton20");
    // Ended as its Cancel would: animation off, tray recomputed, day check on.
    QVERIFY(!control<Timer>(w, "Timer2")->enabled());
    QVERIFY(control<Timer>(w, "Timer3")->enabled());
    QCOMPARE(QList<int>({w.state().person1Powers.value[0], w.state().person1Powers.value[1],
                         w.state().person1Powers.value[2], w.state().person1Powers.value[3]}),
             QList<int>({50, 50, 50, 50}));
    QCOMPARE(fx.readSettings(),
             ok ? QStringLiteral("Ann;2013;03;05;Bob\"1975;06;02;0;0;1\n") : kSettings);
    fadeToEnd(w);
    QVERIFY(!w.isVisible());
    // The menu answers again.
    control<QAction>(w, "MenuItem3")->trigger();
    QVERIFY(!control<Panel>(w, "Panel5")->isHidden());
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
        control<QAction>(w, "MenuItem8")->trigger();
        fadeToEnd(w);
        press(w, "lbutton19");
        QVERIFY(!control<Panel>(w, "Panel14")->isHidden());
    } else {
        openSetup(w);
        press(w, "lbutton1");
        QVERIFY(setupIsOpen(w));
        control<Timer>(w, "Timer2")->setEnabled(false);
    }
    QCOMPARE(answerer->texts.size(), 1);
    QVERIFY(answerer->texts[0].startsWith(QStringLiteral("The settings were not saved")));
    QVERIFY(!control<Timer>(w, "alpha")->enabled());
    QCOMPARE(w.alphaBlendValue(), 255);
    QVERIFY(w.isVisible());
    QCOMPARE(fx.readSettings(), kSettings);
}

void SetupTest::greyedOutPersonTwoIsSavedAsItsLastStoredDate_data() {
    QTest::addColumn<QString>("stored");    // the settings file at start-up
    QTest::addColumn<QStringList>("typed"); // person 2's date typed while comparison was on
    QTest::addColumn<bool>("config");       // saved by the configuration's OK, else the setup's
    QTest::addColumn<QString>("saved");
    QTest::addColumn<QStringList>("shown"); // person 2's fields afterwards
    QTest::addColumn<QString>("notice");    // the one warning of the first save, if any

    const QString bob = QStringLiteral("Ann;1980;12;31;Bob\"1975;06;02;0;0;1\n");
    const QStringList bobShown{"1975", "06", "02"};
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
    QTest::newRow("a date is saved as typed") << kSettings << QStringList{"1976", "7", "3"} << false
                                              << "Ann;1980;12;31;Bob\"1976;07;03;0;0;1\n"
                                              << QStringList{"1976", "07", "03"} << QString();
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
        QTest::mouseClick(control<QCheckBox>(w, "CheckBox1"), Qt::LeftButton, {}, QPoint(8, 12));
        control<Edit>(w, "maskEdit4")->setText(typed[0]);
        control<Edit>(w, "maskEdit5")->setText(typed[1]);
        control<Edit>(w, "maskEdit6")->setText(typed[2]);
        QTest::mouseClick(control<QCheckBox>(w, "CheckBox1"), Qt::LeftButton, {}, QPoint(8, 12));
        QVERIFY(!control<Edit>(w, "maskEdit4")->isEnabled());
    }
    if (config) {
        control<QAction>(w, "MenuItem8")->trigger();
        fadeToEnd(w);
        press(w, "lbutton19");
    } else {
        press(w, "lbutton1");
    }
    QCOMPARE(answerer->texts, notice.isEmpty() ? QStringList() : QStringList{notice});
    answerer->texts.clear();
    QCOMPARE(fx.readSettings(), saved);
    QCOMPARE(
        QStringList({control<Edit>(w, "maskEdit4")->text(), control<Edit>(w, "maskEdit5")->text(),
                     control<Edit>(w, "maskEdit6")->text()}),
        shown);
    QVERIFY(!control<Timer>(w, "Timer2")->enabled());
    QCOMPARE(w.fadeDirection(), FadeDirection::Out);
    // The next save goes through as well.
    fadeToEnd(w);
    control<QAction>(w, "MenuItem8")->trigger();
    fadeToEnd(w);
    press(w, "lbutton19");
    QCOMPARE(fx.readSettings(), saved);
    QVERIFY(answerer->texts.isEmpty());
}

void SetupTest::configurationKeepsTheStoredDateOfAFailedComputation_data() {
    QTest::addColumn<QStringList>("fields"); // person 1's date, then person 2's
    QTest::addColumn<bool>("compare");
    QTest::addColumn<bool>("cancelFirst"); // the setup is cancelled, then Config is chosen
    QTest::addColumn<QString>("saved");

    QTest::newRow("person 1's 30 February, typed in a setup that Config replaced")
        << QStringList{"1980", "02", "30", "1975", "06", "02"} << false << false
        << "Zoe;1980;12;31;Bob\"1975;06;02;0;1;1\n";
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
    control<QCheckBox>(w, "CheckBox1")->setChecked(compare);
    type(w, fields);
    if (cancelFirst) {
        press(w, "lbutton18");
        fadeToEnd(w);
    }
    control<QAction>(w, "MenuItem8")->trigger();
    fadeToEnd(w);
    // The rest of the configuration is saved: a new name and the one-icon switch.
    control<Edit>(w, "Edit1")->setText(QStringLiteral("Zoe"));
    QTest::mouseClick(control<QCheckBox>(w, "CheckBox3"), Qt::LeftButton, {}, QPoint(8, 12));
    press(w, "lbutton19");
    QVERIFY(!answerer->texts.isEmpty());
    for (const QString& text : answerer->texts)
        QCOMPARE(text, kDateFormat);
    QCOMPARE(fx.readSettings(), saved);
    // The fields show what was written, and the tray follows them again.
    const QStringList written = saved.section('"', 1).left(10).split(';');
    QCOMPARE(
        QStringList({control<Edit>(w, "maskEdit4")->text(), control<Edit>(w, "maskEdit5")->text(),
                     control<Edit>(w, "maskEdit6")->text()}),
        written);
    QCOMPARE(
        QStringList({control<Edit>(w, "maskEdit3")->text(), control<Edit>(w, "maskEdit2")->text(),
                     control<Edit>(w, "maskEdit1")->text()}),
        QStringList({"1980", "12", "31"}));
    QCOMPARE(w.powers().computed(), 1);
    QVERIFY(!control<Timer>(w, "Timer2")->enabled());
    fadeToEnd(w);

    // The next start uses the stored birthday without a warning.
    answerer->texts.clear();
    fx.startWindow();
    fire(*fx.window, "Timer1");
    QVERIFY2(answerer->texts.isEmpty(), qPrintable(answerer->texts.join('\n')));
    QVERIFY(control<Timer>(*fx.window, "Timer3")->enabled());
    QVERIFY(!control<Timer>(*fx.window, "Timer2")->enabled());
    QCOMPARE(fx.window->powers().computed(), 1);
}

void SetupTest::saveRefusesABirthdayInUseNeverStoredAsADate_data() {
    QTest::addColumn<QString>("stored");    // the settings file at start-up, if any
    QTest::addColumn<QStringList>("typed"); // person 1's date typed in the first start's setup
    QTest::addColumn<QStringList>("messages");

    const QString refusal = QStringLiteral("The settings were not saved: the birthday of person "
                                           "%1 (%2) is not a date. Correct it in the birthday "
                                           "setup.");
    QTest::newRow("person 1's 30 February in the file")
        << "Ann;1980;02;30;Bob\"1975;06;02;0;0;1" << QStringList()
        << QStringList{refusal.arg(1).arg("1980/02/30")};
    // Config's OK first ends the open setup as its Cancel would, whose computation warns.
    QTest::newRow("person 1's year 0000 in the file, Config over the setup")
        << "Ann;0000;06;15;Bob\"1975;06;02;0;0;1" << QStringList()
        << QStringList{kDateFormat, refusal.arg(1).arg("0000/06/15")};
    QTest::newRow("person 2's 30 February in the file, comparison on")
        << "Ann;1980;12;31;Bob\"1975;02;30;1;0;1" << QStringList()
        << QStringList{refusal.arg(2).arg("1975/02/30")};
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
        control<Edit>(w, "maskEdit3")->text(), control<Edit>(w, "maskEdit2")->text(),
        control<Edit>(w, "maskEdit1")->text(), control<Edit>(w, "maskEdit4")->text(),
        control<Edit>(w, "maskEdit5")->text(), control<Edit>(w, "maskEdit6")->text()};
    answerer->texts.clear(); // the computation's own warning at load
    control<QAction>(w, "MenuItem8")->trigger();
    fadeToEnd(w);
    press(w, "lbutton19");
    QCOMPARE(answerer->texts, messages);
    QCOMPARE(fx.readSettings(), stored);
    QCOMPARE(
        QStringList({control<Edit>(w, "maskEdit3")->text(), control<Edit>(w, "maskEdit2")->text(),
                     control<Edit>(w, "maskEdit1")->text(), control<Edit>(w, "maskEdit4")->text(),
                     control<Edit>(w, "maskEdit5")->text(), control<Edit>(w, "maskEdit6")->text()}),
        fields);
    // The configuration stays open.
    QVERIFY(!control<Panel>(w, "Panel14")->isHidden());
    QVERIFY(!control<Timer>(w, "alpha")->enabled());
    QCOMPARE(w.alphaBlendValue(), 255);
}

void SetupTest::setupClosedDuringAnAnimationFrame_data() {
    QTest::addColumn<QString>("closer");
    QTest::newRow("OK") << "lbutton1";
    QTest::newRow("Cancel") << "lbutton18";
}

void SetupTest::setupClosedDuringAnAnimationFrame() {
    QFETCH(QString, closer);
    WindowFixture fx(kSettings, kNow);
    fx.settle();
    MainWindow& w = *fx.window;
    openSetup(w);
    const int frame = TrayIconsTestAccess::nextAnimationLevel(w.tray());
    // The click comes while the frame lets pending events run.
    QTimer::singleShot(0, &w, [&w, closer] { press(w, closer); });
    fire(w, "Timer2");
    QCOMPARE(w.fadeDirection(), FadeDirection::Out);
    QVERIFY(control<Timer>(w, "Timer3")->enabled());
    // The frame is skipped and the animation stays off.
    QVERIFY(!control<Timer>(w, "Timer2")->enabled());
    QCOMPARE(TrayIconsTestAccess::nextAnimationLevel(w.tray()), frame);
    fadeToEnd(w);
    control<QAction>(w, "MenuItem3")->trigger();
    QVERIFY(!control<Panel>(w, "Panel5")->isHidden());
    QVERIFY(answerer->texts.isEmpty());
}

QTEST_MAIN(SetupTest)
#include "test_setup.moc"
