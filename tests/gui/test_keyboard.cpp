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

const QString kSettings = QStringLiteral("Ann;1980;06;15;Bob\"1975;06;02;0;0;1");
const QString kComparing = QStringLiteral("Ann;1980;06;15;Bob\"1975;06;02;1;0;1");
const DateTime kNow = fromCivil(2013, 3, 5, 14, 0, 0);

QString focusName() {
    QWidget* f = QApplication::focusWidget();
    return f ? f->objectName() : QStringLiteral("(none)");
}

void key(int k, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
    QTest::keyClick(QApplication::focusWidget(), Qt::Key(k), modifiers);
}

// Tab until the control of that name has the focus; false when the chain never reaches it.
bool tabTo(const QString& name) {
    for (int i = 0; i < 40 && focusName() != name; ++i)
        key(Qt::Key_Tab);
    return focusName() == name;
}

// What a press leaves behind, as far as the window's routines go.
QString outcome(MainWindow& w) {
    QStringList shown;
    for (const char* p : {"Panel5", "Panel2", "Panel4", "Panel10", "Panel12", "Panel14", "Panel8"})
        if (!control<QWidget>(w, QString::fromLatin1(p))->isHidden()) shown << QLatin1String(p);
    return QStringLiteral("fade %1 timer %2 next %3 setup %4 day %5 animation %6 shown %7 "
                          "tray animating %8")
        .arg(w.fade().direction() == FadeDirection::In ? "in" : "out")
        .arg(control<Timer>(w, "alpha")->enabled())
        .arg(int(w.shell().nextPanel()))
        .arg(w.shell().setupRequested())
        .arg(w.state().chartDay, 0, 'f', 3)
        .arg(int(w.panels().chart().animation()))
        .arg(shown.join(','))
        .arg(w.tray().animating());
}

} // namespace

class KeyboardTest : public QObject {
    Q_OBJECT
    std::unique_ptr<MessageBoxAnswerer> answerer;
private slots:
    void init() { answerer = std::make_unique<MessageBoxAnswerer>(); }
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
        << kSettings << "Panel5" << QStringList{"lbutton9", "lbutton14", "lbutton10", "lbutton8"};
    QTest::newRow("chart: the plot, then the buttons from left to right")
        << kSettings << "Panel2"
        << QStringList{"PB1",      "lbutton22", "lbutton21", "lbutton6",  "lbutton7",
                       "lbutton3", "lbutton5",  "lbutton15", "lbutton11", "lbutton2"};
    // The chooser is no dialog: the chart's buttons around it stay within reach, as for the mouse.
    QTest::newRow("date chooser: the calendar above the fields, then the chart")
        << kSettings << "Panel4"
        << QStringList{"qt_calendar_calendarview",
                       "maskEdit7",
                       "maskEdit8",
                       "maskEdit9",
                       "lbutton4",
                       "PB1",
                       "lbutton22",
                       "lbutton21",
                       "lbutton6",
                       "lbutton7",
                       "lbutton3",
                       "lbutton5",
                       "lbutton15",
                       "lbutton11",
                       "lbutton2"};
    QTest::newRow("statistics: the grids row by row, the options, the buttons")
        << kSettings << "Panel10"
        << QStringList{"StringGrid1",  "StringGrid2",  "StringGrid3",  "StringGrid4",
                       "StringGrid5",  "StringGrid8",  "StringGrid10", "StringGrid6",
                       "StringGrid9",  "StringGrid7",  "StringGrid11", "StringGrid14",
                       "StringGrid13", "StringGrid15", "StringGrid16", "CheckBox4",
                       "CheckBox2",    "lbutton16",    "lbutton17",    "lbutton13"};
    QTest::newRow("statistics comparing: the person's choice joins")
        << kComparing << "Panel10"
        << QStringList{"StringGrid1",  "StringGrid2",  "StringGrid3",  "StringGrid4",
                       "StringGrid5",  "StringGrid8",  "StringGrid10", "StringGrid6",
                       "StringGrid9",  "StringGrid7",  "StringGrid11", "StringGrid14",
                       "StringGrid13", "StringGrid15", "StringGrid16", "CheckBox4",
                       "CheckBox2",    "RadioButton1", "lbutton16",    "lbutton17",
                       "lbutton13"};
    QTest::newRow("setup: person 2's fields are skipped while not comparing")
        << kSettings << "Panel12" << QStringList{"Edit1",     "maskEdit3", "maskEdit2", "maskEdit1",
                                                 "CheckBox1", "lbutton1",  "lbutton18"};
    QTest::newRow("setup comparing")
        << kComparing << "Panel12"
        << QStringList{"Edit1",     "maskEdit3", "maskEdit2", "maskEdit1", "CheckBox1", "Edit2",
                       "maskEdit4", "maskEdit5", "maskEdit6", "lbutton1",  "lbutton18"};
    QTest::newRow("configuration")
        << kSettings << "Panel14" << QStringList{"CheckBox3", "lbutton19", "lbutton20"};
    QTest::newRow("about: the link, the donation, OK")
        << kSettings << "Panel8" << QStringList{"OvcURL1", "Label23", "lbutton12"};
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
    control<Timer>(w, "Timer2")->setEnabled(false);
}

void KeyboardTest::keysRunWhatTheMouseRuns_data() {
    QTest::addColumn<QString>("panel");
    QTest::addColumn<QString>("focus"); // where Tab takes the focus first; empty: the panel
    QTest::addColumn<int>("key");
    QTest::addColumn<QString>("button"); // the button the mouse presses for the same

    QTest::newRow("Enter on Graphic of today's power")
        << "Panel5"
        << "lbutton9" << int(Qt::Key_Return) << "lbutton9";
    QTest::newRow("Space on Stat") << "Panel5"
                                   << "lbutton14" << int(Qt::Key_Space) << "lbutton14";
    QTest::newRow("Enter on Setup") << "Panel5"
                                    << "lbutton10" << int(Qt::Key_Enter) << "lbutton10";
    QTest::newRow("Escape on today's power is its OK") << "Panel5"
                                                       << "" << int(Qt::Key_Escape) << "lbutton8";
    QTest::newRow("Escape from a button of today's power")
        << "Panel5"
        << "lbutton14" << int(Qt::Key_Escape) << "lbutton8";
    QTest::newRow("chart: Page Up is - 30") << "Panel2"
                                            << "" << int(Qt::Key_PageUp) << "lbutton6";
    QTest::newRow("chart: Page Down on a button is + 30")
        << "Panel2"
        << "lbutton3" << int(Qt::Key_PageDown) << "lbutton7";
    QTest::newRow("chart: Home on the plot is Today") << "Panel2"
                                                      << "PB1" << int(Qt::Key_Home) << "lbutton5";
    QTest::newRow("chart: Enter on >") << "Panel2"
                                       << "lbutton21" << int(Qt::Key_Return) << "lbutton21";
    QTest::newRow("chart: Enter on Choose Date") << "Panel2"
                                                 << "lbutton3" << int(Qt::Key_Return) << "lbutton3";
    QTest::newRow("chart: Escape is OK") << "Panel2"
                                         << "PB1" << int(Qt::Key_Escape) << "lbutton2";
    QTest::newRow("date chooser: Enter in a field is OK for that Date")
        << "Panel4"
        << "maskEdit9" << int(Qt::Key_Return) << "lbutton4";
    QTest::newRow("statistics: Escape from a grid is OK")
        << "Panel10"
        << "StringGrid5" << int(Qt::Key_Escape) << "lbutton13";
    QTest::newRow("statistics: Space on Graphic")
        << "Panel10"
        << "lbutton16" << int(Qt::Key_Space) << "lbutton16";
    QTest::newRow("setup: Enter in the day field is OK")
        << "Panel12"
        << "maskEdit1" << int(Qt::Key_Return) << "lbutton1";
    QTest::newRow("setup: Escape is Cancel") << "Panel12"
                                             << "Edit1" << int(Qt::Key_Escape) << "lbutton18";
    QTest::newRow("setup: Enter on Cancel") << "Panel12"
                                            << "lbutton18" << int(Qt::Key_Return) << "lbutton18";
    QTest::newRow("configuration: Enter on the switch is OK")
        << "Panel14"
        << "CheckBox3" << int(Qt::Key_Return) << "lbutton19";
    QTest::newRow("configuration: Escape is Cancel") << "Panel14"
                                                     << "" << int(Qt::Key_Escape) << "lbutton20";
    QTest::newRow("about: Escape is OK") << "Panel8"
                                         << "OvcURL1" << int(Qt::Key_Escape) << "lbutton12";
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
            press(w, button);
        }
        w.processEvents();
        const QString after = outcome(w);
        *settingsAfter = fx.readSettings();
        control<Timer>(w, "Timer2")->setEnabled(false);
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
    openPanel(w, QStringLiteral("Panel5"));
    QVERIFY(tabTo(QStringLiteral("lbutton10")));
    key(Qt::Key_Return);
    fadeToEnd(w); // out, then the setup fades in
    fadeToEnd(w);
    QVERIFY(!control<QWidget>(w, "Panel12")->isHidden());
    QTRY_COMPARE(focusName(), QStringLiteral("Edit1"));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("Zoe"));
    key(Qt::Key_Tab);
    QCOMPARE(focusName(), QStringLiteral("maskEdit3"));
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
    openPanel(w, QStringLiteral("Panel2"));
    QVERIFY(tabTo(QStringLiteral("lbutton3")));
    key(Qt::Key_Return);
    QTRY_COMPARE(focusName(), QStringLiteral("qt_calendar_calendarview"));
    auto* calendar = control<QCalendarWidget>(w, "Calendar1");
    const QDate start = calendar->selectedDate();
    key(Qt::Key_Down); // a week on
    key(Qt::Key_Right);
    QCOMPARE(calendar->selectedDate(), start.addDays(8));
    key(Qt::Key_Return);
    QVERIFY(control<QWidget>(w, "Panel4")->isHidden());
    const QDate chosen = start.addDays(8);
    QCOMPARE(dayNumber(w.state().chartDay),
             dayNumber(fromCivil(chosen.year(), chosen.month(), chosen.day())));
    // The keyboard is back on the chart.
    QCOMPARE(focusName(), QStringLiteral("Panel2"));
    // Escape closes the chooser, which has no cancel button: the chart keeps its day.
    const DateTime day = w.state().chartDay;
    QVERIFY(tabTo(QStringLiteral("lbutton3")));
    key(Qt::Key_Return);
    QTRY_COMPARE(focusName(), QStringLiteral("qt_calendar_calendarview"));
    key(Qt::Key_Down);
    key(Qt::Key_Escape);
    QVERIFY(control<QWidget>(w, "Panel4")->isHidden());
    QCOMPARE(w.state().chartDay, day);
    QCOMPARE(focusName(), QStringLiteral("Panel2"));
    QVERIFY(!control<QWidget>(w, "Panel2")->isHidden());
}

void KeyboardTest::focusFrameShowsForTheKeyboardOnly() {
    WindowFixture fx(kSettings, kNow);
    fx.settle();
    MainWindow& w = *fx.window;
    openPanel(w, QStringLiteral("Panel5"));
    QTRY_COMPARE(focusName(), QStringLiteral("Panel5"));
    w.processEvents();
    const QImage byMouse = w.grab().toImage();
    QWidget* ring = w.focusFrame().ring();
    QVERIFY(!ring->isVisible());

    key(Qt::Key_Tab);
    QTRY_VERIFY(ring->isVisible());
    auto* graphic = control<QWidget>(w, "lbutton9");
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
    QTRY_COMPARE(w.focusFrame().framed(), control<QWidget>(w, "lbutton14"));
    QTest::mouseClick(control<QWidget>(w, "PaintBoxabout"), Qt::LeftButton, {}, QPoint(5, 5));
    QTRY_VERIFY(!ring->isVisible());
    QCOMPARE(firstDifference(w.grab().toImage(), byMouse), QString());
    // A click gives a button no focus.
    QTest::mouseClick(control<QWidget>(w, "lbutton9"), Qt::LeftButton);
    QCOMPARE(focusName(), QStringLiteral("lbutton14"));
}

QTEST_MAIN(KeyboardTest)
#include "test_keyboard.moc"
