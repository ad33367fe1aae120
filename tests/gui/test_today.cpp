// SPDX-License-Identifier: GPL-3.0-or-later
// Today's power: the bars, wells and frames painted into the window bitmap, and the labels.
#include <QtTest>

#include "guitest.h"

using namespace ondulis;
using namespace ondulis::test;

namespace {

const QString kSettings = QStringLiteral("Annabelle;1980;12;31;Bo\"1975;06;02;0;0;1");
const DateTime kNow = 41338.5; // 05/03/2013 12:00

void setPowers(MainWindow& w, std::array<int, 4> p1, std::array<int, 4> p2) {
    w.state().report.person1.value[0] = static_cast<std::int8_t>(p1[0]);
    w.state().report.person1.value[1] = static_cast<std::int8_t>(p1[1]);
    w.state().report.person1.value[2] = static_cast<std::int8_t>(p1[2]);
    w.state().report.person1.value[3] = static_cast<std::int8_t>(p1[3]);
    w.state().report.person2.value[0] = static_cast<std::int8_t>(p2[0]);
    w.state().report.person2.value[1] = static_cast<std::int8_t>(p2[1]);
    w.state().report.person2.value[2] = static_cast<std::int8_t>(p2[2]);
    w.state().report.person2.value[3] = static_cast<std::int8_t>(p2[3]);
}

// The well's colour on row y: silver at the top down to one step short of black.
QString well(int y) {
    // Integer division, valid for rows 40 to 239: row 40 gives 192, row 140 gives 192 - 96 = 96,
    // and row 239 gives 192 - 191 = 1, so #010101.
    const int v = 192 - (y - 40) * 192 / 200;
    return QColor(v, v, v).name();
}

} // namespace

using FourPowers = std::array<int, 4>;
// The alias is needed because the comma in std::array<int, 4> would split the macro's argument,
// and the macro itself has to stand at global scope.
Q_DECLARE_METATYPE(FourPowers)

class TodayTest : public QObject {
    Q_OBJECT
private slots:
    // Runs for every data row too. The answerer is there before the window is built and is removed
    // only after the window, a local of the test, has gone.
    void init() { answerer = std::make_unique<MessageBoxAnswerer>(); }
    void cleanup() { answerer.reset(); }
    void bars_data();
    void bars();
    void wellsAndFrames();
    void labels_data();
    void labels();
    void comparisonOffAgainHidesPersonTwo();
    void layoutOfTheOpenPanel();
    void reopeningShowsTheNewPowers();
    void openedFromTheMenuOverTheChart();

private:
    std::unique_ptr<MessageBoxAnswerer> answerer;
};

// A bar for power p fills rows 240 - 2p to 239, its top row black. The expected colours fit 255 -
// (row - top) * 255 / height: power 50 starts on row 140 with height 100, so row 141 is 255 - 2 =
// 253 (fd) and row 239 is 255 - 252 = 3.
void TodayTest::bars_data() {
    QTest::addColumn<bool>("compare");
    QTest::addColumn<FourPowers>("p1");
    QTest::addColumn<FourPowers>("p2");
    QTest::addColumn<QString>("probes"); // "x,y=#rrggbb" separated by blanks

    // Emotional column: well x 10..159, rows 40..239.
    QTest::newRow("power 0 leaves the well bare, without a black line")
        << false << FourPowers{0, 50, 50, 50} << FourPowers{}
        << "85,239=" + well(239) + " 85,238=" + well(238) + " 10,40=" + well(40);
    QTest::newRow("power 50 starts its bar on row 140 with the black line")
        << false << FourPowers{50, 0, 0, 0} << FourPowers{}
        << "85,139=" + well(139) +
               " 85,140=#000000 159,140=#000000 85,141=#fd0000 "
               "85,239=#030000 160,239=#ffffff";
    QTest::newRow("power 100 fills the well and its line lies on row 40")
        << false << FourPowers{100, 0, 0, 0} << FourPowers{}
        << "10,40=#000000 159,40=#000000 10,41=#fe0000 10,39=#ffffff 10,239=#020000";
    // Height 2, starting on row 238: row 239 is 255 - 127 = 128, which is 80 in hex.
    QTest::newRow("power 1 is a two-row bar: the line and one bar row")
        << false << FourPowers{0, 0, 1, 0} << FourPowers{}
        << "400,237=" + well(237) + " 400,238=#000000 400,239=#008000";
    QTest::newRow("each cycle has its own colour")
        << false << FourPowers{100, 100, 100, 100} << FourPowers{}
        << "85,41=#fe0000 245,41=#fefe00 405,41=#00fe00 565,41=#fe00fe";
    // Person 1 has x 170 to 243, person 2 has 246 to 319, and 74 + 2 + 74 makes the well's 150.
    // Person 2's colour is half as bright: 40 against 80.
    QTest::newRow("two persons: 74-pixel bars with a two-pixel gap of well")
        << true << FourPowers{100, 100, 100, 100} << FourPowers{100, 100, 100, 100}
        << "170,140=#808000 243,140=#808000 244,140=" + well(140) + " 245,140=" + well(140) +
               " 246,140=#404000 319,140=#404000 320,140=#ffffff";
    QTest::newRow("two persons: person 2's colours, and a bare half for power 0")
        << true << FourPowers{0, 0, 0, 0} << FourPowers{100, 100, 100, 100}
        << "50,140=" + well(140) + " 86,140=#400000 406,140=#004000 566,140=#400040";
}

void TodayTest::bars() {
    QFETCH(bool, compare);
    QFETCH(FourPowers, p1);
    QFETCH(FourPowers, p2);
    QFETCH(QString, probes);
    WindowFixture fx(kSettings, kNow);
    fx.settle();
    MainWindow& w = *fx.window;
    control<QCheckBox>(panelNamed(w, ids::setup::panel), ids::setup::compareBox)
        ->setChecked(compare);
    setPowers(w, p1, p2);
    press(w, ids::window::todayOpener);
    QVERIFY(w.sharedPicture());
    QCOMPARE(w.sharedPicture()->size(), QSize(655, 284));
    for (const QString& probe : probes.split(' ', Qt::SkipEmptyParts)) {
        const QStringList xy = probe.section('=', 0, 0).split(',');
        const QString expected = probe.section('=', 1);
        QCOMPARE(pixelHex(*w.sharedPicture(), xy[0].toInt(), xy[1].toInt()) + " at " + probe,
                 expected + " at " + probe);
    }
}

void TodayTest::wellsAndFrames() {
    WindowFixture fx(kSettings, kNow);
    fx.settle();
    MainWindow& w = *fx.window;
    setPowers(w, {0, 0, 0, 0}, {});
    press(w, ids::window::todayOpener);
    const QImage& img = *w.sharedPicture();
    for (int x0 : {10, 170, 330, 490}) {
        for (int y = 40; y < 240; ++y) {
            QCOMPARE(pixelHex(img, x0, y), well(y));
            QCOMPARE(pixelHex(img, x0 + 149, y), well(y));
        }
        for (int y = 39; y <= 240; ++y) {
            QCOMPARE(pixelHex(img, x0 - 1, y), QStringLiteral("#ffffff"));
            QCOMPARE(pixelHex(img, x0 + 150, y), QStringLiteral("#ffffff"));
        }
        for (int x = x0 - 1; x <= x0 + 150; ++x) {
            QCOMPARE(pixelHex(img, x, 39), QStringLiteral("#ffffff"));
            QCOMPARE(pixelHex(img, x, 240), QStringLiteral("#ffffff"));
        }
        // Outside the frame lies the five-band background.
        QVERIFY(pixelHex(img, x0 + 151, 100) != QStringLiteral("#ffffff"));
        QVERIFY(pixelHex(img, x0, 241) != QStringLiteral("#ffffff"));
    }
    QCOMPARE(pixelHex(img, 0, 0), QStringLiteral("#000000"));
    QCOMPARE(pixelHex(img, 131, 10), QStringLiteral("#ff0000"));
}

void TodayTest::labels_data() {
    QTest::addColumn<bool>("compare");
    QTest::addColumn<QString>("name1");
    QTest::addColumn<QString>("name2");
    QTest::addColumn<QString>("label");
    QTest::addColumn<QRect>("bounds");
    QTest::addColumn<QString>("text");

    QTest::newRow("one person: the power and a percent sign, full width")
        << false << "Annabelle"
        << "Bo" << ids::today::person1Intellectual << QRect(170, 150, 150, 82) << "67%";
    QTest::newRow("one person: a power of 0 reads 0%")
        << false << "Annabelle"
        << "Bo" << ids::today::person1Intuitive << QRect(490, 150, 150, 82) << "0%";
    QTest::newRow("two persons: person 1's name cut to six characters, CR LF")
        << true << "Annabelle"
        << "Bo" << ids::today::person1Emotional << QRect(10, 150, 75, 82) << "Annabe\r\n61%";
    QTest::newRow("two persons: a short name is used whole")
        << true << "Annabelle"
        << "Bo" << ids::today::person2Physical << QRect(406, 150, 75, 82) << "Bo\r\n9%";
    QTest::newRow("two persons: the intellectual label of person 2 stands at 244")
        << true << "Annabelle"
        << "Bo" << ids::today::person2Intellectual << QRect(244, 150, 75, 82) << "Bo\r\n100%";
    QTest::newRow("two persons: the intuitive label of person 2 starts with its bar")
        << true << "Annabelle"
        << "Bo" << ids::today::person2Intuitive << QRect(566, 150, 75, 82) << "Bo\r\n45%";
    QTest::newRow("two persons: blanks count, the name is not trimmed")
        << true << "  Ann  Lee"
        << "" << ids::today::person1Physical << QRect(330, 150, 75, 82) << "  Ann \r\n55%";
    QTest::newRow("two persons: an empty name leaves the line break first")
        << true << "  Ann  Lee"
        << "" << ids::today::person2Emotional << QRect(86, 150, 75, 82) << "\r\n1%";
    QTest::newRow("cycle names stand over their columns")
        << true << "A"
        << "B" << ids::today::physicalName << QRect(330, 19, 150, 18) << "Physical";
}

void TodayTest::labels() {
    QFETCH(bool, compare);
    QFETCH(QString, name1);
    QFETCH(QString, name2);
    QFETCH(QString, label);
    QFETCH(QRect, bounds);
    QFETCH(QString, text);
    WindowFixture fx(kSettings, kNow);
    fx.settle();
    MainWindow& w = *fx.window;
    control<QCheckBox>(panelNamed(w, ids::setup::panel), ids::setup::compareBox)
        ->setChecked(compare);
    control<Edit>(panelNamed(w, ids::setup::panel), ids::setup::person1Name)->setText(name1);
    control<Edit>(panelNamed(w, ids::setup::panel), ids::setup::person2Name)->setText(name2);
    setPowers(w, {61, 67, 55, 0}, {1, 100, 9, 45});
    press(w, ids::window::todayOpener);
    auto* l = control<Label>(panelNamed(w, ids::today::panel), label);
    QVERIFY(l);
    QCOMPARE(l->geometry(), bounds);
    QCOMPARE(l->text(), text);
    QVERIFY(!l->isHidden());
}

void TodayTest::comparisonOffAgainHidesPersonTwo() {
    WindowFixture fx(kSettings, kNow);
    fx.settle();
    MainWindow& w = *fx.window;
    control<QCheckBox>(panelNamed(w, ids::setup::panel), ids::setup::compareBox)->setChecked(true);
    setPowers(w, {100, 100, 100, 100}, {100, 100, 100, 100});
    press(w, ids::window::todayOpener);
    fadeToEnd(w);
    control<QCheckBox>(panelNamed(w, ids::setup::panel), ids::setup::compareBox)->setChecked(false);
    press(w, ids::window::todayOpener);
    for (Label* l :
         {control<Label>(panelNamed(w, ids::today::panel), ids::today::person2Emotional),
          control<Label>(panelNamed(w, ids::today::panel), ids::today::person2Intellectual),
          control<Label>(panelNamed(w, ids::today::panel), ids::today::person2Physical),
          control<Label>(panelNamed(w, ids::today::panel), ids::today::person2Intuitive)})
        QVERIFY2(l->isHidden(), qPrintable(l->objectName()));
    for (Label* l :
         {control<Label>(panelNamed(w, ids::today::panel), ids::today::person1Emotional),
          control<Label>(panelNamed(w, ids::today::panel), ids::today::person1Intellectual),
          control<Label>(panelNamed(w, ids::today::panel), ids::today::person1Physical),
          control<Label>(panelNamed(w, ids::today::panel), ids::today::person1Intuitive)}) {
        QCOMPARE(l->width(), 150);
        QCOMPARE(l->text(), QStringLiteral("100%"));
    }
    // One bar across the whole well again: no gap at 244..245.
    QCOMPARE(pixelHex(*w.sharedPicture(), 244, 140), QStringLiteral("#808000"));
    QCOMPARE(pixelHex(*w.sharedPicture(), 319, 140), QStringLiteral("#808000"));
}

void TodayTest::layoutOfTheOpenPanel() {
    WindowFixture fx(kSettings, kNow);
    fx.settle();
    MainWindow& w = *fx.window;
    press(w, ids::window::todayOpener);
    QCOMPARE(w.size(), QSize(655, 284));
    QCOMPARE(control<Panel>(panelNamed(w, ids::today::panel), ids::today::panel)->geometry(),
             QRect(0, 0, 655, 284));
    QCOMPARE(
        control<PaintBox>(panelNamed(w, ids::today::panel), ids::today::background)->geometry(),
        QRect(0, 0, 655, 284));
    QCOMPARE(control<Shape>(panelNamed(w, ids::today::panel), ids::today::frame)->geometry(),
             QRect(1, 1, 653, 282));
    QCOMPARE(
        control<Panel>(panelNamed(w, ids::today::panel), ids::today::chartButtonBox)->geometry(),
        QRect(189, 245, 97, 28));
    QCOMPARE(control<Panel>(panelNamed(w, ids::today::panel), ids::today::statisticsButtonBox)
                 ->geometry(),
             QRect(293, 245, 48, 28));
    QCOMPARE(
        control<Panel>(panelNamed(w, ids::today::panel), ids::today::setupButtonBox)->geometry(),
        QRect(352, 245, 58, 28));
    QCOMPARE(control<Panel>(panelNamed(w, ids::today::panel), ids::today::okButtonBox)->geometry(),
             QRect(420, 245, 39, 28));
    QCOMPARE(control<Label>(panelNamed(w, ids::today::panel), ids::today::heading)->text(),
             QStringLiteral("Biorhythm of Annabelle for today : 05/03/2013"));
    QVERIFY(!control<Panel>(panelNamed(w, ids::today::panel), ids::today::panel)->isHidden());
    QCOMPARE(w.holdsSharedPicture(), true);
    QCOMPARE(w.fade().direction(), FadeDirection::In);
    QVERIFY(control<Timer>(w, ids::window::fadeTimer)->enabled());
    QVERIFY(w.isVisible());
    // The paint box copies the bitmap: what the window shows is what was drawn.
    fadeToEnd(w);
    const QImage shown = control<PaintBox>(panelNamed(w, ids::today::panel), ids::today::background)
                             ->grab()
                             .toImage()
                             .convertToFormat(QImage::Format_RGB32);
    QCOMPARE(pixelHex(shown, 85, 140), pixelHex(*w.sharedPicture(), 85, 140));
    QCOMPARE(pixelHex(shown, 600, 260), pixelHex(*w.sharedPicture(), 600, 260));
}

void TodayTest::reopeningShowsTheNewPowers() {
    WindowFixture fx(kSettings, kNow);
    fx.settle();
    MainWindow& w = *fx.window;
    setPowers(w, {100, 0, 0, 0}, {});
    press(w, ids::window::todayOpener);
    fadeToEnd(w);
    press(panelNamed(w, ids::today::panel), ids::today::okButton);
    fadeToEnd(w);
    QVERIFY(!w.sharedPicture());
    setPowers(w, {0, 0, 0, 0}, {});
    press(w, ids::window::todayOpener);
    QCOMPARE(pixelHex(*w.sharedPicture(), 85, 40), well(40));
}

void TodayTest::openedFromTheMenuOverTheChart() {
    WindowFixture fx(kSettings, kNow);
    fx.settle();
    MainWindow& w = *fx.window;
    // A chart as its show routine leaves it: shown, full size, opaque.
    w.resize(812, 430);
    control<Panel>(panelNamed(w, ids::chart::panel), ids::chart::panel)->show();
    w.show();
    w.fade().setAlphaBlendValue(255);
    control<QAction>(w, ids::tray::todayItem)->trigger();
    QCOMPARE(w.fade().alphaBlendValue(), 0);
    QVERIFY(control<Panel>(panelNamed(w, ids::chart::panel), ids::chart::panel)->isHidden());
    QVERIFY(!control<Panel>(panelNamed(w, ids::today::panel), ids::today::panel)->isHidden());
    QCOMPARE(w.size(), QSize(655, 284));
    // The offscreen screen is 800 x 800: (800 - 655) / 2 = 72.5 rounds toward zero.
    QCOMPARE(w.screen()->geometry().size(), QSize(800, 800));
    QCOMPARE(w.pos(), QPoint(72, 258));
    fadeToEnd(w);
    QCOMPARE(w.fade().alphaBlendValue(), 255);
}

QTEST_MAIN(TodayTest)
#include "test_today.moc"
