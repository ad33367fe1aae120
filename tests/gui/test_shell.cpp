// SPDX-License-Identifier: GPL-3.0-or-later
// The window shell: the fade, the end-of-fade dispatch, the menu guards, the close buttons,
// the bitmap's life and Quit. Fade steps are run by calling alphaTimer directly.
#include <QBackingStore>
#include <QtTest>

#include "chart/chart_drawing.h"
#include "guitest.h"
#include "weblink/browser.h"

using namespace ondulis;
using namespace ondulis::test;

namespace {

// quitDuringAFadeEndsAtOnce reads the settings back and compares them with this same string, so it
// serves both as the start state and as proof that a run wrote nothing.
const QString kSettings = QStringLiteral("Ann;1980;12;31;Bob\"1975;06;02;0;0;1");
// The date reads day first. The whole part counts days from 30 December 1899, so 41338 is 5 March
// 2013, and the .5 is noon.
const DateTime kNow = 41338.5; // 05/03/2013 12:00

// Runs a fade-out down to its dispatch; what the dispatch opens is left to fade in.
QList<int> fadeOut(MainWindow& w) {
    QList<int> values;
    while (control<Timer>(w, ids::window::fadeTimer)->enabled() &&
           w.fade().direction() == FadeDirection::Out && values.size() < 60) {
        fire(w, ids::window::fadeTimer);
        values << w.fade().alphaBlendValue();
    }
    return values;
}

// Today's power, faded in completely.
void showToday(MainWindow& w) {
    press(w, ids::window::todayOpener);
    fadeToEnd(w);
}

QList<QWidget*> mainPanels(MainWindow& w) {
    return {control<Panel>(panelNamed(w, ids::today::panel), ids::today::panel),
            control<Panel>(panelNamed(w, ids::chart::panel), ids::chart::panel),
            control<Panel>(panelNamed(w, ids::statistics::panel), ids::statistics::panel),
            control<Panel>(panelNamed(w, ids::setup::panel), ids::setup::panel),
            control<Panel>(panelNamed(w, ids::config::panel), ids::config::panel),
            control<Panel>(panelNamed(w, ids::about::panel), ids::about::panel)};
}

} // namespace

class ShellTest : public QObject {
    Q_OBJECT
private slots:
    void init() { answerer = std::make_unique<MessageBoxAnswerer>(); }
    void cleanup() { answerer.reset(); }
    void startUpEndsHiddenWithNothingHeld();
    void fadeInTakesSeventeenTicks();
    void fadeOutTakesSeventeenTicksThenDispatches();
    void okHalfWayThroughAFadeIn();
    void dispatch_data();
    void dispatch();
    void closeButtons_data();
    void closeButtons();
    void guardedMenuItems_data();
    void guardedMenuItems();
    void configIsNeverGuarded_data();
    void configIsNeverGuarded();
    void menuItemOverAShownPanel();
    void everyPanelOverEveryOtherStandsAlone_data();
    void everyPanelOverEveryOtherStandsAlone();
    void menuItemDuringARunningFadeOut();
    void backInTheTrayHoldsNoPixels();
    void quitDuringAFadeEndsAtOnce();
    void menuItemEndsAChartAnimation_data();
    void menuItemEndsAChartAnimation();
    void onlyTheLeftButtonClicks_data();
    void onlyTheLeftButtonClicks();

private:
    std::unique_ptr<MessageBoxAnswerer> answerer;
};

void ShellTest::startUpEndsHiddenWithNothingHeld() {
    WindowFixture fx(kSettings, kNow);
    fx.settle();
    MainWindow& w = *fx.window;
    QVERIFY(!w.isVisible());
    QCOMPARE(w.fade().alphaBlendValue(), 0);
    QVERIFY(control<Label>(w, ids::banner::caption)->isHidden());
    QVERIFY(control<Shape>(w, ids::banner::frame)->isHidden());
    QCOMPARE(w.holdsSharedPicture(), false);
    QVERIFY(!w.sharedPicture());
    QVERIFY(answerer->texts.isEmpty());
}

void ShellTest::fadeInTakesSeventeenTicks() {
    WindowFixture fx(kSettings, kNow);
    fx.settle();
    MainWindow& w = *fx.window;
    press(w, ids::window::todayOpener);
    QCOMPARE(w.fade().alphaBlendValue(), 0);
    QList<int> values;
    while (control<Timer>(w, ids::window::fadeTimer)->enabled() && values.size() < 60) {
        fire(w, ids::window::fadeTimer);
        values << w.fade().alphaBlendValue();
    }
    QList<int> expected;
    for (int v = 15; v <= 240; v += 15)
        expected << v;
    expected << 255;
    QCOMPARE(values, expected);
    QVERIFY(!control<Timer>(w, ids::window::fadeTimer)->enabled());
}

void ShellTest::fadeOutTakesSeventeenTicksThenDispatches() {
    WindowFixture fx(kSettings, kNow);
    fx.settle();
    MainWindow& w = *fx.window;
    showToday(w);
    press(panelNamed(w, ids::today::panel), ids::today::okButton);
    const QList<int> values = fadeOut(w);
    QList<int> expected;
    for (int v = 240; v >= 15; v -= 15)
        expected << v;
    expected << 0;
    QCOMPARE(values, expected);
    QVERIFY(!control<Timer>(w, ids::window::fadeTimer)->enabled());
    QVERIFY(!w.isVisible());
    QVERIFY(control<Panel>(panelNamed(w, ids::today::panel), ids::today::panel)->isHidden());
}

void ShellTest::okHalfWayThroughAFadeIn() {
    WindowFixture fx(kSettings, kNow);
    fx.settle();
    MainWindow& w = *fx.window;
    press(w, ids::window::todayOpener);
    for (int i = 0; i < 8; ++i)
        fire(w, ids::window::fadeTimer);
    QCOMPARE(w.fade().alphaBlendValue(), 120);
    press(panelNamed(w, ids::today::panel), ids::today::okButton);
    QList<int> expected;
    for (int v = 105; v >= 15; v -= 15)
        expected << v;
    expected << 0;
    QCOMPARE(fadeOut(w), expected);
    QVERIFY(!w.isVisible());
    QCOMPARE(w.holdsSharedPicture(), false);
}

void ShellTest::dispatch_data() {
    QTest::addColumn<int>("code");
    QTest::addColumn<int>("setupRequest");
    QTest::addColumn<bool>("visibleAfter");
    QTest::addColumn<int>("codeAfter");
    QTest::addColumn<QString>("panelAfter"); // the panel shown after the dispatch, if any

    QTest::newRow("code 0 hides the window") << 0 << 0 << false << 0 << QString();
    QTest::newRow("code 3 opens today's power and keeps its code")
        << 3 << 0 << true << 3 << ids::today::panel;
    QTest::newRow("code 1 clears its code and runs the statistics")
        << 1 << 0 << true << 0 << ids::statistics::panel;
    QTest::newRow("code 2 clears its code and runs the chart")
        << 2 << 0 << true << 0 << ids::chart::panel;
    QTest::newRow("a setup request opens the setup and keeps the code to come back to")
        << 2 << 1 << true << 2 << ids::setup::panel;
    QTest::newRow("a setup request with code 0 opens the setup too")
        << 0 << 1 << true << 0 << ids::setup::panel;
}

void ShellTest::dispatch() {
    QFETCH(int, code);
    QFETCH(int, setupRequest);
    QFETCH(bool, visibleAfter);
    QFETCH(int, codeAfter);
    QFETCH(QString, panelAfter);
    WindowFixture fx(kSettings, kNow);
    fx.settle();
    MainWindow& w = *fx.window;
    showToday(w);
    // Leftovers the dispatch clears whatever comes next.
    ShellTestAccess::setAnimation(panelOf<ChartPanel>(w), ChartAnimation::Forward);
    control<Panel>(panelNamed(w, ids::dateChooser::panel), ids::dateChooser::panel)->show();
    control<Label>(w, ids::banner::caption)->show();
    control<Shape>(w, ids::banner::frame)->show();
    ShellTestAccess::armBackground(panelOf<StatisticsPanel>(w));
    ShellTestAccess::armBackground(panelOf<AboutPanel>(w));
    // Statistics already computed: its panel then fades in like the others.
    ShellTestAccess::markComputed(panelOf<StatisticsPanel>(w));
    QVERIFY(w.sharedPicture());

    ShellTestAccess::setNextPanel(w, nextPanelCode(code));
    ShellTestAccess::setSetupRequested(w, setupRequest);
    w.fade().setDirection(FadeDirection::Out);
    control<Timer>(w, ids::window::fadeTimer)->setEnabled(true);
    fadeOut(w);

    QCOMPARE(panelOf<ChartPanel>(w).animation(), ChartAnimation::Stopped);
    QVERIFY(control<Panel>(panelNamed(w, ids::dateChooser::panel), ids::dateChooser::panel)
                ->isHidden());
    QVERIFY(control<Label>(w, ids::banner::caption)->isHidden());
    QVERIFY(control<Shape>(w, ids::banner::frame)->isHidden());
    QCOMPARE(w.shell().setupRequested(), false);
    QCOMPARE(w.shell().nextPanel(), nextPanelCode(codeAfter));
    QCOMPARE(w.isVisible(), visibleAfter);
    if (!visibleAfter) {
        QCOMPARE(panelOf<StatisticsPanel>(w).backgroundArmed(), 0);
        QCOMPARE(panelOf<AboutPanel>(w).backgroundArmed(), 0);
        QCOMPARE(w.holdsSharedPicture(), false);
        QVERIFY(!w.sharedPicture());
        QVERIFY(!control<Timer>(w, ids::window::fadeTimer)->enabled());
        return;
    }
    // The next panel fades in from 0, alone.
    QCOMPARE(w.fade().direction(), FadeDirection::In);
    QVERIFY(control<Timer>(w, ids::window::fadeTimer)->enabled());
    QCOMPARE(w.fade().alphaBlendValue(), 0);
    for (QWidget* p : mainPanels(w))
        QCOMPARE(p->objectName() + (p->isHidden() ? " hidden" : " shown"),
                 p->objectName() + (p->objectName() == panelAfter ? " shown" : " hidden"));
    fadeToEnd(w);
    QCOMPARE(w.fade().alphaBlendValue(), 255);
    if (panelAfter == QString::fromLatin1(ids::setup::panel))
        QVERIFY(control<Timer>(w, ids::tray::iconAnimationTimer)->enabled());
    control<Timer>(w, ids::tray::iconAnimationTimer)->setEnabled(false);
}

void ShellTest::closeButtons_data() {
    QTest::addColumn<QString>("panel");
    QTest::addColumn<QString>("button");
    QTest::newRow("OK of today's power") << ids::today::panel << ids::today::okButton;
    QTest::newRow("OK of the about panel") << ids::about::panel << ids::about::okButton;
}

void ShellTest::closeButtons() {
    QFETCH(QString, panel);
    QFETCH(QString, button);
    WindowFixture fx(kSettings, kNow);
    fx.settle();
    MainWindow& w = *fx.window;
    showToday(w);
    ShellTestAccess::setNextPanel(w, PanelId::Today); // left by a panel that came back here
    QVERIFY(w.sharedPicture());
    press(panelNamed(w, panel), button);
    QCOMPARE(w.fade().direction(), FadeDirection::Out);
    QCOMPARE(w.shell().nextPanel(), PanelId::None);
    QVERIFY(control<Timer>(w, ids::window::fadeTimer)->enabled());
    fadeToEnd(w);
    QVERIFY(!w.isVisible());
    QCOMPARE(w.fade().alphaBlendValue(), 0);
    QCOMPARE(w.holdsSharedPicture(), false);
    QVERIFY(!w.sharedPicture());
    for (QWidget* p : mainPanels(w))
        if (p != control<Panel>(panelNamed(w, ids::setup::panel), ids::setup::panel))
            QVERIFY2(p->isHidden(), qPrintable(p->objectName()));
}

void ShellTest::guardedMenuItems_data() {
    QTest::addColumn<QString>("item");
    QTest::addColumn<bool>("animation"); // else the statistics banner
    for (const char* item : {ids::tray::todayItem, ids::tray::chartItem, ids::tray::statisticsItem,
                             ids::tray::setupItem, ids::tray::aboutItem}) {
        QTest::addRow("%s does nothing while the icons animate", item) << item << true;
        QTest::addRow("%s does nothing while the statistics banner shows", item) << item << false;
    }
}

void ShellTest::guardedMenuItems() {
    QFETCH(QString, item);
    QFETCH(bool, animation);
    WindowFixture fx(kSettings, kNow);
    fx.settle();
    MainWindow& w = *fx.window;
    const QSize before = w.size();
    // The busy state with what shows it: the setup's icon animation, or the statistics banner.
    if (animation) {
        ShellTestAccess::setSetupOpen(w, true);
        control<Timer>(w, ids::tray::iconAnimationTimer)->setEnabled(true);
    } else {
        ShellTestAccess::setComputing(w, true);
        control<Panel>(panelNamed(w, ids::statistics::panel), ids::statistics::progressBanner)
            ->show();
    }
    auto* action = control<QAction>(w, item);
    QVERIFY(action);
    action->trigger();
    QVERIFY(!w.isVisible());
    QVERIFY(!control<Timer>(w, ids::window::fadeTimer)->enabled());
    QCOMPARE(w.fade().alphaBlendValue(), 0);
    QCOMPARE(w.size(), before);
    QCOMPARE(w.shell().setupRequested(), false);
    QCOMPARE(w.holdsSharedPicture(), false);
    for (QWidget* p : mainPanels(w))
        QVERIFY2(p->isHidden(), qPrintable(p->objectName()));
    QCOMPARE(control<Timer>(w, ids::tray::iconAnimationTimer)->enabled(), animation);
    control<Timer>(w, ids::tray::iconAnimationTimer)->setEnabled(false);
}

void ShellTest::configIsNeverGuarded_data() {
    QTest::addColumn<bool>("animation");
    QTest::newRow("while the icons animate") << true;
    QTest::newRow("while the statistics banner shows") << false;
}

void ShellTest::configIsNeverGuarded() {
    QFETCH(bool, animation);
    WindowFixture fx(kSettings, kNow);
    fx.settle();
    MainWindow& w = *fx.window;
    // The busy state with what shows it: the setup's icon animation, or the statistics banner.
    if (animation) {
        ShellTestAccess::setSetupOpen(w, true);
        control<Timer>(w, ids::tray::iconAnimationTimer)->setEnabled(true);
    } else {
        ShellTestAccess::setComputing(w, true);
        control<Panel>(panelNamed(w, ids::statistics::panel), ids::statistics::progressBanner)
            ->show();
    }
    control<QAction>(w, ids::tray::configItem)->trigger();
    QVERIFY(w.isVisible());
    QVERIFY(!control<Panel>(panelNamed(w, ids::config::panel), ids::config::panel)->isHidden());
    QCOMPARE(w.size(), QSize(238, 174));
    QVERIFY(control<Timer>(w, ids::window::fadeTimer)->enabled());
    QCOMPARE(w.fade().direction(), FadeDirection::In);
    control<Timer>(w, ids::tray::iconAnimationTimer)->setEnabled(false);
}

void ShellTest::menuItemOverAShownPanel() {
    WindowFixture fx(kSettings, kNow);
    fx.settle();
    MainWindow& w = *fx.window;
    showToday(w);
    QVERIFY(w.sharedPicture());
    control<QAction>(w, ids::tray::configItem)->trigger();
    // The old panel vanishes at once; the new one fades in from 0 at its own size, centred.
    QCOMPARE(w.fade().alphaBlendValue(), 0);
    QVERIFY(control<Panel>(panelNamed(w, ids::today::panel), ids::today::panel)->isHidden());
    QCOMPARE(w.size(), QSize(238, 174));
    QCOMPARE(w.pos(), QPoint((800 - 238) / 2, (800 - 174) / 2));
    QCOMPARE(control<Shape>(panelNamed(w, ids::config::panel), ids::config::frame)->geometry(),
             QRect(1, 1, 236, 172));
    // The bitmap of today's power is released at the end of the next fade-out.
    QCOMPARE(w.holdsSharedPicture(), true);
    fadeToEnd(w);
    press(panelNamed(w, ids::config::panel), ids::config::cancelButton);
    fadeToEnd(w);
    QCOMPARE(w.holdsSharedPicture(), false);
    QVERIFY(!w.sharedPicture());
}

void ShellTest::everyPanelOverEveryOtherStandsAlone_data() {
    QTest::addColumn<QString>("under");
    QTest::addColumn<QString>("over");
    QTest::addColumn<bool>("overBuiltFirst");
    QTest::addColumn<QString>("shown");
    // The date chooser only opens over the chart, so it is only ever the panel under.
    const char* const unders[] = {
        ids::today::panel, ids::chart::panel,  ids::dateChooser::panel, ids::statistics::panel,
        ids::setup::panel, ids::config::panel, ids::about::panel};
    const char* const overs[] = {ids::today::panel, ids::chart::panel,  ids::statistics::panel,
                                 ids::setup::panel, ids::config::panel, ids::about::panel};
    for (const char* under : unders)
        for (const char* over : overs) {
            if (qstrcmp(under, over) == 0) continue;
            // An open setup keeps every menu item but the configuration quiet.
            const bool guarded =
                qstrcmp(under, ids::setup::panel) == 0 && qstrcmp(over, ids::config::panel) != 0;
            const char* shown = guarded ? under : over;
            for (const bool overFirst : {false, true})
                QTest::addRow("%s over %s, %s built first", over, under, overFirst ? over : under)
                    << under << over << overFirst << shown;
        }
}

void ShellTest::everyPanelOverEveryOtherStandsAlone() {
    QFETCH(QString, under);
    QFETCH(QString, over);
    QFETCH(bool, overBuiltFirst);
    QFETCH(QString, shown);
    WindowFixture fx(kSettings, kNow);
    fx.settle();
    MainWindow& w = *fx.window;
    // Widgets built later stand over those built earlier.
    const QHash<QString, std::function<void()>> build = {
        {ids::today::panel, [&w] { panelOf<TodayPanel>(w); }},
        {ids::chart::panel, [&w] { panelOf<ChartPanel>(w); }},
        {ids::statistics::panel, [&w] { panelOf<StatisticsPanel>(w); }},
        {ids::setup::panel, [&w] { panelOf<SetupPanel>(w); }},
        {ids::config::panel, [&w] { panelOf<ConfigPanel>(w); }},
        {ids::about::panel, [&w] { panelOf<AboutPanel>(w); }},
    };
    if (overBuiltFirst) build.value(over)();
    openPanel(w, under);
    openPanel(w, over);
    QStringList visible;
    for (const Panel* p : w.findChildren<Panel*>(QString(), Qt::FindDirectChildrenOnly))
        if (!p->isHidden()) visible << p->objectName();
    QCOMPARE(visible.join(' '), shown);
    control<Timer>(w, ids::tray::iconAnimationTimer)->setEnabled(false);
}

void ShellTest::menuItemDuringARunningFadeOut() {
    WindowFixture fx(kSettings, kNow);
    fx.settle();
    MainWindow& w = *fx.window;
    showToday(w);
    // A real fade-out with its timer running: a tick is pending when the menu item comes.
    press(panelNamed(w, ids::today::panel), ids::today::okButton);
    QTRY_VERIFY(w.fade().alphaBlendValue() < 255 && w.fade().alphaBlendValue() > 0);
    control<QAction>(w, ids::tray::todayItem)->trigger();
    // The fade-out turns into today's power fading in whole, with its bitmap held.
    QTRY_COMPARE(w.fade().alphaBlendValue(), 255);
    QVERIFY(!control<Panel>(panelNamed(w, ids::today::panel), ids::today::panel)->isHidden());
    QVERIFY(w.isVisible());
    QCOMPARE(w.holdsSharedPicture(), true);
}

// Back in the tray, the window lets go of the last panel's pixels (its backing store) and of
// the chart's rendered texts; the next panel paints as the first one did.
void ShellTest::backInTheTrayHoldsNoPixels() {
    WindowFixture fx(kSettings, kNow);
    fx.settle();
    MainWindow& w = *fx.window;
    showToday(w);
    const QImage today = w.grab().toImage();
    press(panelNamed(w, ids::today::panel), ids::today::okButton);
    fadeToEnd(w);
    QVERIFY(!w.isVisible());
    QVERIFY(w.backingStore());
    QVERIFY2(w.backingStore()->size().width() <= 1,
             qPrintable(QStringLiteral("%1 pixels wide").arg(w.backingStore()->size().width())));
    control<QAction>(w, ids::tray::chartItem)->trigger();
    fadeToEnd(w);
    QVERIFY(chart::renderedTextCount() > 0);
    QTest::keyClick(&panelOf<ChartPanel>(w), Qt::Key_Escape);
    fadeToEnd(w);
    QVERIFY(!w.isVisible());
    QCOMPARE(chart::renderedTextCount(), 0);
    QVERIFY(w.backingStore()->size().width() <= 1);
    showToday(w);
    QCOMPARE(w.backingStore()->size(), w.size());
    QCOMPARE(w.grab().toImage(), today);
}

void ShellTest::quitDuringAFadeEndsAtOnce() {
    WindowFixture fx(kSettings, kNow);
    fx.settle();
    MainWindow& w = *fx.window;
    press(w, ids::window::todayOpener);
    int valueAtQuit = -1;
    QTimer::singleShot(0, &w, [&] {
        fire(w, ids::window::fadeTimer);
        fire(w, ids::window::fadeTimer);
        valueAtQuit = w.fade().alphaBlendValue();
        QVERIFY(control<Timer>(w, ids::window::fadeTimer)->enabled());
        control<QAction>(w, ids::tray::quitItem)->trigger();
    });
    QCOMPARE(QCoreApplication::exec(), 0);
    QCOMPARE(valueAtQuit, 30);
    // No further fade step ran and nothing was written.
    QCOMPARE(w.fade().alphaBlendValue(), 30);
    QCOMPARE(fx.readSettings(), kSettings);
}

void ShellTest::menuItemEndsAChartAnimation_data() {
    QTest::addColumn<QString>("item");
    QTest::addColumn<QString>("panel");
    QTest::addColumn<bool>("ownBitmap"); // the panel paints its own background bitmap
    QTest::newRow("Today's power") << ids::tray::todayItem << ids::today::panel << true;
    QTest::newRow("Statistic") << ids::tray::statisticsItem << ids::statistics::panel << true;
    QTest::newRow("About") << ids::tray::aboutItem << ids::about::panel << true;
    QTest::newRow("Setup birthdays") << ids::tray::setupItem << ids::setup::panel << false;
    QTest::newRow("Config") << ids::tray::configItem << ids::config::panel << false;
    // "Graphic" shows the chart again and keeps the animation (the chart's own tests).
}

void ShellTest::menuItemEndsAChartAnimation() {
    QFETCH(QString, item);
    QFETCH(QString, panel);
    QFETCH(bool, ownBitmap);
    WindowFixture fx(kSettings, kNow);
    fx.settle();
    MainWindow& w = *fx.window;
    trigger(w, ids::tray::chartItem);
    fadeToEnd(w);
    press(panelNamed(w, ids::chart::panel), ids::chart::animateForwardButton); // ">"
    fire(panelNamed(w, ids::chart::panel), ids::chart::animationTimer);
    QVERIFY(
        control<Timer>(panelNamed(w, ids::chart::panel), ids::chart::animationTimer)->enabled());

    control<QAction>(w, item)->trigger();
    fadeToEnd(w);
    QVERIFY(!control<QWidget>(panelNamed(w, panel), panel)->isHidden());
    QCOMPARE(panelOf<ChartPanel>(w).animation(), ChartAnimation::Stopped);
    QVERIFY(
        !control<Timer>(panelNamed(w, ids::chart::panel), ids::chart::animationTimer)->enabled());
    const DateTime reference = w.state().chartDay;
    const QImage shown = w.sharedPicture() ? *w.sharedPicture() : QImage();
    if (ownBitmap) QCOMPARE(shown.size(), w.size());
    // The ticks that would have come, and a drawing of the chart asked for meanwhile.
    for (int i = 0; i < 3; ++i)
        fire(panelNamed(w, ids::chart::panel), ids::chart::animationTimer);
    panelOf<ChartPanel>(w).drawChart();
    QCOMPARE(w.state().chartDay, reference);
    QVERIFY(!control<QWidget>(panelNamed(w, panel), panel)->isHidden());
    QCOMPARE(firstDifference(w.sharedPicture() ? *w.sharedPicture() : QImage(), shown), QString());
    QVERIFY(
        !control<Timer>(panelNamed(w, ids::chart::panel), ids::chart::animationTimer)->enabled());
    control<Timer>(w, ids::tray::iconAnimationTimer)->setEnabled(false);
}

void ShellTest::onlyTheLeftButtonClicks_data() {
    QTest::addColumn<QString>("panel");
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("button");
    // Every panel-button's caption, the about panel's links and the chart's plot.
    const QList<QPair<const char*, const char*>> controls{
        {ids::setup::panel, ids::setup::okButton},
        {ids::chart::panel, ids::chart::okButton},
        {ids::chart::panel, ids::chart::chooseDateButton},
        {ids::dateChooser::panel, ids::dateChooser::okButton},
        {ids::chart::panel, ids::chart::todayButton},
        {ids::chart::panel, ids::chart::back30Button},
        {ids::chart::panel, ids::chart::forward30Button},
        {ids::today::panel, ids::today::okButton},
        {ids::today::panel, ids::today::chartButton},
        {ids::today::panel, ids::today::setupButton},
        {ids::chart::panel, ids::chart::setupButton},
        {ids::about::panel, ids::about::okButton},
        {ids::statistics::panel, ids::statistics::okButton},
        {ids::today::panel, ids::today::statisticsButton},
        {ids::chart::panel, ids::chart::statisticsButton},
        {ids::statistics::panel, ids::statistics::chartButton},
        {ids::statistics::panel, ids::statistics::setupButton},
        {ids::setup::panel, ids::setup::cancelButton},
        {ids::config::panel, ids::config::okButton},
        {ids::config::panel, ids::config::cancelButton},
        {ids::chart::panel, ids::chart::animateForwardButton},
        {ids::chart::panel, ids::chart::animateBackwardButton},
        {ids::chart::panel, ids::chart::stopAnimationButton},
        {ids::about::panel, ids::about::projectLink},
        {ids::about::panel, ids::about::donationPicture},
        {ids::about::panel, ids::about::donationCaption},
        {ids::chart::panel, ids::chart::plot},
    };
    const QList<QPair<const char*, Qt::MouseButton>> buttons{
        {"left", Qt::LeftButton}, {"right", Qt::RightButton}, {"middle", Qt::MiddleButton}};
    for (const auto& [panel, c] : controls)
        for (const auto& [name, b] : buttons)
            QTest::addRow("%s, %s button", c, name) << panel << c << int(b);
}

void ShellTest::onlyTheLeftButtonClicks() {
    QFETCH(QString, panel);
    QFETCH(QString, name);
    QFETCH(int, button);
    WindowFixture fx(kSettings, kNow);
    fx.settle();
    MainWindow& w = *fx.window;
    defaultBrowser().use({}); // the links open nothing here
    QWidget* c = control(panelNamed(w, panel), name);
    QSignalSpy clicks(c, SIGNAL(clicked()));
    const bool pressEffects = c->metaObject()->indexOfSignal("mouseDown()") >= 0;
    std::unique_ptr<QSignalSpy> downs, ups;
    if (pressEffects) {
        downs = std::make_unique<QSignalSpy>(c, SIGNAL(mouseDown()));
        ups = std::make_unique<QSignalSpy>(c, SIGNAL(mouseUp()));
    }
    QTest::mouseClick(c, Qt::MouseButton(button), {}, QPoint(3, 3));
    QCOMPARE(clicks.size(), button == Qt::LeftButton ? 1 : 0);
    // The press effects follow every button.
    if (pressEffects) {
        QCOMPARE(downs->size(), 1);
        QCOMPARE(ups->size(), 1);
    }
    control<Timer>(w, ids::tray::iconAnimationTimer)->setEnabled(false);
}

// Supplies main with an application object and runs the class. The moc file has to be included
// below because a class with Q_OBJECT is defined in this source file and not in a header.
QTEST_MAIN(ShellTest)
#include "test_shell.moc"
