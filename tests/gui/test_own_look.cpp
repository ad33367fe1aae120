// SPDX-License-Identifier: GPL-3.0-or-later
// The window keeps its own colours and fonts under any desktop theme: a dark palette and a
// larger, bolder system font change none of its pixels. Message boxes follow the desktop.
#include <QMessageBox>
#include <QtTest>

#include "guitest.h"

using namespace ondulis;
using namespace ondulis::test;

namespace {

// Renders one panel at a time in two new windows, first under the application's default look and
// then with a dark palette, a large font or both set on the application, and requires equal
// images. Only the application-wide palette and font differ between the two grabs, and cleanup
// resets them after each row. A last test checks the opposite for a message box and the popup
// menu, which must take the dark palette.
const QString kSettings = QStringLiteral("Annabelle;1980;12;31;Bo\"1975;06;02;0;0;1");
const DateTime kNow = 41338.5; // 05/03/2013 12:00

QPalette darkPalette() {
    // The constructor takes the button colour and then the window colour, so Window is 0x202020,
    // the value the message box test compares; roles not set below are derived from these two.
    QPalette p(QColor(0x35, 0x35, 0x35), QColor(0x20, 0x20, 0x20));
    p.setColor(QPalette::WindowText, Qt::white);
    p.setColor(QPalette::Text, QColor(0xee, 0xee, 0xee));
    p.setColor(QPalette::Base, QColor(0x10, 0x10, 0x10));
    p.setColor(QPalette::ButtonText, Qt::white);
    p.setColor(QPalette::Highlight, QColor(0xff, 0x80, 0x00));
    return p;
}

QFont largeFont() {
    QFont f(QStringLiteral("DejaVu Serif"));
    f.setPointSize(16);
    f.setBold(true);
    f.setItalic(true);
    return f;
}

// The value indexes the panels array in grabPanel, so both must keep the same order: Chart is 2
// and picks Panel2.
enum class Shown { Setup, Today, Chart, DateChooser, Statistics };

// The whole window with one panel open, as the user sees it.
QImage grabPanel(Shown panel) {
    WindowFixture fx(kSettings, kNow);
    fx.settle();
    MainWindow& w = *fx.window;
    switch (panel) {
    case Shown::Setup:
        press(w, ids::window::setupOpener);
        break;
    case Shown::Today:
        press(w, ids::window::todayOpener);
        break;
    case Shown::Chart:
        trigger(w, ids::tray::chartItem);
        break;
    case Shown::DateChooser:
        trigger(w, ids::tray::chartItem);
        fadeToEnd(w);
        press(panelNamed(w, ids::chart::panel), ids::chart::chooseDateButton);
        break;
    case Shown::Statistics:
        trigger(w, ids::tray::statisticsItem);
        if (!QTest::qWaitFor(
                [&] {
                    return control<Panel>(panelNamed(w, ids::statistics::panel),
                                          ids::statistics::progressBanner)
                        ->isHidden();
                },
                20000))
            return QImage();
        break;
    }
    fadeToEnd(w);
    // Nothing to compare unless the panel opened.
    QWidget* const panels[] = {
        control<Panel>(panelNamed(w, ids::setup::panel), ids::setup::panel),
        control<Panel>(panelNamed(w, ids::today::panel), ids::today::panel),
        control<Panel>(panelNamed(w, ids::chart::panel), ids::chart::panel),
        control<Panel>(panelNamed(w, ids::dateChooser::panel), ids::dateChooser::panel),
        control<Panel>(panelNamed(w, ids::statistics::panel), ids::statistics::panel)};
    if (panels[int(panel)]->isHidden() || !w.isVisible()) return QImage();
    return w.grab().toImage().convertToFormat(QImage::Format_RGB32);
}

} // namespace

Q_DECLARE_METATYPE(Shown)

class OwnLookTest : public QObject {
    Q_OBJECT
private slots:
    void cleanup() {
        QApplication::setPalette(QPalette());
        QApplication::setFont(QFont());
    }

    void desktopThemeChangesNoPixel_data() {
        QTest::addColumn<Shown>("panel");
        QTest::addColumn<bool>("dark");
        QTest::addColumn<bool>("large");
        QTest::newRow("birthday setup, dark") << Shown::Setup << true << false;
        QTest::newRow("birthday setup, large font") << Shown::Setup << false << true;
        QTest::newRow("today's power, dark and large") << Shown::Today << true << true;
        QTest::newRow("chart, dark and large") << Shown::Chart << true << true;
        QTest::newRow("date chooser, dark and large") << Shown::DateChooser << true << true;
        QTest::newRow("statistics, dark and large") << Shown::Statistics << true << true;
    }
    void desktopThemeChangesNoPixel() {
        QFETCH(Shown, panel);
        QFETCH(bool, dark);
        QFETCH(bool, large);
        const QImage light = grabPanel(panel);
        if (dark) QApplication::setPalette(darkPalette());
        if (large) QApplication::setFont(largeFont());
        const QImage themed = grabPanel(panel);
        // A null image means the panel never opened, so the light one must be real before the
        // comparison means anything.
        QVERIFY(!light.isNull());
        QCOMPARE(firstDifference(themed, light), QString());
    }

    void messageBoxesFollowTheDesktop() {
        QApplication::setPalette(darkPalette());
        WindowFixture fx(kSettings, kNow);
        fx.settle();
        QMessageBox box(QMessageBox::Warning, fx.window->windowTitle(), QStringLiteral("x"),
                        QMessageBox::Yes);
        QCOMPARE(box.palette().color(QPalette::Window), darkPalette().color(QPalette::Window));
        QCOMPARE(control<QMenu>(*fx.window, ids::tray::menu)->palette().color(QPalette::Window),
                 darkPalette().color(QPalette::Window));
        QVERIFY(fx.window->palette().color(QPalette::Base) != darkPalette().color(QPalette::Base));
    }
};

QTEST_MAIN(OwnLookTest)
#include "test_own_look.moc"
