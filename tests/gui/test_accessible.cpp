// SPDX-License-Identifier: GPL-3.0-or-later
// What a screen reader gets from each panel: the role, name, description and actions of every
// control a user can reach, the values by name, the chart's description, the statistics lists
// and the warning box.
#include <QAccessible>
#include <QApplication>
#include <QMessageBox>
#include <QtTest>

#include "guitest.h"
#include "model/clock.h"
#include "tray/tray_presence.h"

using namespace ondulis;
using namespace ondulis::test;

namespace {

// The two lines differ in one digit, the first of the last three: 1 turns the comparison with Bob
// on. Bob's name is followed by a quotation mark, not a semicolon, and must stay so.
const QString kSettings = QStringLiteral("Ann;1980;06;15;Bob\"1975;06;02;0;0;1");
const QString kComparing = QStringLiteral("Ann;1980;06;15;Bob\"1975;06;02;1;0;1");
// The percentages and dates expected below are worked out for this day and these birth dates;
// changing one of them changes the expected texts.
const DateTime kNow = fromCivil(2013, 3, 5, 14, 0, 0);

// The returned interface belongs to Qt's accessibility cache, so callers must not delete it. It is
// null when Qt has none for the object.
QAccessibleInterface* accessible(QObject* object) {
    return QAccessible::queryAccessibleInterface(object);
}

// The message a widget said last (announce()): its last child that has no widget of its own.
QPair<QString, int> lastMessage(QWidget* owner) {
    QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(owner);
    const int count = iface ? iface->childCount() : 0;
    QAccessibleInterface* last = count > 0 ? iface->child(count - 1) : nullptr;
    if (!last || last->object()) return {};
    return {last->text(QAccessible::Name), int(last->role())};
}

// A control without an action interface yields an empty list, so a search for the press action
// simply finds nothing.
QStringList actionsOf(QAccessibleInterface* iface) {
    QAccessibleActionInterface* actions = iface->actionInterface();
    return actions ? actions->actionNames() : QStringList();
}

} // namespace

class AccessibleTest : public QObject {
    Q_OBJECT
    std::unique_ptr<MessageBoxAnswerer> answerer;
private slots:
    void init() { answerer = std::make_unique<MessageBoxAnswerer>(); }
    void cleanup() { answerer.reset(); }
    void tree_data();
    void tree();
    void everyControlInTheTabChainIsReadable_data();
    void everyControlInTheTabChainIsReadable();
    void pressActionRunsTheButtonsRoutine();
    void chartDescriptionFollowsTheDay();
    void statisticsListsReadTheirDays();
    void warningIsReadAsAnAlert();
    void noTrayWindowReadsTheHintsAndOffersItsMenu();
    void windowIsTheFramePanelsAreGroupings_data();
    void windowIsTheFramePanelsAreGroupings();
    void hiddenFieldIsNoPasswordField();
    void announcementsTakeTheReadersFocus();
};

void AccessibleTest::tree_data() {
    QTest::addColumn<QString>("settings");
    QTest::addColumn<QString>("panel");
    QTest::addColumn<QString>("control");
    QTest::addColumn<int>("role");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("description");
    QTest::addColumn<bool>("press");
    const int button = QAccessible::Button, text = QAccessible::StaticText,
              edit = QAccessible::EditableText, check = QAccessible::CheckBox;

    QTest::newRow("today: Graphic")
        << kSettings << ids::today::panel << ids::today::chartButton << button << "Graphic"
        << "Show the graphic level of powers..." << true;
    QTest::newRow("today: Stat") << kSettings << ids::today::panel << ids::today::statisticsButton
                                 << button << "Stat"
                                 << "Show statistics" << true;
    QTest::newRow("today: OK") << kSettings << ids::today::panel << ids::today::okButton << button
                               << "OK"
                               << "Close the window..." << true;
    QTest::newRow("today: emotional value")
        << kSettings << ids::today::panel << ids::today::person1Emotional << text
        << "Emotional: 5 %"
        << "" << false;
    QTest::newRow("today: intellectual value")
        << kSettings << ids::today::panel << ids::today::person1Intellectual << text
        << "Intellectual: 91 %"
        << "" << false;
    QTest::newRow("today: physical value")
        << kSettings << ids::today::panel << ids::today::person1Physical << text << "Physical: 18 %"
        << "" << false;
    QTest::newRow("today: intuitive value")
        << kSettings << ids::today::panel << ids::today::person1Intuitive << text
        << "Intuitive: 50 %"
        << "" << false;
    QTest::newRow("today comparing: person 1's value names the person")
        << kComparing << ids::today::panel << ids::today::person1Emotional << text
        << "Emotional, Ann: 5 %"
        << "" << false;
    QTest::newRow("today comparing: person 2's value")
        << kComparing << ids::today::panel << ids::today::person2Emotional << text
        << "Emotional, Bob: 39 %"
        << "" << false;
    QTest::newRow("today comparing: person 2's intuitive value")
        << kComparing << ids::today::panel << ids::today::person2Intuitive << text
        << "Intuitive, Bob: 26 %"
        << "" << false;
    QTest::newRow("chart: the plot")
        << kSettings << ids::chart::panel << ids::chart::plot << int(QAccessible::Chart)
        << "Biorhythm from 18/02/2013 to 20/03/2013 of Ann"
        << "Powers on 05/03/2013. Ann: emotional 5 %, intellectual 91 %, physical 18 %, "
           "intuitive 50 %."
        << false;
    QTest::newRow("chart comparing: both persons' powers")
        << kComparing << ids::chart::panel << ids::chart::plot << int(QAccessible::Chart)
        << "Biorhythm from 18/02/2013 to 20/03/2013 of Ann and Bob"
        << "Powers on 05/03/2013. Ann: emotional 5 %, intellectual 91 %, physical 18 %, "
           "intuitive 50 %. Bob: emotional 39 %, intellectual 23 %, physical 18 %, intuitive "
           "26 %."
        << false;
    QTest::newRow("chart: - 30") << kSettings << ids::chart::panel << ids::chart::back30Button
                                 << button << "- 30"
                                 << "30 days before..." << true;
    QTest::newRow("chart: >") << kSettings << ids::chart::panel << ids::chart::animateForwardButton
                              << button << ">"
                              << "Animate >" << true;
    QTest::newRow("chart: Choose Date")
        << kSettings << ids::chart::panel << ids::chart::chooseDateButton << button << "Choose Date"
        << "Choose a date..." << true;
    QTest::newRow("date chooser: year")
        << kSettings << ids::dateChooser::panel << ids::dateChooser::yearEdit << edit
        << "Year of the reference date"
        << "" << false;
    QTest::newRow("date chooser: OK for that Date")
        << kSettings << ids::dateChooser::panel << ids::dateChooser::okButton << button
        << "OK for that Date"
        << "Choose that date..." << true;
    QTest::newRow("statistics: the first list")
        << kSettings << ids::statistics::panel << ids::statistics::emotionalDays
        << int(QAccessible::List) << "Emotion"
        << "Dbl Click to show the graphic" << false;
    QTest::newRow("statistics: the last list")
        << kSettings << ids::statistics::panel << ids::statistics::allCyclesDays
        << int(QAccessible::List) << "All together"
        << "Dbl Click to show the graphic" << false;
    QTest::newRow("statistics: worst days option")
        << kSettings << ids::statistics::panel << ids::statistics::worstDaysBox << check
        << "Show the worst days"
        << "Switch for bad or good days" << false;
    QTest::newRow("statistics: the progress banner is a status line")
        << kSettings << ids::statistics::panel << ids::statistics::progressCaption
        << int(QAccessible::StatusBar) << "Calculating Top Intuitive..."
        << "" << false;
    QTest::newRow("statistics: OK")
        << kSettings << ids::statistics::panel << ids::statistics::okButton << button << "OK"
        << "Close the panel..." << true;
    QTest::newRow("setup: person 1's name")
        << kSettings << ids::setup::panel << ids::setup::person1Name << edit << "Name, person 1"
        << "" << false;
    QTest::newRow("setup: person 1's year")
        << kSettings << ids::setup::panel << ids::setup::person1Year << edit
        << "Year of birth, person 1"
        << "" << false;
    QTest::newRow("setup: person 1's day")
        << kSettings << ids::setup::panel << ids::setup::person1Day << edit
        << "Day of birth, person 1"
        << "" << false;
    QTest::newRow("setup: person 2's month")
        << kComparing << ids::setup::panel << ids::setup::person2Month << edit
        << "Month of birth, person 2"
        << "" << false;
    QTest::newRow("setup: the comparison switch")
        << kSettings << ids::setup::panel << ids::setup::compareBox << check << "Compare with :"
        << "" << false;
    QTest::newRow("setup: Cancel, which has no hint")
        << kSettings << ids::setup::panel << ids::setup::cancelButton << button << "Cancel"
        << "" << true;
    QTest::newRow("configuration: the one-icon switch")
        << kSettings << ids::config::panel << ids::config::oneIconBox << check
        << "Only one icon in traybar"
        << "" << false;
    QTest::newRow("configuration: the start-at-login switch")
        << kSettings << ids::config::panel << ids::config::startAtLoginBox << check
        << "Start at login"
        << "" << false;
    QTest::newRow("configuration: OK")
        << kSettings << ids::config::panel << ids::config::okButton << button << "OK"
        << "" << true;
    QTest::newRow("about: the project link")
        << kSettings << ids::about::panel << ids::about::projectLink << int(QAccessible::Link)
        << "(its text: the address)"
        << "Click to download update" << true;
    QTest::newRow("about: the donation")
        << kSettings << ids::about::panel << ids::about::donationCaption << button
        << "That is the best thing to do >"
        << "Good idea to help us with some money.." << true;
}

void AccessibleTest::tree() {
    QFETCH(QString, settings);
    QFETCH(QString, panel);
    QFETCH(QString, control);
    QFETCH(int, role);
    QFETCH(QString, name);
    QFETCH(QString, description);
    QFETCH(bool, press);
    WindowFixture fx(settings, kNow);
    fx.settle();
    MainWindow& w = *fx.window;
    openPanel(w, panel);
    QAccessibleInterface* iface =
        accessible(ondulis::test::control<QWidget>(panelNamed(w, panel), control));
    QVERIFY(iface);
    QCOMPARE(int(iface->role()), role);
    if (name.startsWith(QLatin1String("(its text")))
        name = ondulis::test::control<QLabel>(panelNamed(w, panel), control)->text();
    QCOMPARE(iface->text(QAccessible::Name), name);
    QCOMPARE(iface->text(QAccessible::Description), description);
    QCOMPARE(actionsOf(iface).contains(QAccessibleActionInterface::pressAction()), press);
    // The progress banner is hidden once the run is over.
    QCOMPARE(bool(iface->state().invisible),
             control == QLatin1String(ids::statistics::progressCaption));
    ondulis::test::control<Timer>(w, ids::tray::iconAnimationTimer)->setEnabled(false);
}

void AccessibleTest::everyControlInTheTabChainIsReadable_data() {
    QTest::addColumn<QString>("settings");
    QTest::addColumn<QString>("panel");
    for (const char* p :
         {ids::today::panel, ids::chart::panel, ids::dateChooser::panel, ids::statistics::panel,
          ids::setup::panel, ids::config::panel, ids::about::panel})
        QTest::newRow(p) << kComparing << p;
}

// Whatever Tab reaches has a role a screen reader presents and a name; a drawn button can be
// pressed through its action.
void AccessibleTest::everyControlInTheTabChainIsReadable() {
    QFETCH(QString, settings);
    QFETCH(QString, panel);
    WindowFixture fx(settings, kNow);
    fx.settle();
    MainWindow& w = *fx.window;
    openPanel(w, panel);
    QTRY_VERIFY(QApplication::focusWidget());
    QWidget* first = nullptr;
    int reached = 0;
    for (int i = 0; i < 60; ++i) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QWidget* f = QApplication::focusWidget();
        if (f == first) break;
        if (!first) first = f;
        ++reached;
        QAccessibleInterface* iface = accessible(f);
        const QString who = f->objectName();
        QVERIFY2(iface, qPrintable(who));
        QVERIFY2(!iface->text(QAccessible::Name).trimmed().isEmpty(), qPrintable(who));
        QVERIFY2(iface->role() != QAccessible::Client && iface->role() != QAccessible::NoRole &&
                     iface->role() != QAccessible::StaticText,
                 qPrintable(who));
        QVERIFY2(iface->state().focused, qPrintable(who));
        if (auto* label = qobject_cast<Label*>(f))
            QVERIFY2(label->pressable() &&
                         actionsOf(iface).contains(QAccessibleActionInterface::pressAction()),
                     qPrintable(who));
    }
    QVERIFY(reached >= 3);
    control<Timer>(w, ids::tray::iconAnimationTimer)->setEnabled(false);
}

void AccessibleTest::pressActionRunsTheButtonsRoutine() {
    WindowFixture fx(kSettings, kNow);
    fx.settle();
    MainWindow& w = *fx.window;
    openPanel(w, QString::fromLatin1(ids::today::panel));
    QAccessibleInterface* stat = accessible(
        control<QWidget>(panelNamed(w, ids::today::panel), ids::today::statisticsButton));
    stat->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    // Run after the screen reader's call has returned.
    QCOMPARE(w.shell().nextPanel(), PanelId::None);
    QTRY_COMPARE(w.shell().nextPanel(), PanelId::Statistics);
    QCOMPARE(w.fade().direction(), FadeDirection::Out);
}

void AccessibleTest::chartDescriptionFollowsTheDay() {
    WindowFixture fx(kSettings, kNow);
    fx.settle();
    MainWindow& w = *fx.window;
    openPanel(w, QString::fromLatin1(ids::chart::panel));
    QAccessibleInterface* plot =
        accessible(control<QWidget>(panelNamed(w, ids::chart::panel), ids::chart::plot));
    QVERIFY(
        plot->text(QAccessible::Description).startsWith(QStringLiteral("Powers on 05/03/2013.")));
    QTest::keyClick(control<QWidget>(panelNamed(w, ids::chart::panel), ids::chart::panel),
                    Qt::Key_PageDown);
    QCOMPARE(plot->text(QAccessible::Name),
             QStringLiteral("Biorhythm from 20/03/2013 to 19/04/2013 of Ann"));
    QVERIFY(
        plot->text(QAccessible::Description).startsWith(QStringLiteral("Powers on 04/04/2013.")));
    // While the animation runs the description stays; the stop reads the day it stopped on.
    press(panelNamed(w, ids::chart::panel), ids::chart::animateForwardButton);
    const QString before = plot->text(QAccessible::Description);
    for (int i = 0; i < 3; ++i)
        fire(panelNamed(w, ids::chart::panel), ids::chart::animationTimer);
    QCOMPARE(plot->text(QAccessible::Description), before);
    press(panelNamed(w, ids::chart::panel), ids::chart::stopAnimationButton);
    fire(panelNamed(w, ids::chart::panel), ids::chart::animationTimer);
    QVERIFY2(
        plot->text(QAccessible::Description).startsWith(QStringLiteral("Powers on 07/04/2013.")),
        qPrintable(plot->text(QAccessible::Description)));
}

void AccessibleTest::statisticsListsReadTheirDays() {
    WindowFixture fx(kSettings, kNow);
    fx.settle();
    MainWindow& w = *fx.window;
    openPanel(w, QString::fromLatin1(ids::statistics::panel));
    auto* emotional =
        control<StringGrid>(panelNamed(w, ids::statistics::panel), ids::statistics::emotionalDays);
    auto* all =
        control<StringGrid>(panelNamed(w, ids::statistics::panel), ids::statistics::allCyclesDays);
    QAccessibleInterface* list = accessible(emotional);
    QVERIFY(emotional->rowCount() > 2);
    QCOMPARE(list->childCount(), emotional->rowCount() - 1);
    QAccessibleInterface* first = list->child(0);
    QCOMPARE(int(first->role()), int(QAccessible::ListItem));
    QCOMPARE(first->text(QAccessible::Name),
             emotional->cell(1) + QStringLiteral(", emotional, best"));
    QCOMPARE(first->parent(), list);
    QCOMPARE(list->indexOfChild(first), 0);
    QAccessibleInterface* together = accessible(all)->child(0);
    QCOMPARE(together->text(QAccessible::Name),
             all->cell(1) + QStringLiteral(", all together, best"));
    // The current row is the selected item; moving it by key moves the focus among the items.
    QAccessibleInterface* last = list->child(emotional->row() - 1);
    QVERIFY(last->state().selected);
    emotional->setFocus();
    QTest::keyClick(emotional, Qt::Key_Home);
    QVERIFY(first->state().selected);
    QVERIFY(first->state().focused);
    QCOMPARE(list->focusChild(), first);
    // The worst days read as such.
    control<QCheckBox>(panelNamed(w, ids::statistics::panel), ids::statistics::worstDaysBox)
        ->click();
    QCOMPARE(accessible(emotional)->child(0)->text(QAccessible::Name),
             emotional->cell(1) + QStringLiteral(", emotional, worst"));
}

// The setup's warning is a message box a screen reader presents as an alert, with its text.
void AccessibleTest::warningIsReadAsAnAlert() {
    answerer.reset();
    WindowFixture fx(kSettings, kNow);
    fx.settle();
    MainWindow& w = *fx.window;
    openPanel(w, QString::fromLatin1(ids::setup::panel));
    control<QLineEdit>(panelNamed(w, ids::setup::panel), ids::setup::person1Month)
        ->setText(QStringLiteral("13"));
    int role = -1;
    QString text;
    QTimer::singleShot(50, [&] {
        for (QWidget* top : QApplication::topLevelWidgets())
            if (auto* box = qobject_cast<QMessageBox*>(top); box && box->isVisible()) {
                if (QAccessibleInterface* iface = accessible(box)) {
                    role = iface->role();
                    text = iface->text(QAccessible::Description) + iface->text(QAccessible::Name) +
                           iface->text(QAccessible::Value);
                }
                box->buttons().value(0)->click();
            }
    });
    press(panelNamed(w, ids::setup::panel), ids::setup::okButton);
    QCOMPARE(role, int(QAccessible::AlertMessage));
    QVERIFY2(text.contains(QStringLiteral("Year / Month / Day")), qPrintable(text));
    control<Timer>(w, ids::tray::iconAnimationTimer)->setEnabled(false);
}

// Without a tray the plain window stands for the icons: its hints carry the four powers, and
// its Menu button is reached by Tab.
void AccessibleTest::noTrayWindowReadsTheHintsAndOffersItsMenu() {
    TrayPresence::setTrayCheckForTests([] { return false; });
    WindowFixture fx(kSettings, kNow);
    fx.settle();
    NoTrayWindow* window = fx.window->tray().presence().noTrayWindow();
    QVERIFY(window && window->isVisible());
    QStringList read;
    for (int i = 1; i <= 4; ++i)
        read << accessible(control<QLabel>(*window, ids::tray::noTrayHints[i - 1]))
                    ->text(QAccessible::Name);
    const QString all = read.join(QLatin1Char(' '));
    for (const char* power : {" 5", " 91", " 18", " 50"})
        QVERIFY2(all.contains(QLatin1String(power)), qPrintable(all));
    QVERIFY(accessible(control<QLabel>(*window, ids::tray::noTrayNote))
                ->text(QAccessible::Name)
                .startsWith(QStringLiteral("No system tray was found.")));
    auto* menu = control<QWidget>(*window, ids::tray::noTrayMenuButton);
    QAccessibleInterface* button = accessible(menu);
    // A push button that opens a menu.
    QCOMPARE(int(button->role()), int(QAccessible::ButtonMenu));
    QCOMPARE(button->text(QAccessible::Name), QStringLiteral("Menu"));
    QVERIFY(menu->focusPolicy() & Qt::TabFocus);
    window->activateWindow();
    QTRY_VERIFY(window->isActiveWindow());
    for (int i = 0; i < 5 && QApplication::focusWidget() != menu; ++i)
        QTest::keyClick(window, Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), menu);
    TrayPresence::setTrayCheckForTests({});
}

QTEST_MAIN(AccessibleTest)
#include "test_accessible.moc"

void AccessibleTest::windowIsTheFramePanelsAreGroupings_data() {
    QTest::addColumn<QString>("panel");
    QTest::addColumn<QString>("title");
    QTest::newRow("today's power") << ids::today::panel << ids::today::heading;
    QTest::newRow("chart") << ids::chart::panel << ids::chart::title;
    QTest::newRow("statistics") << ids::statistics::panel << ids::statistics::title;
    QTest::newRow("setup") << ids::setup::panel << ids::setup::title;
    QTest::newRow("configuration") << ids::config::panel << ids::config::title;
    QTest::newRow("about") << ids::about::panel << ids::about::title;
}

// A screen reader takes the nearest frame for the window and reads nothing from a frame that is
// not the active one: the window is the one frame, each panel a grouping named by its title, and
// a drawn button's box no frame around the button.
void AccessibleTest::windowIsTheFramePanelsAreGroupings() {
    QFETCH(QString, panel);
    QFETCH(QString, title);
    WindowFixture fx(kComparing, kNow);
    fx.settle();
    MainWindow& w = *fx.window;
    openPanel(w, panel);
    QAccessibleInterface* window = accessible(&w);
    QCOMPARE(int(window->role()), int(QAccessible::Window));
    QAccessibleInterface* shown = accessible(&panelNamed(w, panel));
    QCOMPARE(int(shown->role()), int(QAccessible::Grouping));
    QCOMPARE(shown->text(QAccessible::Name),
             control<QLabel>(panelNamed(w, panel), title)->text().simplified());
    // Nothing between a control and the window reads as a frame.
    for (QWidget* child : panelNamed(w, panel).findChildren<QWidget*>()) {
        QAccessibleInterface* iface = accessible(child);
        QVERIFY2(!iface ||
                     (iface->role() != QAccessible::Window && iface->role() != QAccessible::Border),
                 qPrintable(child->objectName()));
    }
    control<Timer>(w, ids::tray::iconAnimationTimer)->setEnabled(false);
}

// The setup's fields show no text while hidden (memory); a screen reader that looks at them
// then must still find text fields with their text, not password fields.
void AccessibleTest::hiddenFieldIsNoPasswordField() {
    WindowFixture fx(kSettings, kNow);
    fx.settle();
    MainWindow& w = *fx.window;
    openPanel(w, QString::fromLatin1(ids::setup::panel));
    press(panelNamed(w, ids::setup::panel), ids::setup::cancelButton);
    fadeToEnd(w);
    QWidget* year = control<QWidget>(panelNamed(w, ids::setup::panel), ids::setup::person1Year);
    QVERIFY(!year->isVisible());
    QAccessibleInterface* iface = accessible(year);
    QCOMPARE(int(iface->role()), int(QAccessible::EditableText));
    QVERIFY(!iface->state().passwordEdit);
    QCOMPARE(iface->text(QAccessible::Name), QStringLiteral("Year of birth, person 1"));
    QCOMPARE(iface->text(QAccessible::Value), QStringLiteral("1980"));
    QVERIFY(iface->textInterface());
    QCOMPARE(iface->textInterface()->text(0, -1), QStringLiteral("1980"));
    control<Timer>(w, ids::tray::iconAnimationTimer)->setEnabled(false);
}

// What a name or description change would not tell a screen reader is said as a message that
// takes its focus: the setup's outcome before the window goes, the chart's new day.
void AccessibleTest::announcementsTakeTheReadersFocus() {
    WindowFixture fx(kSettings, kNow);
    fx.settle();
    MainWindow& w = *fx.window;
    openPanel(w, QString::fromLatin1(ids::chart::panel));
    QTRY_VERIFY(w.isActiveWindow());
    QWidget* plot = control<QWidget>(panelNamed(w, ids::chart::panel), ids::chart::plot);
    QCOMPARE(lastMessage(plot), (QPair<QString, int>()));
    QTest::keyClick(control<QWidget>(panelNamed(w, ids::chart::panel), ids::chart::panel),
                    Qt::Key_PageUp);
    QVERIFY2(lastMessage(plot).first.startsWith(QStringLiteral("Powers on 03/02/2013.")),
             qPrintable(lastMessage(plot).first));
    QCOMPARE(lastMessage(plot).second, int(QAccessible::StaticText));
    // Each day is a message of its own, which a screen reader takes as news.
    QAccessibleInterface* first = accessible(plot)->child(accessible(plot)->childCount() - 1);
    QTest::keyClick(control<QWidget>(panelNamed(w, ids::chart::panel), ids::chart::panel),
                    Qt::Key_Home);
    QVERIFY(lastMessage(plot).first.startsWith(QStringLiteral("Powers on 05/03/2013.")));
    QVERIFY(accessible(plot)->child(accessible(plot)->childCount() - 1) != first);
    QCOMPARE(accessible(plot)->childCount(), 1);

    openPanel(w, QString::fromLatin1(ids::setup::panel));
    QWidget* setup = &panelNamed(w, ids::setup::panel);
    press(*setup, ids::setup::okButton);
    QTRY_COMPARE(lastMessage(setup).second, int(QAccessible::AlertMessage));
    QVERIFY2(lastMessage(setup).first.startsWith(QStringLiteral("Saved.")),
             qPrintable(lastMessage(setup).first));
}
