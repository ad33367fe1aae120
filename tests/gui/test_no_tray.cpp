// Without a tray, today's power is shown in a plain window that follows the tray icons, goes
// when a tray comes, and comes back when a later start asks for it.
#include <QtTest>

#include "app/tray_presence.h"
#include "guitest.h"
#include "model/cycles.h"

using namespace ondulis;
using namespace ondulis::test;

namespace {

const DateTime kDay = fromCivil(2013, 3, 5, 14, 0, 0);

} // namespace

class NoTrayTest : public QObject {
    Q_OBJECT
private slots:
    void cleanup() { TrayPresence::setTrayCheckForTests({}); }
    void windowShowsTheIcons_data();
    void windowShowsTheIcons();
    void aTrayTakesOverAndALaterStartBringsItBack();
    void aLateTrayWaitsForTheWindowToClose();
};

void NoTrayTest::windowShowsTheIcons_data() {
    QTest::addColumn<QString>("line");
    QTest::addColumn<int>("rows");
    QTest::newRow("four icons: four rows")
        << QStringLiteral("Ann;1980;06;15;Bob\"1975;06;02;0;0;1\n") << 4;
    QTest::newRow("one icon: one row with all four powers")
        << QStringLiteral("Ann;1980;06;15;Bob\"1975;06;02;0;1;1\n") << 1;
    QTest::newRow("a name with markup is shown as typed")
        << QStringLiteral("<b>Ann</b>;1980;06;15;Bob\"1975;06;02;0;0;1\n") << 4;
}

void NoTrayTest::windowShowsTheIcons() {
    QFETCH(QString, line);
    QFETCH(int, rows);
    TrayPresence::setTrayCheckForTests([] { return false; });
    WindowFixture fx(line, kDay);
    fx.settle();
    Tondulism& w = *fx.window;
    QVERIFY(w.trayPresence->noTray());
    NoTrayWindow* window = w.trayPresence->window();
    QVERIFY(window);
    QVERIFY(window->isVisible());
    QVERIFY(!(window->windowFlags() & Qt::FramelessWindowHint));
    const auto* note = window->findChild<QLabel*>(QStringLiteral("noTrayNote"));
    QVERIFY(note->text().contains(QStringLiteral("AppIndicator")));
    QSystemTrayIcon* icons[4] = {w.TrayIcon1, w.TrayIcon2, w.TrayIcon3, w.TrayIcon4};
    int shown = 0;
    for (int i = 0; i < 4; ++i) {
        const auto* hint = window->findChild<QLabel*>(QStringLiteral("noTrayHint%1").arg(i + 1));
        const auto* picture =
            window->findChild<QLabel*>(QStringLiteral("noTrayPicture%1").arg(i + 1));
        QCOMPARE(hint->isVisible(), icons[i]->isVisible());
        if (!hint->isVisible()) continue;
        ++shown;
        QVERIFY(!icons[i]->toolTip().isEmpty());
        QCOMPARE(hint->text(), icons[i]->toolTip());
        QCOMPARE(hint->textFormat(), Qt::PlainText);
        QCOMPARE(picture->pixmap().toImage(), icons[i]->icon().pixmap(32).toImage());
    }
    QCOMPARE(shown, rows);
    // The day changes: the window follows the icons.
    const QString before = icons[0]->toolTip();
    fx.clock = kDay + 1;
    w.Timer3Timer();
    QVERIFY(icons[0]->toolTip() != before);
    QCOMPARE(window->findChild<QLabel*>(QStringLiteral("noTrayHint1"))->text(),
             icons[0]->toolTip());
}

void NoTrayTest::aTrayTakesOverAndALaterStartBringsItBack() {
    bool tray = false;
    TrayPresence::setTrayCheckForTests([&tray] { return tray; });
    WindowFixture fx(QStringLiteral("Ann;1980;06;15;Bob\"1975;06;02;0;0;1\n"), kDay);
    fx.settle();
    Tondulism& w = *fx.window;
    NoTrayWindow* window = w.trayPresence->window();
    QVERIFY(window && window->isVisible());
    // Closing it leaves the program running and the window reachable.
    window->close();
    QVERIFY(!window->isVisible());
    w.trayPresence->showOnRequest();
    QVERIFY(window->isVisible());
    // A tray appears: the next update puts the window away.
    tray = true;
    w.BIOICON();
    QVERIFY(!w.trayPresence->noTray());
    QVERIFY(!window->isVisible());
    // With a tray, a later start shows today's power in the window itself.
    w.trayPresence->showOnRequest();
    QVERIFY(!window->isVisible());
    QVERIFY(w.Panel5->isVisibleTo(&w));
    QCOMPARE(w.size(), QSize(655, 284));
}

void NoTrayTest::aLateTrayWaitsForTheWindowToClose() {
    TrayPresence::setTrayCheckForTests([] { return false; });
    WindowFixture fx(QStringLiteral("Ann;1980;06;15;Bob\"1975;06;02;0;0;1\n"), kDay);
    fx.settle();
    Tondulism& w = *fx.window;
    int restarts = 0;
    w.restartProgram = [&restarts] { ++restarts; };
    // Today's power is open: the start in place waits for its fade-out.
    w.Button11Click();
    fadeToEnd(w);
    QVERIFY(w.isVisible());
    w.trayPresence->restartWhenHidden(QStringLiteral("a tray came"));
    w.trayPresence->restartWhenHidden(QStringLiteral("a tray came"));
    QCOMPARE(restarts, 0);
    w.lbutton8Click();
    fadeToEnd(w);
    QVERIFY(!w.isVisible());
    QTRY_COMPARE(restarts, 1);
    // With the window hidden it starts again at once.
    w.trayPresence->restartWhenHidden(QStringLiteral("a tray came"));
    QCOMPARE(restarts, 2);
}

QTEST_MAIN(NoTrayTest)
#include "test_no_tray.moc"
