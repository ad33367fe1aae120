// SPDX-License-Identifier: GPL-3.0-or-later
// Start-up, the settings load, today's powers in the tray, the icon animation and the day rollover.
#include <QMessageBox>
#include <QToolTip>
#include <QtTest>

#include "guitest.h"
#include "model/cycles.h"
#include "powers/today_report.h"
#include "toolkit/colors.h"
#include "tray/xembed_docking.h"
#include "tray_access.h"

using namespace ondulis;
using namespace ondulis::test;

namespace {

// One settings line: name, year, month and day of person 1, then person 2's name, a double quote,
// and the second year, month and day. Of the closing flags the first switches the comparison on
// and the second the one-icon mode; both are off here.
const QString kAnn = QStringLiteral("Ann;1980;06;15;Bob\"1975;06;02;0;0;1\n");

// QIcon has no comparison of its own, so both icons are rendered at 24 pixels and their images
// compared.
bool iconShows(const QIcon& icon, const QString& file) {
    return icon.pixmap(24).toImage() == QIcon(file).pixmap(24).toImage();
}

QColor windowColour(const QWidget* w) {
    return w->palette().color(QPalette::Window);
}

} // namespace

class StartupTest : public QObject {
    Q_OBJECT
private slots:
    void bannerThenSettingsTwoSecondsLater();
    void trayHintsAndPictures_data();
    void trayHintsAndPictures();
    void oneIconPicksTheStrongestCycle_data();
    void oneIconPicksTheStrongestCycle();
    void switchingOneIconRecomputes();
    void animationFrames();
    void failedComputationWarnsAndKeepsTheTray();
    void dayRollover_data();
    void dayRollover();
    void unreadableSettingsWarnAndFallBack();
    void menuAndTestSeams();
    void laterStartDuringTheLoad_data();
    void laterStartDuringTheLoad();
    void quitWithTheSetupOpen_data();
    void quitWithTheSetupOpen();
    void storedNameEncodings_data();
    void hintsShowMarkupLiterally_data();
    void hintsShowMarkupLiterally();
    void storedNameEncodings();
    void personTwoInTheComputation_data();
    void personTwoInTheComputation();
    void storedBirthdayRangeAtLoad_data();
    void storedBirthdayRangeAtLoad();
    void oneIconModeFromTheFile_data();
    void oneIconModeFromTheFile();
};

void StartupTest::bannerThenSettingsTwoSecondsLater() {
    WindowFixture fx(kAnn, fromCivil(2013, 3, 5, 14, 0, 0));
    fx.startWindow();
    MainWindow& w = *fx.window;
    QCOMPARE(w.size(), QSize(232, 40));
    QCOMPARE(windowColour(&w), colors::Red);
    QCOMPARE(control<Label>(w, ids::banner::caption)->text(), QStringLiteral("Loading Ondulis..."));
    QCOMPARE(control<Label>(w, ids::banner::caption)->textColor(), colors::Cream);
    QVERIFY(control<Timer>(w, ids::window::fadeTimer)->enabled());
    QCOMPARE(control<Timer>(w, ids::banner::settingsLoadTimer)->interval(), 2000);
    QVERIFY(control<Timer>(w, ids::banner::settingsLoadTimer)->enabled());
    // Nothing is computed at creation.
    QCOMPARE(control<TrayItem>(w, ids::tray::emotionalIcon)->toolTip(), QString());
    QCOMPARE(int(w.state().report.person1.value[0]), 0);
    // The banner fades in.
    QTRY_COMPARE(w.fade().alphaBlendValue(), 255);
    // Two seconds after creation: green, "Ondulis runs...", settings loaded.
    QTRY_COMPARE_WITH_TIMEOUT(control<Label>(w, ids::banner::caption)->text(),
                              QStringLiteral("Ondulis runs..."), 5000);
    QCOMPARE(windowColour(&w), colors::WindowGreen);
    QCOMPARE(control<Edit>(panelNamed(w, ids::setup::panel), ids::setup::person1Name)->text(),
             QStringLiteral("Ann"));
    QCOMPARE(control<Label>(panelNamed(w, ids::today::panel), ids::today::heading)->text(),
             QStringLiteral("Biorhythm of Ann for today : 05/03/2013"));
    QVERIFY(control<Timer>(w, ids::banner::dayCheckTimer)->enabled());
    QVERIFY(!control<TrayItem>(w, ids::tray::emotionalIcon)->toolTip().isEmpty());
    // The banner fades out and the window hides.
    QTRY_VERIFY_WITH_TIMEOUT(!w.isVisible(), 5000);
    QVERIFY(control<Label>(w, ids::banner::caption)->isHidden());
}

void StartupTest::trayHintsAndPictures_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("compare");
    QTest::newRow("plain name, four icons") << "Ann" << false;
    QTest::newRow("name with blanks around is stripped in the hints") << "  Ann " << false;
    QTest::newRow("comparison on: hints still name person 1") << "Ann" << true;
}

void StartupTest::trayHintsAndPictures() {
    QFETCH(QString, name);
    QFETCH(bool, compare);
    WindowFixture fx(QString(), fromCivil(2013, 3, 5, 14, 0, 0));
    fx.startWindow();
    MainWindow& w = *fx.window;
    MessageBoxAnswerer answers;
    control<Edit>(panelNamed(w, ids::setup::panel), ids::setup::person1Name)->setText(name);
    control<Edit>(panelNamed(w, ids::setup::panel), ids::setup::person1Year)->setText("1980");
    control<Edit>(panelNamed(w, ids::setup::panel), ids::setup::person1Month)->setText("06");
    control<Edit>(panelNamed(w, ids::setup::panel), ids::setup::person1Day)->setText("15");
    control<QCheckBox>(panelNamed(w, ids::setup::panel), ids::setup::compareBox)
        ->setChecked(compare);
    w.state().powersDay = fromCivil(2013, 3, 5, 14, 0, 0);
    w.shell().computePowers();
    QCOMPARE(w.state().reportComputed, 1);
    const Powers p = powersOn(encodeDate(1980, 6, 15), encodeDate(2013, 3, 5));
    QCOMPARE((QList<int>{w.state().report.person1.value[0], w.state().report.person1.value[1],
                         w.state().report.person1.value[2], w.state().report.person1.value[3]}),
             (QList<int>{p.value[0], p.value[1], p.value[2], p.value[3]}));
    const QString greetings[4] = {"Hello Ann. Today you have %1 % of your emotional power",
                                  "Hep Ann. Today you have %1 % of your intellectual power",
                                  "Ola Ann. Today you have %1 % of your physical power",
                                  "Ok Ann. Today you have %1 % of your intuitive power"};
    const char* stems[4] = {"emo", "int", "phy", "intui"};
    TrayItem* icons[4] = {control<TrayItem>(w, ids::tray::emotionalIcon),
                          control<TrayItem>(w, ids::tray::intellectualIcon),
                          control<TrayItem>(w, ids::tray::physicalIcon),
                          control<TrayItem>(w, ids::tray::intuitiveIcon)};
    for (int i = 0; i < 4; ++i) {
        QCOMPARE(icons[i]->toolTip(), greetings[i].arg(p.value[i]));
        QVERIFY2(iconShows(icons[i]->icon(), w.state().pictureFolder + stems[i] +
                                                 QString::number(level(p.value[i])) + ".ico"),
                 stems[i]);
    }
    // The heading keeps the name as typed.
    QVERIFY(control<Label>(panelNamed(w, ids::today::panel), ids::today::heading)
                ->text()
                .startsWith("Biorhythm of " + name + (compare ? " and " : " for today")));
    QCOMPARE(answers.texts, QStringList());
}

// With {50, 60, 60, 60} the intellectual 60 beats 50, and the later 60s are equal and don't
// replace it. With {90, 90, 40, 10} the emotional cycle stays in front for the same reason.
void StartupTest::oneIconPicksTheStrongestCycle_data() {
    QTest::addColumn<QList<int>>("powers");
    QTest::addColumn<QString>("picture");
    QTest::newRow("a tie goes to the earlier cycle") << QList<int>{90, 90, 40, 10} << "emoall";
    QTest::newRow("strictly greater wins") << QList<int>{50, 60, 60, 60} << "intall";
    QTest::newRow("the last cycle can win") << QList<int>{10, 20, 30, 40} << "intuiall";
}

void StartupTest::oneIconPicksTheStrongestCycle() {
    QFETCH(QList<int>, powers);
    QFETCH(QString, picture);
    WindowFixture fx(QString(), fromCivil(2013, 3, 5, 14, 0, 0));
    fx.startWindow();
    MainWindow& w = *fx.window;
    control<Edit>(panelNamed(w, ids::setup::panel), ids::setup::person1Name)->setText("Ann");
    // The tick recomputes today's powers; the ones under test are put in afterwards.
    control<QCheckBox>(panelNamed(w, ids::config::panel), ids::config::oneIconBox)
        ->setChecked(true);
    TodayReport report;
    report.name1 = "Ann";
    report.person1.value[0] = std::int8_t(powers[0]),
    report.person1.value[1] = std::int8_t(powers[1]),
    report.person1.value[2] = std::int8_t(powers[2]),
    report.person1.value[3] = std::int8_t(powers[3]);
    w.tray().showReport(report, w.settings().oneIcon());
    QVERIFY(iconShows(control<TrayItem>(w, ids::tray::emotionalIcon)->icon(),
                      w.state().pictureFolder + picture + ".ico"));
    QCOMPARE(control<TrayItem>(w, ids::tray::emotionalIcon)->toolTip(),
             QStringLiteral(
                 "Hello Ann.\r\nToday your powers are :\r\n%1 % emotional\r\n%2 % intellectual\r\n"
                 "%3 % physical\r\n%4 % intuitive")
                 .arg(powers[0])
                 .arg(powers[1])
                 .arg(powers[2])
                 .arg(powers[3]));
}

void StartupTest::switchingOneIconRecomputes() {
    WindowFixture fx(kAnn, fromCivil(2013, 3, 5, 14, 0, 0));
    fx.startWindow();
    MainWindow& w = *fx.window;
    QTRY_COMPARE_WITH_TIMEOUT(
        control<Edit>(panelNamed(w, ids::setup::panel), ids::setup::person1Name)->text(),
        QStringLiteral("Ann"), 5000);
    control<QCheckBox>(panelNamed(w, ids::config::panel), ids::config::oneIconBox)
        ->setChecked(true);
    QVERIFY(control<TrayItem>(w, ids::tray::emotionalIcon)->isVisible() &&
            !control<TrayItem>(w, ids::tray::intellectualIcon)->isVisible() &&
            !control<TrayItem>(w, ids::tray::intuitiveIcon)->isVisible());
    QVERIFY(control<TrayItem>(w, ids::tray::emotionalIcon)
                ->toolTip()
                .contains("Today your powers are :"));
    control<QCheckBox>(panelNamed(w, ids::config::panel), ids::config::oneIconBox)
        ->setChecked(false);
    QVERIFY(control<TrayItem>(w, ids::tray::intellectualIcon)->isVisible() &&
            control<TrayItem>(w, ids::tray::intuitiveIcon)->isVisible());
    QVERIFY(control<TrayItem>(w, ids::tray::emotionalIcon)
                ->toolTip()
                .contains("of your emotional power"));
    QVERIFY(iconShows(control<TrayItem>(w, ids::tray::emotionalIcon)->icon(),
                      w.state().pictureFolder + "emo" +
                          QString::number(level(w.state().report.person1.value[0])) + ".ico"));
}

void StartupTest::animationFrames() {
    WindowFixture fx(QString(), fromCivil(2013, 3, 5, 14, 0, 0));
    fx.startWindow();
    MainWindow& w = *fx.window;
    control<Timer>(w, ids::banner::settingsLoadTimer)->setEnabled(false);
    QList<int> shown;
    for (int frame = 0; frame < 23; ++frame) {
        shown << TrayIconsTestAccess::nextAnimationLevel(w.tray());
        fire(w, ids::tray::iconAnimationTimer);
        QVERIFY(control<Timer>(w, ids::tray::iconAnimationTimer)->enabled());
        if (frame == 10)
            QVERIFY(iconShows(control<TrayItem>(w, ids::tray::physicalIcon)->icon(),
                              w.state().pictureFolder + "phy10.ico"));
    }
    control<Timer>(w, ids::tray::iconAnimationTimer)->setEnabled(false);
    QCOMPARE(shown,
             (QList<int>{0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 9, 8, 7, 6, 5, 4, 3, 2, 1, 0, 0, 1}));
    // A successful computation stops it.
    control<Timer>(w, ids::tray::iconAnimationTimer)->setEnabled(true);
    control<Edit>(panelNamed(w, ids::setup::panel), ids::setup::person1Year)->setText("1980");
    w.state().powersDay = fromCivil(2013, 3, 5);
    w.shell().computePowers();
    QVERIFY(!control<Timer>(w, ids::tray::iconAnimationTimer)->enabled());
}

void StartupTest::failedComputationWarnsAndKeepsTheTray() {
    WindowFixture fx(QString(), fromCivil(2013, 3, 5, 14, 0, 0));
    fx.startWindow();
    MainWindow& w = *fx.window;
    MessageBoxAnswerer answers;
    control<Edit>(panelNamed(w, ids::setup::panel), ids::setup::person1Year)->setText("1980");
    control<Edit>(panelNamed(w, ids::setup::panel), ids::setup::person1Month)->setText("02");
    control<Edit>(panelNamed(w, ids::setup::panel), ids::setup::person1Day)->setText("30");
    control<Timer>(w, ids::tray::iconAnimationTimer)->setEnabled(true);
    w.shell().computePowers();
    QCOMPARE(answers.texts, QStringList{"Date format is not valid..."});
    QCOMPARE(w.state().reportComputed, 0);
    QVERIFY(control<Timer>(w, ids::tray::iconAnimationTimer)
                ->enabled()); // failed before the tray update: the animation runs on
    QCOMPARE(control<TrayItem>(w, ids::tray::emotionalIcon)->toolTip(), QString());
    control<Timer>(w, ids::tray::iconAnimationTimer)->setEnabled(false);
}

void StartupTest::dayRollover_data() {
    QTest::addColumn<double>("later");
    QTest::addColumn<bool>("recomputes");
    QTest::newRow("midnight passes") << fromCivil(2013, 3, 6, 0, 0, 30) << true;
    QTest::newRow("same day later on") << fromCivil(2013, 3, 5, 23, 59, 59) << false;
    // Both dates fall on the 5th. A check that compared just the day of the month would see no
    // change and keep the powers of March.
    QTest::newRow("asleep from 5 March to 5 April") << fromCivil(2013, 4, 5, 9, 0, 0) << true;
}

void StartupTest::dayRollover() {
    QFETCH(double, later);
    QFETCH(bool, recomputes);
    WindowFixture fx(kAnn, fromCivil(2013, 3, 5, 14, 0, 0));
    fx.startWindow();
    MainWindow& w = *fx.window;
    QTRY_VERIFY_WITH_TIMEOUT(control<Timer>(w, ids::banner::dayCheckTimer)->enabled(), 5000);
    const QString before = control<TrayItem>(w, ids::tray::emotionalIcon)->toolTip();
    fx.clock = later;
    fire(w, ids::banner::dayCheckTimer);
    QVERIFY(control<Timer>(w, ids::banner::dayCheckTimer)->enabled());
    const Powers p = powersOn(encodeDate(1980, 6, 15), recomputes ? later : fromCivil(2013, 3, 5));
    QCOMPARE(int(w.state().report.person1.value[0]), p.value[0]);
    QCOMPARE(w.state().powersDay == later, recomputes);
    if (recomputes)
        QVERIFY(control<Label>(panelNamed(w, ids::today::panel), ids::today::heading)
                    ->text()
                    .endsWith(QString::fromStdString(formatDate(later))));
    if (!recomputes) QCOMPARE(control<TrayItem>(w, ids::tray::emotionalIcon)->toolTip(), before);
}

void StartupTest::unreadableSettingsWarnAndFallBack() {
    WindowFixture fx(QString(), fromCivil(2013, 3, 5, 14, 0, 0));
    QVERIFY(QDir(fx.folder.path()).mkdir("ondulis.ini"));
    fx.startWindow();
    MainWindow& w = *fx.window;
    MessageBoxAnswerer answers;
    fire(w, ids::banner::settingsLoadTimer);
    QCOMPARE(answers.texts.size(), 1);
    QVERIFY2(answers.texts[0].contains(fx.folder.path() + "/ondulis.ini"),
             qPrintable(answers.texts[0]));
    // The fallback: every icon shown, today set, the stored defaults left in the fields.
    QVERIFY(control<TrayItem>(w, ids::tray::emotionalIcon)->isVisible() &&
            control<TrayItem>(w, ids::tray::intuitiveIcon)->isVisible());
    QCOMPARE(w.state().powersDay, fx.clock);
    QCOMPARE(control<Edit>(panelNamed(w, ids::setup::panel), ids::setup::person1Year)->text(),
             QStringLiteral("1900"));
    QVERIFY(QFileInfo(fx.folder.path() + "/ondulis.ini").isDir());
}

void StartupTest::menuAndTestSeams() {
    WindowFixture fx(QString(), fromCivil(2013, 3, 5, 14, 0, 0));
    fx.startWindow();
    MainWindow& w = *fx.window;
    QStringList captions;
    for (QAction* a : control<QMenu>(w, ids::tray::menu)->actions())
        captions << a->objectName() + '=' + a->text();
    const auto caption = [](const char* item, const char* text) {
        return QLatin1String(item) + QLatin1Char('=') + QLatin1String(text);
    };
    QCOMPARE(captions, (QStringList{caption(ids::tray::todayItem, "Today's power"),
                                    caption(ids::tray::chartItem, "Graphic"),
                                    caption(ids::tray::statisticsItem, "Statistic"),
                                    caption(ids::tray::setupItem, "Setup birthdays"),
                                    caption(ids::tray::configItem, "Config"),
                                    caption(ids::tray::aboutItem, "About"),
                                    caption(ids::tray::quitItem, "Quit")}));
    // Tests and reviews find every control by its name on the form, in its panel (none for the
    // window's own).
    const QList<QPair<const char*, const char*>> names{
        {ids::today::panel, ids::today::panel},
        {ids::chart::panel, ids::chart::panel},
        {ids::statistics::panel, ids::statistics::panel},
        {ids::setup::panel, ids::setup::panel},
        {ids::config::panel, ids::config::panel},
        {ids::about::panel, ids::about::panel},
        {ids::dateChooser::panel, ids::dateChooser::panel},
        {ids::today::panel, ids::today::statisticsButton},
        {ids::statistics::panel, ids::statistics::okButton},
        {ids::dateChooser::panel, ids::dateChooser::yearEdit},
        {ids::statistics::panel, ids::statistics::allCyclesDays},
        {ids::statistics::panel, ids::statistics::background},
        {nullptr, ids::window::fadeTimer},
        {nullptr, ids::banner::settingsLoadTimer},
        {nullptr, ids::tray::iconAnimationTimer},
        {nullptr, ids::banner::dayCheckTimer},
        {ids::chart::panel, ids::chart::animationTimer},
        {ids::about::panel, ids::about::thanksTimer},
    };
    for (const auto& [panel, name] : names) {
        const QObject& root = panel ? static_cast<QObject&>(panelNamed(w, panel)) : w;
        QVERIFY2(control<QObject>(root, QString::fromLatin1(name)), name);
    }
}

void StartupTest::laterStartDuringTheLoad_data() {
    QTest::addColumn<QString>("line");
    QTest::addColumn<QString>("shown"); // the panel that follows the banner
    QTest::newRow("a stored birthday: today's power follows the banner")
        << kAnn << ids::today::panel;
    QTest::newRow("no settings: the setup follows, as it would anyway")
        << QString() << ids::setup::panel;
}

// A later start asks for today's power while the banner still loads: the request is kept.
void StartupTest::laterStartDuringTheLoad() {
    QFETCH(QString, line);
    QFETCH(QString, shown);
    WindowFixture fx(line, fromCivil(2013, 3, 5, 14, 0, 0));
    fx.startWindow();
    MainWindow& w = *fx.window;
    w.tray().presence().showOnRequest();
    fadeToEnd(w);
    fire(w, ids::banner::settingsLoadTimer);
    // The banner fades out, and what follows it fades in.
    fadeToEnd(w);
    QVERIFY(w.isVisible());
    QCOMPARE(w.fade().alphaBlendValue(), 255);
    QWidget* panel = w.findChild<QWidget*>(shown);
    QVERIFY2(panel && panel->isVisible(), qPrintable(shown));
    QVERIFY(control<Label>(w, ids::banner::caption)->isHidden());
}

void StartupTest::quitWithTheSetupOpen_data() {
    QTest::addColumn<QString>("typed");  // into person 1's name; empty for nothing
    QTest::addColumn<QString>("answer"); // the button pressed on the question, "" for none
    QTest::addColumn<bool>("quits");
    QTest::newRow("nothing typed: quits at once") << QString() << QString() << true;
    QTest::newRow("typed back to the stored name: quits at once") << "Ann" << QString() << true;
    QTest::newRow("typed, and Quit chosen") << "Annabel"
                                            << "Quit" << true;
    QTest::newRow("typed, and Cancel chosen: the typing stays") << "Annabel"
                                                                << "Cancel" << false;
}

// "Quit" while the setup shows typing that is not saved asks before the typing is lost.
void StartupTest::quitWithTheSetupOpen() {
    QFETCH(QString, typed);
    QFETCH(QString, answer);
    QFETCH(bool, quits);
    WindowFixture fx(kAnn, fromCivil(2013, 3, 5, 14, 0, 0));
    fx.settle();
    MainWindow& w = *fx.window;
    openPanel(w, ids::setup::panel);
    if (!typed.isEmpty()) {
        control<Edit>(panelNamed(w, ids::setup::panel), ids::setup::person1Name)
            ->setText(QStringLiteral("Annx"));
        control<Edit>(panelNamed(w, ids::setup::panel), ids::setup::person1Name)->setText(typed);
    }
    QStringList asked;
    QTimer answerer;
    connect(&answerer, &QTimer::timeout, &answerer, [&] {
        for (QWidget* top : QApplication::topLevelWidgets()) {
            auto* box = qobject_cast<QMessageBox*>(top);
            if (!box || !box->isVisible()) continue;
            asked << box->objectName() + QLatin1Char(':') + box->text();
            for (QAbstractButton* b : box->buttons())
                if (b->text() == answer) b->click();
        }
    });
    answerer.start(20);
    // Quitting ends the event loop with 0; staying lets the next event end it with 7.
    QTimer::singleShot(0, &w, [&w] {
        trigger(w, ids::tray::quitItem);
        QTimer::singleShot(0, [] { QCoreApplication::exit(7); });
    });
    const int code = QApplication::exec();
    QCOMPARE(code, quits ? 0 : 7);
    QCOMPARE(asked, answer.isEmpty()
                        ? QStringList()
                        : QStringList{QStringLiteral("quitQuestion:The birthday setup holds "
                                                     "changes that are not saved. Quit and lose "
                                                     "them?")});
    if (!quits)
        QCOMPARE(control<Edit>(panelNamed(w, ids::setup::panel), ids::setup::person1Name)->text(),
                 typed);
}

void StartupTest::storedNameEncodings_data() {
    QTest::addColumn<QByteArray>("name1");
    QTest::addColumn<QByteArray>("name2");
    QTest::addColumn<QString>("shown1");
    QTest::addColumn<QString>("shown2");
    // 0xE9 and 0xEB open longer sequences in UTF-8, but a separator follows them here, so these
    // bytes are not valid UTF-8 and have to be read as Latin-1. The next row's 0xC3 0xA9 is valid
    // UTF-8 for the same letter; read as Latin-1 it would show two characters.
    QTest::newRow("Latin-1 names, as an older writer left them")
        << QByteArray("Ren\xE9") << QByteArray("Zo\xEB") << QString("René") << QString("Zoë");
    QTest::newRow("UTF-8 names") << QByteArray("Ren\xC3\xA9") << QByteArray("Zo\xC3\xAB")
                                 << QString("René") << QString("Zoë");
}

// The command line reads these names the same way (its test has the same rows).
void StartupTest::storedNameEncodings() {
    QFETCH(QByteArray, name1);
    QFETCH(QByteArray, name2);
    QFETCH(QString, shown1);
    QFETCH(QString, shown2);
    WindowFixture fx(QString(), fromCivil(2013, 3, 5, 14, 0, 0));
    QFile f(fx.folder.path() + "/ondulis.ini");
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write(name1 + ";1980;06;15;" + name2 + "\"1975;06;02;1;0;1\n");
    f.close();
    fx.startWindow();
    MessageBoxAnswerer answers;
    fire(*fx.window, ids::banner::settingsLoadTimer);
    QCOMPARE(
        control<Edit>(panelNamed(*fx.window, ids::setup::panel), ids::setup::person1Name)->text(),
        shown1);
    QCOMPARE(
        control<Edit>(panelNamed(*fx.window, ids::setup::panel), ids::setup::person2Name)->text(),
        shown2);
    QCOMPARE(answers.texts, QStringList());
}

// Rendered as rich text, each name would show differently: tags would vanish, the picture would
// claim 30000 by 30000 pixels, and the entities would turn into "<i>Ann & Lee".
void StartupTest::hintsShowMarkupLiterally_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("oneIcon");
    QTest::newRow("bold tags, four icons") << "<b>Ann</b>" << false;
    QTest::newRow("a line break tag, four icons") << "Ann<br>Lee" << false;
    QTest::newRow("a picture tag, one icon") << "<img src=x width=30000 height=30000>" << true;
    QTest::newRow("an entity, one icon") << "&lt;i&gt;Ann &amp; Lee" << true;
    QTest::newRow("a table tag after text, one icon") << "Ann <table>" << true;
}

// Qt reads a tooltip that looks like markup as rich text: a name must show as typed, and the
// six-line hint keep its line breaks.
void StartupTest::hintsShowMarkupLiterally() {
    QFETCH(QString, name);
    QFETCH(bool, oneIcon);
    WindowFixture fx(QString(), fromCivil(2013, 3, 5, 14, 0, 0));
    fx.startWindow();
    MainWindow& w = *fx.window;
    MessageBoxAnswerer answers;
    control<Edit>(panelNamed(w, ids::setup::panel), ids::setup::person1Name)->setText(name);
    control<Edit>(panelNamed(w, ids::setup::panel), ids::setup::person1Year)->setText("1980");
    control<Edit>(panelNamed(w, ids::setup::panel), ids::setup::person1Month)->setText("06");
    control<Edit>(panelNamed(w, ids::setup::panel), ids::setup::person1Day)->setText("15");
    control<QCheckBox>(panelNamed(w, ids::config::panel), ids::config::oneIconBox)
        ->setChecked(oneIcon);
    w.state().powersDay = fromCivil(2013, 3, 5, 14, 0, 0);
    w.shell().computePowers();
    QCOMPARE(w.state().reportComputed, 1);
    TrayItem* icons[4] = {control<TrayItem>(w, ids::tray::emotionalIcon),
                          control<TrayItem>(w, ids::tray::intellectualIcon),
                          control<TrayItem>(w, ids::tray::physicalIcon),
                          control<TrayItem>(w, ids::tray::intuitiveIcon)};
    const QString greetings[4] = {"Hello ", "Hep ", "Ola ", "Ok "};
    for (int i = 0; i < (oneIcon ? 1 : 4); ++i) {
        // The hint as the icon's Qt tooltip on an XEmbed tray gets it.
        const QString hint = XEmbedDocking::toolTipOf(*icons[i]);
        QVERIFY2(!Qt::mightBeRichText(hint), qPrintable(hint));
        // What a plain-text label draws: every character as typed (the joiners draw nothing).
        QString shown = hint;
        shown.remove(QChar(0x2060));
        QVERIFY2(
            shown.startsWith(greetings[i] + name +
                             (oneIcon ? ".\r\nToday your powers are :\r\n" : ". Today you have ")),
            qPrintable(shown));
        const QFontMetrics metrics(QToolTip::font());
        QCOMPARE(metrics.horizontalAdvance(hint), metrics.horizontalAdvance(shown));
        if (oneIcon) QCOMPARE(shown.count("\r\n"), 5);
    }
    QCOMPARE(answers.texts, QStringList());
}

void StartupTest::personTwoInTheComputation_data() {
    QTest::addColumn<bool>("compare");
    QTest::addColumn<QStringList>("person2"); // year, month, day
    QTest::addColumn<bool>("succeeds");
    QTest::newRow("comparison on: person 2's powers are computed")
        << true << QStringList{"1975", "06", "02"} << true;
    QTest::newRow("comparison off: person 2's powers keep their old values")
        << false << QStringList{"1975", "06", "02"} << true;
    // 30 February fails for person 2 after the heading and person 1's powers have been written.
    // These two therefore show the new values even though the computation as a whole counts as
    // failed.
    QTest::newRow("comparison on, person 2 no date: heading and person 1's powers stay new")
        << true << QStringList{"1975", "02", "30"} << false;
}

void StartupTest::personTwoInTheComputation() {
    QFETCH(bool, compare);
    QFETCH(QStringList, person2);
    QFETCH(bool, succeeds);
    WindowFixture fx(QString(), fromCivil(2013, 3, 5, 14, 0, 0));
    fx.startWindow();
    MainWindow& w = *fx.window;
    control<Timer>(w, ids::banner::settingsLoadTimer)->setEnabled(false);
    MessageBoxAnswerer answers;
    control<Edit>(panelNamed(w, ids::setup::panel), ids::setup::person1Name)->setText("Ann");
    control<Edit>(panelNamed(w, ids::setup::panel), ids::setup::person2Name)->setText("Bob");
    control<Edit>(panelNamed(w, ids::setup::panel), ids::setup::person1Year)->setText("1980");
    control<Edit>(panelNamed(w, ids::setup::panel), ids::setup::person1Month)->setText("06");
    control<Edit>(panelNamed(w, ids::setup::panel), ids::setup::person1Day)->setText("15");
    control<Edit>(panelNamed(w, ids::setup::panel), ids::setup::person2Year)->setText(person2[0]);
    control<Edit>(panelNamed(w, ids::setup::panel), ids::setup::person2Month)->setText(person2[1]);
    control<Edit>(panelNamed(w, ids::setup::panel), ids::setup::person2Day)->setText(person2[2]);
    control<QCheckBox>(panelNamed(w, ids::setup::panel), ids::setup::compareBox)
        ->setChecked(compare);
    // Values no computation of these birthdays gives.
    w.state().report.person1.value[0] = w.state().report.person1.value[1] =
        w.state().report.person1.value[2] = w.state().report.person1.value[3] = -1;
    w.state().report.person2.value[0] = w.state().report.person2.value[1] =
        w.state().report.person2.value[2] = w.state().report.person2.value[3] = -2;
    w.state().powersDay = fromCivil(2013, 3, 5, 14, 0, 0);
    w.shell().computePowers();
    QCOMPARE(w.state().reportComputed, succeeds ? 1 : 0);
    QCOMPARE(answers.texts,
             succeeds ? QStringList() : QStringList{QStringLiteral("Date format is not valid...")});
    QCOMPARE(control<Label>(panelNamed(w, ids::today::panel), ids::today::heading)->text(),
             compare ? QStringLiteral("Biorhythm of Ann and Bob for today : 05/03/2013")
                     : QStringLiteral("Biorhythm of Ann for today : 05/03/2013"));
    const Powers p1 = powersOn(encodeDate(1980, 6, 15), encodeDate(2013, 3, 5));
    QCOMPARE((QList<int>{w.state().report.person1.value[0], w.state().report.person1.value[1],
                         w.state().report.person1.value[2], w.state().report.person1.value[3]}),
             (QList<int>{p1.value[0], p1.value[1], p1.value[2], p1.value[3]}));
    QList<int> expected2{-2, -2, -2, -2};
    if (compare && succeeds) {
        const Powers p2 = powersOn(encodeDate(1975, 6, 2), encodeDate(2013, 3, 5));
        expected2 = {p2.value[0], p2.value[1], p2.value[2], p2.value[3]};
    }
    QCOMPARE((QList<int>{w.state().report.person2.value[0], w.state().report.person2.value[1],
                         w.state().report.person2.value[2], w.state().report.person2.value[3]}),
             expected2);
}

// The rows for person 1 step just past the limits of year, month and day: 2999 is accepted, 3000
// is not. A refused birthday opens the setup without any warning, since nothing is computed from
// it.
void StartupTest::storedBirthdayRangeAtLoad_data() {
    QTest::addColumn<QString>("line");
    QTest::addColumn<bool>("birthdayUsed"); // else the setup opens
    QTest::addColumn<bool>("warned");       // the computation's warning
    const QString bob = QStringLiteral("Bob\"1975;06;02;0;0;1");
    QTest::newRow("person 1, year 0000") << "Ann;0000;06;15;" + bob << false << false;
    QTest::newRow("person 1, year 3000") << "Ann;3000;06;15;" + bob << false << false;
    QTest::newRow("person 1, month 13") << "Ann;1980;13;15;" + bob << false << false;
    QTest::newRow("person 1, day 32") << "Ann;1980;06;32;" + bob << false << false;
    QTest::newRow("person 1, year 2999 is in range") << "Ann;2999;06;15;" + bob << true << false;
    // Person 2's birthday is not checked on load; with comparison on the computation reports it.
    // The computation takes years up to 9999.
    const QList<QPair<const char*, bool>> person2{
        {"0000;06;02", true}, {"3000;06;02", false}, {"1975;13;02", true}, {"1975;06;32", true}};
    // The "1" after the date switches the comparison on, without which person 2's date would not
    // be looked at.
    for (const auto& [date, warns] : person2)
        QTest::addRow("person 2, %s", date)
            << "Ann;1980;06;15;Bob\"" + QString::fromLatin1(date) + ";1;0;1" << true << warns;
    // The same impossible day stays silent when the comparison is off.
    QTest::newRow("person 2, day 32, comparison off")
        << "Ann;1980;06;15;Bob\"1975;06;32;0;0;1" << true << false;
}

void StartupTest::storedBirthdayRangeAtLoad() {
    QFETCH(QString, line);
    QFETCH(bool, birthdayUsed);
    QFETCH(bool, warned);
    WindowFixture fx(line, fromCivil(2013, 3, 5, 14, 0, 0));
    fx.startWindow();
    MainWindow& w = *fx.window;
    MessageBoxAnswerer answers;
    fire(w, ids::banner::settingsLoadTimer);
    QCOMPARE(answers.texts,
             warned ? QStringList{QStringLiteral("Date format is not valid...")} : QStringList());
    QCOMPARE(control<Timer>(w, ids::banner::dayCheckTimer)->enabled(), birthdayUsed);
    // Without a usable birthday the banner fades out into the setup.
    QCOMPARE(w.shell().setupRequested(), birthdayUsed ? 0 : 1);
    QCOMPARE(w.fade().direction(), FadeDirection::Out);
    if (birthdayUsed)
        QCOMPARE(
            int(w.state().report.person1.value[0]),
            powersOn(encodeDate(line.mid(4, 4).toInt(), 6, 15), encodeDate(2013, 3, 5)).value[0]);
    control<Timer>(w, ids::tray::iconAnimationTimer)->setEnabled(false);
}

void StartupTest::oneIconModeFromTheFile_data() {
    QTest::addColumn<QString>("line");
    QTest::addColumn<bool>("birthdayUsed");
    QTest::newRow("a usable birthday") << "Ann;1980;06;15;Bob\"1975;06;02;0;1;1" << true;
    QTest::newRow("an unusable birthday: the setup opens, one icon still")
        << "Ann;1980;13;15;Bob\"1975;06;02;0;1;1" << false;
}

void StartupTest::oneIconModeFromTheFile() {
    QFETCH(QString, line);
    QFETCH(bool, birthdayUsed);
    WindowFixture fx(line, fromCivil(2013, 3, 5, 14, 0, 0));
    MessageBoxAnswerer answers; // the switch's own computation warns about month 13
    fx.settle();
    MainWindow& w = *fx.window;
    QVERIFY(control<QCheckBox>(panelNamed(w, ids::config::panel), ids::config::oneIconBox)
                ->isChecked());
    QCOMPARE(control<Timer>(w, ids::tray::iconAnimationTimer)->enabled(), !birthdayUsed);
    if (!birthdayUsed) {
        // The setup confirmed with a good birthday: still the one icon.
        control<Edit>(panelNamed(w, ids::setup::panel), ids::setup::person1Month)->setText("06");
        press(panelNamed(w, ids::setup::panel), ids::setup::okButton);
    }
    QVERIFY(control<TrayItem>(w, ids::tray::emotionalIcon)->isVisible());
    QVERIFY(!control<TrayItem>(w, ids::tray::intellectualIcon)->isVisible());
    QVERIFY(!control<TrayItem>(w, ids::tray::physicalIcon)->isVisible());
    QVERIFY(!control<TrayItem>(w, ids::tray::intuitiveIcon)->isVisible());
    QVERIFY(control<TrayItem>(w, ids::tray::emotionalIcon)
                ->toolTip()
                .contains("Today your powers are :"));
}

QTEST_MAIN(StartupTest)
#include "test_startup.moc"
