// SPDX-License-Identifier: GPL-3.0-or-later
// Every panel by keyboard alone: where the focus lands when a panel opens, the Tab order, and
// Enter, Space, Escape and the chart's keys running what the mouse runs; the focus frame shows
// for the keyboard only.
#include <QApplication>
#include <QtTest>

#include "guitest.h"
#include "model/clock.h"
#include "toolkit/access.h"

using namespace ondulis;
using namespace ondulis::test;

namespace {

// Builds a MainWindow per scenario from a settings line and a fixed clock, opens a panel, then
// sends key events to whichever widget holds the focus. Since no helper names its target, each
// step depends on where the previous one left the focus, and the checks read the focus widget's
// object name. Two table-driven tests cover the Tab chains and the match between keys and mouse,
// the latter by running the same scenario twice and comparing a text summary of the window. The
// remaining tests walk through the setup, the calendar and the focus frame step by step.
const QString kSettings = QStringLiteral("Ann;1980;06;15;Bob\"1975;06;02;0;0;1");
// Differs from the line above in a single field, the first flag after the second birth date: 1
// turns comparing on, which brings person 2's fields and the person's choice into the Tab chains
// below.
const QString kComparing = QStringLiteral("Ann;1980;06;15;Bob\"1975;06;02;1;0;1");
const DateTime kNow = fromCivil(2013, 3, 5, 14, 0, 0);

// A missing focus widget gives a readable name instead of a null dereference, so a failed
// comparison prints "(none)".
QString focusName() {
    QWidget* f = QApplication::focusWidget();
    return f ? f->objectName() : QStringLiteral("(none)");
}

// The focus widget is looked up again at each call, so a run of Tabs walks along the chain instead
// of hitting the first control repeatedly.
void key(int k, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
    QTest::keyClick(QApplication::focusWidget(), Qt::Key(k), modifiers);
}

// Tab until the control of that name has the focus; false when the chain never reaches it.
bool tabTo(const QString& name) {
    // The limit of 40 ends the search when the name is not in the chain; the longest chain listed
    // below has 21 controls, so one full round always fits. No key is sent when the control
    // already has the focus.
    for (int i = 0; i < 40 && focusName() != name; ++i)
        key(Qt::Key_Tab);
    return focusName() == name;
}

// What a press leaves behind, as far as the window's routines go.
QString outcome(MainWindow& w) {
    QStringList shown;
    for (const char* p :
         {ids::today::panel, ids::chart::panel, ids::dateChooser::panel, ids::statistics::panel,
          ids::setup::panel, ids::config::panel, ids::about::panel})
        // A panel not built yet is not shown either.
        if (const auto* built = w.findChild<QWidget*>(QString::fromLatin1(p));
            built && !built->isHidden())
            shown << QLatin1String(p);
    return QStringLiteral("fade %1 timer %2 next %3 setup %4 day %5 animation %6 shown %7 "
                          "tray animating %8")
        .arg(w.fade().direction() == FadeDirection::In ? "in" : "out")
        .arg(control<Timer>(w, ids::window::fadeTimer)->enabled())
        .arg(int(w.shell().nextPanel()))
        .arg(w.shell().setupRequested())
        .arg(w.state().chartDay, 0, 'f', 3)
        .arg(int(panelOf<ChartPanel>(w).animation()))
        .arg(shown.join(','))
        .arg(w.tray().animating());
}

} // namespace

// QtTest runs init() and cleanup() around every data row, not just around every function, so each
// row starts with its own answerer and an empty list of message texts.
class KeyboardTest : public QObject {
    Q_OBJECT
    std::unique_ptr<MessageBoxAnswerer> answerer;
private slots:
    void init() { answerer = std::make_unique<MessageBoxAnswerer>(); }
    // Done here and not at the end of a test, because a failing check returns from the test early
    // while cleanup() still runs.
    void cleanup() { answerer.reset(); }
    void panelTakesTheFocusAndTabFollowsReadingOrder_data();
    void panelTakesTheFocusAndTabFollowsReadingOrder();
    void keysRunWhatTheMouseRuns_data();
    void keysRunWhatTheMouseRuns();
    void keyboardOpensTheSetupOnItsFirstField();
    void calendarDayChosenByArrowsAndEnter();
    void focusFrameShowsForTheKeyboardOnly();
};

void KeyboardTest::panelTakesTheFocusAndTabFollowsReadingOrder_data() {
    QTest::addColumn<QString>("settings");
    QTest::addColumn<QString>("panel");
    QTest::addColumn<QStringList>("order"); // from the panel on, back to the first control

    QTest::newRow("today's power")
        << kSettings << ids::today::panel
        << QStringList{ids::today::chartButton, ids::today::statisticsButton,
                       ids::today::setupButton, ids::today::okButton};
    QTest::newRow("chart: the plot, then the buttons from left to right")
        << kSettings << ids::chart::panel << QStringList{ids::chart::plot,
                                                         ids::chart::animateBackwardButton,
                                                         ids::chart::animateForwardButton,
                                                         ids::chart::back30Button,
                                                         ids::chart::forward30Button,
                                                         ids::chart::chooseDateButton,
                                                         ids::chart::todayButton,
                                                         ids::chart::statisticsButton,
                                                         ids::chart::setupButton,
                                                         ids::chart::okButton};
    // The chooser is no dialog: the chart's buttons around it stay within reach, as for the mouse.
    QTest::newRow("date chooser: the calendar above the fields, then the chart")
        << kSettings << ids::dateChooser::panel << QStringList{"qt_calendar_calendarview",
                                                               ids::dateChooser::yearEdit,
                                                               ids::dateChooser::monthEdit,
                                                               ids::dateChooser::dayEdit,
                                                               ids::dateChooser::okButton,
                                                               ids::chart::plot,
                                                               ids::chart::animateBackwardButton,
                                                               ids::chart::animateForwardButton,
                                                               ids::chart::back30Button,
                                                               ids::chart::forward30Button,
                                                               ids::chart::chooseDateButton,
                                                               ids::chart::todayButton,
                                                               ids::chart::statisticsButton,
                                                               ids::chart::setupButton,
                                                               ids::chart::okButton};
    QTest::newRow("statistics: the grids row by row, the options, the buttons")
        << kSettings << ids::statistics::panel
        << QStringList{ids::statistics::emotionalDays,
                       ids::statistics::intellectualDays,
                       ids::statistics::physicalDays,
                       ids::statistics::intuitiveDays,
                       ids::statistics::emotionalIntellectualDays,
                       ids::statistics::intellectualPhysicalDays,
                       ids::statistics::physicalIntuitiveDays,
                       ids::statistics::emotionalPhysicalDays,
                       ids::statistics::intellectualIntuitiveDays,
                       ids::statistics::emotionalIntuitiveDays,
                       ids::statistics::emotionalIntellectualPhysicalDays,
                       ids::statistics::intellectualPhysicalIntuitiveDays,
                       ids::statistics::emotionalIntellectualIntuitiveDays,
                       ids::statistics::emotionalPhysicalIntuitiveDays,
                       ids::statistics::allCyclesDays,
                       ids::statistics::fromTodayBox,
                       ids::statistics::worstDaysBox,
                       ids::statistics::chartButton,
                       ids::statistics::setupButton,
                       ids::statistics::okButton};
    QTest::newRow("statistics comparing: the person's choice joins")
        << kComparing << ids::statistics::panel
        << QStringList{ids::statistics::emotionalDays,
                       ids::statistics::intellectualDays,
                       ids::statistics::physicalDays,
                       ids::statistics::intuitiveDays,
                       ids::statistics::emotionalIntellectualDays,
                       ids::statistics::intellectualPhysicalDays,
                       ids::statistics::physicalIntuitiveDays,
                       ids::statistics::emotionalPhysicalDays,
                       ids::statistics::intellectualIntuitiveDays,
                       ids::statistics::emotionalIntuitiveDays,
                       ids::statistics::emotionalIntellectualPhysicalDays,
                       ids::statistics::intellectualPhysicalIntuitiveDays,
                       ids::statistics::emotionalIntellectualIntuitiveDays,
                       ids::statistics::emotionalPhysicalIntuitiveDays,
                       ids::statistics::allCyclesDays,
                       ids::statistics::fromTodayBox,
                       ids::statistics::worstDaysBox,
                       ids::statistics::person1Choice,
                       ids::statistics::chartButton,
                       ids::statistics::setupButton,
                       ids::statistics::okButton};
    QTest::newRow("setup: person 2's fields are skipped while not comparing")
        << kSettings << ids::setup::panel
        << QStringList{ids::setup::person1Name, ids::setup::person1Year, ids::setup::person1Month,
                       ids::setup::person1Day,  ids::setup::compareBox,  ids::setup::okButton,
                       ids::setup::cancelButton};
    QTest::newRow("setup comparing")
        << kComparing << ids::setup::panel
        << QStringList{ids::setup::person1Name, ids::setup::person1Year,  ids::setup::person1Month,
                       ids::setup::person1Day,  ids::setup::compareBox,   ids::setup::person2Name,
                       ids::setup::person2Year, ids::setup::person2Month, ids::setup::person2Day,
                       ids::setup::okButton,    ids::setup::cancelButton};
    QTest::newRow("configuration")
        << kSettings << ids::config::panel
        << QStringList{ids::config::oneIconBox, ids::config::startAtLoginBox,
                       ids::config::remindersBox, ids::config::okButton, ids::config::cancelButton};
    QTest::newRow("about: the link, the donation, OK")
        << kSettings << ids::about::panel
        << QStringList{ids::about::projectLink, ids::about::donationCaption, ids::about::okButton};
}

void KeyboardTest::panelTakesTheFocusAndTabFollowsReadingOrder() {
    QFETCH(QString, settings);
    QFETCH(QString, panel);
    QFETCH(QStringList, order);
    WindowFixture fx(settings, kNow);
    fx.settle();
    MainWindow& w = *fx.window;
    openPanel(w, panel);
    // The window is the active one, the panel itself holds the focus (the mouse opened it).
    QTRY_COMPARE(QApplication::activeWindow(), static_cast<QWidget*>(&w));
    QCOMPARE(focusName(), panel);
    QStringList forward;
    for (int i = 0; i <= order.size(); ++i) {
        key(Qt::Key_Tab);
        forward << focusName();
    }
    QCOMPARE(forward, order + QStringList{order.first()});
    QStringList backward;
    for (int i = 0; i < order.size(); ++i) {
        key(Qt::Key_Backtab);
        backward << focusName();
    }
    QCOMPARE(backward, QStringList(order.rbegin(), order.rend()));
    control<Timer>(w, ids::tray::iconAnimationTimer)->setEnabled(false);
}

void KeyboardTest::keysRunWhatTheMouseRuns_data() {
    QTest::addColumn<QString>("panel");
    QTest::addColumn<QString>("focus"); // where Tab takes the focus first; empty: the panel
    QTest::addColumn<int>("key");
    QTest::addColumn<QString>("button"); // the button the mouse presses for the same

    QTest::newRow("Enter on Graphic of today's power")
        << ids::today::panel << ids::today::chartButton << int(Qt::Key_Return)
        << ids::today::chartButton;
    QTest::newRow("Space on Stat") << ids::today::panel << ids::today::statisticsButton
                                   << int(Qt::Key_Space) << ids::today::statisticsButton;
    QTest::newRow("Enter on Setup") << ids::today::panel << ids::today::setupButton
                                    << int(Qt::Key_Enter) << ids::today::setupButton;
    QTest::newRow("Escape on today's power is its OK")
        << ids::today::panel << "" << int(Qt::Key_Escape) << ids::today::okButton;
    QTest::newRow("Escape from a button of today's power")
        << ids::today::panel << ids::today::statisticsButton << int(Qt::Key_Escape)
        << ids::today::okButton;
    QTest::newRow("chart: Page Up is - 30")
        << ids::chart::panel << "" << int(Qt::Key_PageUp) << ids::chart::back30Button;
    QTest::newRow("chart: Page Down on a button is + 30")
        << ids::chart::panel << ids::chart::chooseDateButton << int(Qt::Key_PageDown)
        << ids::chart::forward30Button;
    QTest::newRow("chart: Home on the plot is Today")
        << ids::chart::panel << ids::chart::plot << int(Qt::Key_Home) << ids::chart::todayButton;
    QTest::newRow("chart: Enter on >") << ids::chart::panel << ids::chart::animateForwardButton
                                       << int(Qt::Key_Return) << ids::chart::animateForwardButton;
    QTest::newRow("chart: Enter on Choose Date")
        << ids::chart::panel << ids::chart::chooseDateButton << int(Qt::Key_Return)
        << ids::chart::chooseDateButton;
    QTest::newRow("chart: Escape is OK")
        << ids::chart::panel << ids::chart::plot << int(Qt::Key_Escape) << ids::chart::okButton;
    QTest::newRow("date chooser: Enter in a field is OK for that Date")
        << ids::dateChooser::panel << ids::dateChooser::dayEdit << int(Qt::Key_Return)
        << ids::dateChooser::okButton;
    QTest::newRow("statistics: Escape from a grid is OK")
        << ids::statistics::panel << ids::statistics::emotionalIntellectualDays
        << int(Qt::Key_Escape) << ids::statistics::okButton;
    QTest::newRow("statistics: Space on Graphic")
        << ids::statistics::panel << ids::statistics::chartButton << int(Qt::Key_Space)
        << ids::statistics::chartButton;
    QTest::newRow("setup: Enter in the day field is OK")
        << ids::setup::panel << ids::setup::person1Day << int(Qt::Key_Return)
        << ids::setup::okButton;
    QTest::newRow("setup: Escape is Cancel") << ids::setup::panel << ids::setup::person1Name
                                             << int(Qt::Key_Escape) << ids::setup::cancelButton;
    QTest::newRow("setup: Enter on Cancel") << ids::setup::panel << ids::setup::cancelButton
                                            << int(Qt::Key_Return) << ids::setup::cancelButton;
    QTest::newRow("configuration: Enter on the switch is OK")
        << ids::config::panel << ids::config::oneIconBox << int(Qt::Key_Return)
        << ids::config::okButton;
    QTest::newRow("configuration: Enter on the start-at-login switch is OK")
        << ids::config::panel << ids::config::startAtLoginBox << int(Qt::Key_Return)
        << ids::config::okButton;
    QTest::newRow("configuration: Escape is Cancel")
        << ids::config::panel << "" << int(Qt::Key_Escape) << ids::config::cancelButton;
    QTest::newRow("about: Escape is OK") << ids::about::panel << ids::about::projectLink
                                         << int(Qt::Key_Escape) << ids::about::okButton;
}

void KeyboardTest::keysRunWhatTheMouseRuns() {
    QFETCH(QString, panel);
    QFETCH(QString, focus);
    QFETCH(int, key);
    QFETCH(QString, button);
    // The day moves away from today first, so that Today has something to do.
    auto scenario = [&](bool byKeyboard, QString* settingsAfter) -> QString {
        WindowFixture fx(kSettings, kNow);
        fx.settle();
        MainWindow& w = *fx.window;
        w.state().chartDay = kNow - 45;
        openPanel(w, panel);
        if (!QTest::qWaitFor([&] { return focusName() == panel; }))
            return QStringLiteral("failed: the panel did not take the focus, %1 did")
                .arg(focusName());
        if (byKeyboard) {
            if (!focus.isEmpty() && !tabTo(focus))
                return QStringLiteral("failed: never reached ") + focus;
            ::key(key);
        } else {
            press(panelNamed(w, panel), button);
        }
        w.processEvents();
        const QString after = outcome(w);
        *settingsAfter = fx.readSettings();
        control<Timer>(w, ids::tray::iconAnimationTimer)->setEnabled(false);
        return after;
    };
    QString mouseSettings, keySettings;
    const QString byMouse = scenario(false, &mouseSettings);
    const QString byKey = scenario(true, &keySettings);
    QVERIFY2(!byMouse.startsWith(QLatin1String("failed")), qPrintable(byMouse));
    QVERIFY2(!byKey.startsWith(QLatin1String("failed")), qPrintable(byKey));
    QCOMPARE(byKey, byMouse);
    QCOMPARE(keySettings, mouseSettings);
}

// Opened by the keyboard, the setup puts the focus in the name; typed over, Enter saves it.
void KeyboardTest::keyboardOpensTheSetupOnItsFirstField() {
    WindowFixture fx(kSettings, kNow);
    fx.settle();
    MainWindow& w = *fx.window;
    openPanel(w, QString::fromLatin1(ids::today::panel));
    QVERIFY(tabTo(QString::fromLatin1(ids::today::setupButton)));
    key(Qt::Key_Return);
    fadeToEnd(w); // out, then the setup fades in
    fadeToEnd(w);
    QVERIFY(!control<QWidget>(panelNamed(w, ids::setup::panel), ids::setup::panel)->isHidden());
    QTRY_COMPARE(focusName(), QString::fromLatin1(ids::setup::person1Name));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("Zoe"));
    key(Qt::Key_Tab);
    QCOMPARE(focusName(), QString::fromLatin1(ids::setup::person1Year));
    // A field reached by Tab has its text selected: typing replaces it.
    QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("1992"));
    key(Qt::Key_Tab);
    QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("03"));
    key(Qt::Key_Tab);
    QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("17"));
    key(Qt::Key_Return);
    QCOMPARE(fx.readSettings(), QStringLiteral("Zoe;1992;03;17;Bob\"1975;06;02;0;0;1\n"));
    QVERIFY(answerer->texts.isEmpty());
}

// Opened by the keyboard, the chooser's calendar has the focus; the arrows move its day and Enter
// takes that day, not what the fields held.
void KeyboardTest::calendarDayChosenByArrowsAndEnter() {
    WindowFixture fx(kSettings, kNow);
    fx.settle();
    MainWindow& w = *fx.window;
    openPanel(w, QString::fromLatin1(ids::chart::panel));
    QVERIFY(tabTo(QString::fromLatin1(ids::chart::chooseDateButton)));
    key(Qt::Key_Return);
    QTRY_COMPARE(focusName(), QStringLiteral("qt_calendar_calendarview"));
    auto* calendar = control<QCalendarWidget>(panelNamed(w, ids::dateChooser::panel),
                                              ids::dateChooser::calendar);
    const QDate start = calendar->selectedDate();
    key(Qt::Key_Down); // a week on
    key(Qt::Key_Right);
    QCOMPARE(calendar->selectedDate(), start.addDays(8));
    key(Qt::Key_Return);
    QVERIFY(control<QWidget>(panelNamed(w, ids::dateChooser::panel), ids::dateChooser::panel)
                ->isHidden());
    const QDate chosen = start.addDays(8);
    QCOMPARE(dayNumber(w.state().chartDay),
             dayNumber(fromCivil(chosen.year(), chosen.month(), chosen.day())));
    // The keyboard is back on the chart.
    QCOMPARE(focusName(), QString::fromLatin1(ids::chart::panel));
    // Escape closes the chooser, which has no cancel button: the chart keeps its day.
    const DateTime day = w.state().chartDay;
    QVERIFY(tabTo(QString::fromLatin1(ids::chart::chooseDateButton)));
    key(Qt::Key_Return);
    QTRY_COMPARE(focusName(), QStringLiteral("qt_calendar_calendarview"));
    key(Qt::Key_Down);
    key(Qt::Key_Escape);
    QVERIFY(control<QWidget>(panelNamed(w, ids::dateChooser::panel), ids::dateChooser::panel)
                ->isHidden());
    QCOMPARE(w.state().chartDay, day);
    QCOMPARE(focusName(), QString::fromLatin1(ids::chart::panel));
    QVERIFY(!control<QWidget>(panelNamed(w, ids::chart::panel), ids::chart::panel)->isHidden());
}

void KeyboardTest::focusFrameShowsForTheKeyboardOnly() {
    WindowFixture fx(kSettings, kNow);
    fx.settle();
    MainWindow& w = *fx.window;
    openPanel(w, QString::fromLatin1(ids::today::panel));
    QTRY_COMPARE(focusName(), QString::fromLatin1(ids::today::panel));
    w.processEvents();
    const QImage byMouse = w.grab().toImage();
    QWidget* ring = w.focusFrame().ring();
    QVERIFY(!ring->isVisible());

    key(Qt::Key_Tab);
    QTRY_VERIFY(ring->isVisible());
    auto* graphic = control<QWidget>(panelNamed(w, ids::today::panel), ids::today::chartButton);
    QCOMPARE(w.focusFrame().framed(), graphic);
    const QRect button(graphic->mapTo(&w, QPoint(0, 0)), graphic->size());
    QCOMPARE(QRect(ring->mapTo(&w, QPoint(0, 0)), ring->size()), button.adjusted(-2, -2, 2, 2));
    const QImage byKeyboard = w.grab().toImage();
    // The frame's two lines are all that changed.
    QCOMPARE(pixelHex(byKeyboard, button.left() - 2, button.top() + 5), QStringLiteral("#000000"));
    QCOMPARE(pixelHex(byKeyboard, button.left() - 1, button.top() + 5), QStringLiteral("#ffffff"));
    QImage masked = byKeyboard;
    for (int y = button.top() - 2; y <= button.bottom() + 2; ++y)
        for (int x = button.left() - 2; x <= button.right() + 2; ++x)
            masked.setPixel(x, y, byMouse.pixel(x, y));
    QCOMPARE(firstDifference(masked, byMouse), QString());

    // It follows the focus, and the next mouse press takes it away: today's pixels again.
    key(Qt::Key_Tab);
    QTRY_COMPARE(w.focusFrame().framed(),
                 control<QWidget>(panelNamed(w, ids::today::panel), ids::today::statisticsButton));
    QTest::mouseClick(control<QWidget>(panelNamed(w, ids::today::panel), ids::today::background),
                      Qt::LeftButton, {}, QPoint(5, 5));
    QTRY_VERIFY(!ring->isVisible());
    QCOMPARE(firstDifference(w.grab().toImage(), byMouse), QString());
    // A click gives a button no focus.
    QTest::mouseClick(control<QWidget>(panelNamed(w, ids::today::panel), ids::today::chartButton),
                      Qt::LeftButton);
    QCOMPARE(focusName(), QString::fromLatin1(ids::today::statisticsButton));
}

// The macro supplies main() with a QApplication, which the widgets need. The moc include has to
// follow the class because Q_OBJECT is used in a source file and not in a header.
QTEST_MAIN(KeyboardTest)
#include "test_keyboard.moc"
