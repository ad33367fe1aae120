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

const QString kSettings = QStringLiteral("Ann;1980;12;31;Bob\"1975;06;02;0;0;1");
const DateTime kNow = 41338.5; // 05/03/2013 12:00

// Runs a fade-out down to its dispatch; what the dispatch opens is left to fade in.
QList<int> fadeOut(MainWindow& w) {
    QList<int> values;
    while (control<Timer>(w, "alpha")->enabled() && w.fadeDirection() == FadeDirection::Out &&
           values.size() < 60) {
        fire(w, "alpha");
        values << w.alphaBlendValue();
    }
    return values;
}

// Today's power, faded in completely.
void showToday(MainWindow& w) {
    press(w, "Button11");
    fadeToEnd(w);
}

QList<QWidget*> mainPanels(MainWindow& w) {
    return {control<Panel>(w, "Panel5"),  control<Panel>(w, "Panel2"),
            control<Panel>(w, "Panel10"), control<Panel>(w, "Panel12"),
            control<Panel>(w, "Panel14"), control<Panel>(w, "Panel8")};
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
    QCOMPARE(w.alphaBlendValue(), 0);
    QVERIFY(control<Label>(w, "Label1")->isHidden());
    QVERIFY(control<Shape>(w, "Shape7")->isHidden());
    QCOMPARE(w.holdsSharedPicture(), false);
    QVERIFY(!w.sharedPicture());
    QVERIFY(answerer->texts.isEmpty());
}

void ShellTest::fadeInTakesSeventeenTicks() {
    WindowFixture fx(kSettings, kNow);
    fx.settle();
    MainWindow& w = *fx.window;
    press(w, "Button11");
    QCOMPARE(w.alphaBlendValue(), 0);
    QList<int> values;
    while (control<Timer>(w, "alpha")->enabled() && values.size() < 60) {
        fire(w, "alpha");
        values << w.alphaBlendValue();
    }
    QList<int> expected;
    for (int v = 15; v <= 240; v += 15)
        expected << v;
    expected << 255;
    QCOMPARE(values, expected);
    QVERIFY(!control<Timer>(w, "alpha")->enabled());
}

void ShellTest::fadeOutTakesSeventeenTicksThenDispatches() {
    WindowFixture fx(kSettings, kNow);
    fx.settle();
    MainWindow& w = *fx.window;
    showToday(w);
    press(w, "lbutton8");
    const QList<int> values = fadeOut(w);
    QList<int> expected;
    for (int v = 240; v >= 15; v -= 15)
        expected << v;
    expected << 0;
    QCOMPARE(values, expected);
    QVERIFY(!control<Timer>(w, "alpha")->enabled());
    QVERIFY(!w.isVisible());
    QVERIFY(control<Panel>(w, "Panel5")->isHidden());
}

void ShellTest::okHalfWayThroughAFadeIn() {
    WindowFixture fx(kSettings, kNow);
    fx.settle();
    MainWindow& w = *fx.window;
    press(w, "Button11");
    for (int i = 0; i < 8; ++i)
        fire(w, "alpha");
    QCOMPARE(w.alphaBlendValue(), 120);
    press(w, "lbutton8");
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
        << 3 << 0 << true << 3 << "Panel5";
    QTest::newRow("code 1 clears its code and runs the statistics")
        << 1 << 0 << true << 0 << "Panel10";
    QTest::newRow("code 2 clears its code and runs the chart") << 2 << 0 << true << 0 << "Panel2";
    QTest::newRow("a setup request opens the setup and keeps the code to come back to")
        << 2 << 1 << true << 2 << "Panel12";
    QTest::newRow("a setup request with code 0 opens the setup too")
        << 0 << 1 << true << 0 << "Panel12";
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
    w.chart().setAnimation(ChartAnimation::Forward);
    control<Panel>(w, "Panel4")->show();
    control<Label>(w, "Label1")->show();
    control<Shape>(w, "Shape7")->show();
    w.statistics().armBackground();
    w.about().armBackground();
    // Statistics already computed: its panel then fades in like the others.
    w.statistics().markComputed();
    QVERIFY(w.sharedPicture());

    w.setNextPanel(NextPanel(code));
    w.setSetupRequested(setupRequest);
    w.setFadeDirection(FadeDirection::Out);
    control<Timer>(w, "alpha")->setEnabled(true);
    fadeOut(w);

    QCOMPARE(w.chart().animation(), ChartAnimation::Stopped);
    QVERIFY(control<Panel>(w, "Panel4")->isHidden());
    QVERIFY(control<Label>(w, "Label1")->isHidden());
    QVERIFY(control<Shape>(w, "Shape7")->isHidden());
    QCOMPARE(w.setupRequested(), false);
    QCOMPARE(w.nextPanel(), NextPanel(codeAfter));
    QCOMPARE(w.isVisible(), visibleAfter);
    if (!visibleAfter) {
        QCOMPARE(w.statistics().backgroundArmed(), 0);
        QCOMPARE(w.about().backgroundArmed(), 0);
        QCOMPARE(w.holdsSharedPicture(), false);
        QVERIFY(!w.sharedPicture());
        QVERIFY(!control<Timer>(w, "alpha")->enabled());
        return;
    }
    // The next panel fades in from 0, alone.
    QCOMPARE(w.fadeDirection(), FadeDirection::In);
    QVERIFY(control<Timer>(w, "alpha")->enabled());
    QCOMPARE(w.alphaBlendValue(), 0);
    for (QWidget* p : mainPanels(w))
        QCOMPARE(p->objectName() + (p->isHidden() ? " hidden" : " shown"),
                 p->objectName() + (p->objectName() == panelAfter ? " shown" : " hidden"));
    fadeToEnd(w);
    QCOMPARE(w.alphaBlendValue(), 255);
    if (panelAfter == QStringLiteral("Panel12")) QVERIFY(control<Timer>(w, "Timer2")->enabled());
    control<Timer>(w, "Timer2")->setEnabled(false);
}

void ShellTest::closeButtons_data() {
    QTest::addColumn<QString>("button");
    QTest::newRow("OK of today's power") << "lbutton8";
    QTest::newRow("OK of the about panel") << "lbutton12";
}

void ShellTest::closeButtons() {
    QFETCH(QString, button);
    WindowFixture fx(kSettings, kNow);
    fx.settle();
    MainWindow& w = *fx.window;
    showToday(w);
    w.setNextPanel(NextPanel::Today); // left by a panel that came back here
    QVERIFY(w.sharedPicture());
    press(w, button);
    QCOMPARE(w.fadeDirection(), FadeDirection::Out);
    QCOMPARE(w.nextPanel(), NextPanel::None);
    QVERIFY(control<Timer>(w, "alpha")->enabled());
    fadeToEnd(w);
    QVERIFY(!w.isVisible());
    QCOMPARE(w.alphaBlendValue(), 0);
    QCOMPARE(w.holdsSharedPicture(), false);
    QVERIFY(!w.sharedPicture());
    for (QWidget* p : mainPanels(w))
        if (p != control<Panel>(w, "Panel12")) QVERIFY2(p->isHidden(), qPrintable(p->objectName()));
}

void ShellTest::guardedMenuItems_data() {
    QTest::addColumn<QString>("item");
    QTest::addColumn<bool>("animation"); // else the statistics banner
    for (const char* item : {"MenuItem3", "MenuItem1", "MenuItem7", "MenuItem5", "MenuItem4"}) {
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
    if (animation)
        control<Timer>(w, "Timer2")->setEnabled(true);
    else
        control<Panel>(w, "Panel11")->show();
    auto* action = control<QAction>(w, item);
    QVERIFY(action);
    action->trigger();
    QVERIFY(!w.isVisible());
    QVERIFY(!control<Timer>(w, "alpha")->enabled());
    QCOMPARE(w.alphaBlendValue(), 0);
    QCOMPARE(w.size(), before);
    QCOMPARE(w.setupRequested(), false);
    QCOMPARE(w.holdsSharedPicture(), false);
    for (QWidget* p : mainPanels(w))
        QVERIFY2(p->isHidden(), qPrintable(p->objectName()));
    QCOMPARE(control<Timer>(w, "Timer2")->enabled(), animation);
    control<Timer>(w, "Timer2")->setEnabled(false);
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
    if (animation)
        control<Timer>(w, "Timer2")->setEnabled(true);
    else
        control<Panel>(w, "Panel11")->show();
    control<QAction>(w, "MenuItem8")->trigger();
    QVERIFY(w.isVisible());
    QVERIFY(!control<Panel>(w, "Panel14")->isHidden());
    QCOMPARE(w.size(), QSize(238, 126));
    QVERIFY(control<Timer>(w, "alpha")->enabled());
    QCOMPARE(w.fadeDirection(), FadeDirection::In);
    control<Timer>(w, "Timer2")->setEnabled(false);
}

void ShellTest::menuItemOverAShownPanel() {
    WindowFixture fx(kSettings, kNow);
    fx.settle();
    MainWindow& w = *fx.window;
    showToday(w);
    QVERIFY(w.sharedPicture());
    control<QAction>(w, "MenuItem8")->trigger();
    // The old panel vanishes at once; the new one fades in from 0 at its own size, centred.
    QCOMPARE(w.alphaBlendValue(), 0);
    QVERIFY(control<Panel>(w, "Panel5")->isHidden());
    QCOMPARE(w.size(), QSize(238, 126));
    QCOMPARE(w.pos(), QPoint((800 - 238) / 2, (800 - 126) / 2));
    QCOMPARE(control<Shape>(w, "Shape5")->geometry(), QRect(1, 1, 236, 124));
    // The bitmap of today's power is released at the end of the next fade-out.
    QCOMPARE(w.holdsSharedPicture(), true);
    fadeToEnd(w);
    press(w, "lbutton20");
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
    const char* const unders[] = {"Panel5",  "Panel2",  "Panel4", "Panel10",
                                  "Panel12", "Panel14", "Panel8"};
    const char* const overs[] = {"Panel5", "Panel2", "Panel10", "Panel12", "Panel14", "Panel8"};
    for (const char* under : unders)
        for (const char* over : overs) {
            if (qstrcmp(under, over) == 0) continue;
            // An open setup keeps every menu item but the configuration quiet.
            const bool guarded = qstrcmp(under, "Panel12") == 0 && qstrcmp(over, "Panel14") != 0;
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
        {"Panel5", [&w] { w.today(); }},       {"Panel2", [&w] { w.chart(); }},
        {"Panel10", [&w] { w.statistics(); }}, {"Panel12", [&w] { w.setup(); }},
        {"Panel14", [&w] { w.config(); }},     {"Panel8", [&w] { w.about(); }},
    };
    if (overBuiltFirst) build.value(over)();
    openPanel(w, under);
    openPanel(w, over);
    QStringList visible;
    for (const Panel* p : w.findChildren<Panel*>(QString(), Qt::FindDirectChildrenOnly))
        if (!p->isHidden()) visible << p->objectName();
    QCOMPARE(visible.join(' '), shown);
    control<Timer>(w, "Timer2")->setEnabled(false);
}

void ShellTest::menuItemDuringARunningFadeOut() {
    WindowFixture fx(kSettings, kNow);
    fx.settle();
    MainWindow& w = *fx.window;
    showToday(w);
    // A real fade-out with its timer running: a tick is pending when the menu item comes.
    press(w, "lbutton8");
    QTRY_VERIFY(w.alphaBlendValue() < 255 && w.alphaBlendValue() > 0);
    control<QAction>(w, "MenuItem3")->trigger();
    // The fade-out turns into today's power fading in whole, with its bitmap held.
    QTRY_COMPARE(w.alphaBlendValue(), 255);
    QVERIFY(!control<Panel>(w, "Panel5")->isHidden());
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
    press(w, "lbutton8");
    fadeToEnd(w);
    QVERIFY(!w.isVisible());
    QVERIFY(w.backingStore());
    QVERIFY2(w.backingStore()->size().width() <= 1,
             qPrintable(QStringLiteral("%1 pixels wide").arg(w.backingStore()->size().width())));
    control<QAction>(w, "MenuItem1")->trigger();
    fadeToEnd(w);
    QVERIFY(chart::renderedTextCount() > 0);
    QTest::keyClick(&w.chart(), Qt::Key_Escape);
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
    press(w, "Button11");
    int valueAtQuit = -1;
    QTimer::singleShot(0, &w, [&] {
        fire(w, "alpha");
        fire(w, "alpha");
        valueAtQuit = w.alphaBlendValue();
        QVERIFY(control<Timer>(w, "alpha")->enabled());
        control<QAction>(w, "MenuItem2")->trigger();
    });
    QCOMPARE(QCoreApplication::exec(), 0);
    QCOMPARE(valueAtQuit, 30);
    // No further fade step ran and nothing was written.
    QCOMPARE(w.alphaBlendValue(), 30);
    QCOMPARE(fx.readSettings(), kSettings);
}

void ShellTest::menuItemEndsAChartAnimation_data() {
    QTest::addColumn<QString>("item");
    QTest::addColumn<QString>("panel");
    QTest::addColumn<bool>("ownBitmap"); // the panel paints its own background bitmap
    QTest::newRow("Today's power") << "MenuItem3"
                                   << "Panel5" << true;
    QTest::newRow("Statistic") << "MenuItem7"
                               << "Panel10" << true;
    QTest::newRow("About") << "MenuItem4"
                           << "Panel8" << true;
    QTest::newRow("Setup birthdays") << "MenuItem5"
                                     << "Panel12" << false;
    QTest::newRow("Config") << "MenuItem8"
                            << "Panel14" << false;
    // "Graphic" shows the chart again and keeps the animation (the chart's own tests).
}

void ShellTest::menuItemEndsAChartAnimation() {
    QFETCH(QString, item);
    QFETCH(QString, panel);
    QFETCH(bool, ownBitmap);
    WindowFixture fx(kSettings, kNow);
    fx.settle();
    MainWindow& w = *fx.window;
    trigger(w, "MenuItem1");
    fadeToEnd(w);
    press(w, "lbutton21"); // ">"
    fire(w, "Timer4");
    QVERIFY(control<Timer>(w, "Timer4")->enabled());

    control<QAction>(w, item)->trigger();
    fadeToEnd(w);
    QVERIFY(!control<QWidget>(w, panel)->isHidden());
    QCOMPARE(w.chart().animation(), ChartAnimation::Stopped);
    QVERIFY(!control<Timer>(w, "Timer4")->enabled());
    const DateTime reference = w.state().chartDay;
    const QImage shown = w.sharedPicture() ? *w.sharedPicture() : QImage();
    if (ownBitmap) QCOMPARE(shown.size(), w.size());
    // The ticks that would have come, and a drawing of the chart asked for meanwhile.
    for (int i = 0; i < 3; ++i)
        fire(w, "Timer4");
    w.chart().drawChart();
    QCOMPARE(w.state().chartDay, reference);
    QVERIFY(!control<QWidget>(w, panel)->isHidden());
    QCOMPARE(firstDifference(w.sharedPicture() ? *w.sharedPicture() : QImage(), shown), QString());
    QVERIFY(!control<Timer>(w, "Timer4")->enabled());
    control<Timer>(w, "Timer2")->setEnabled(false);
}

void ShellTest::onlyTheLeftButtonClicks_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("button");
    QStringList controls;
    for (int n = 1; n <= 23; ++n)
        controls << QStringLiteral("lbutton%1").arg(n);
    controls << "OvcURL1"
             << "Image1"
             << "Label23"
             << "PB1";
    const QList<QPair<const char*, Qt::MouseButton>> buttons{
        {"left", Qt::LeftButton}, {"right", Qt::RightButton}, {"middle", Qt::MiddleButton}};
    for (const QString& c : controls)
        for (const auto& [name, b] : buttons)
            QTest::addRow("%s, %s button", qPrintable(c), name) << c << int(b);
}

void ShellTest::onlyTheLeftButtonClicks() {
    QFETCH(QString, name);
    QFETCH(int, button);
    WindowFixture fx(kSettings, kNow);
    fx.settle();
    MainWindow& w = *fx.window;
    defaultBrowser().use({}); // the links open nothing here
    QWidget* c = control(w, name);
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
    control<Timer>(w, "Timer2")->setEnabled(false);
}

QTEST_MAIN(ShellTest)
#include "test_shell.moc"
