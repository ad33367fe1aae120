// SPDX-License-Identifier: GPL-3.0-or-later
// Without a tray, today's power is shown in a plain window that follows the tray icons, goes
// when a tray comes, and comes back when a later start asks for it.
#include <QtTest>

#include "guitest.h"
#include "model/cycles.h"
#include "tray/tray_presence.h"

using namespace ondulis;
using namespace ondulis::test;

namespace {

// Replaces the check for a system tray with a function of the test's own, so both situations can
// be played on any desktop. With no tray, the window's labels are compared with the tray items
// they mirror, before and after a change of day; a switchable answer then plays a tray turning up
// while the program runs. The replacement is shared static state, so it has to be in place before
// the window is built and is removed after each test.
const DateTime kDay = fromCivil(2013, 3, 5, 14, 0, 0);

} // namespace

class NoTrayTest : public QObject {
    Q_OBJECT
private slots:
    // An empty function removes the replacement. It must not outlive its test, as one of them
    // captures a local variable by reference.
    void cleanup() { TrayPresence::setTrayCheckForTests({}); }
    void adviceNamesTheUsersDesktop_data();
    void adviceNamesTheUsersDesktop();
    void windowShowsTheIcons_data();
    void windowShowsTheIcons();
    void aTrayTakesOverAndALaterStartBringsItBack();
};

void NoTrayTest::adviceNamesTheUsersDesktop_data() {
    QTest::addColumn<QByteArray>("desktop"); // XDG_CURRENT_DESKTOP
    QTest::addColumn<QString>("named");
    QTest::addColumn<QStringList>("notNamed");
    const QStringList all{"GNOME", "KDE", "Xfce", "LXQt"};
    // Gives the desktops that the advice must leave out: for "GNOME" that is KDE, Xfce and LXQt.
    auto others = [&all](const QString& one) {
        QStringList rest = all;
        rest.removeAll(one);
        return rest;
    };
    QTest::newRow("GNOME: the AppIndicator extension")
        << QByteArray("GNOME") << "AppIndicator" << others("GNOME");
    // The variable may hold several names separated by colons, so a comparison with the whole
    // value would miss GNOME here.
    QTest::newRow("Ubuntu's list naming GNOME second")
        << QByteArray("ubuntu:GNOME") << "AppIndicator" << others("GNOME");
    QTest::newRow("KDE Plasma: the System Tray widget")
        << QByteArray("KDE") << "System Tray widget" << others("KDE");
    QTest::newRow("Xfce, in capitals")
        << QByteArray("XFCE") << "Status Tray plugin" << others("Xfce");
    QTest::newRow("LXQt") << QByteArray("LXQt") << "Status Notifier plugin" << others("LXQt");
    // All four names are forbidden, so advice for a wrongly guessed desktop fails the row.
    QTest::newRow("an unknown desktop: no desktop named")
        << QByteArray("sway") << "notification area" << all;
    QTest::newRow("unset: no desktop named") << QByteArray() << "notification area" << all;
}

void NoTrayTest::adviceNamesTheUsersDesktop() {
    QFETCH(QByteArray, desktop);
    QFETCH(QString, named);
    QFETCH(QStringList, notNamed);
    const QString advice = noTrayAdvice(desktop);
    QVERIFY2(advice.contains(named), qPrintable(advice));
    for (const QString& other : notNamed)
        QVERIFY2(!advice.contains(other), qPrintable(advice));
}

void NoTrayTest::windowShowsTheIcons_data() {
    QTest::addColumn<QString>("line");
    QTest::addColumn<int>("rows");
    QTest::newRow("four icons: four rows")
        << QStringLiteral("Ann;1980;06;15;Bob\"1975;06;02;0;0;1\n") << 4;
    // The second of the three closing flags is what differs from the row above, and it reduces
    // four icons to one.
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
    MainWindow& w = *fx.window;
    QVERIFY(w.tray().presence().noTray());
    NoTrayWindow* window = w.tray().presence().noTrayWindow();
    QVERIFY(window);
    QVERIFY(window->isVisible());
    QCOMPARE(window->windowTitle(), w.windowTitle());
    QVERIFY(!(window->windowFlags() & Qt::FramelessWindowHint));
    const auto* note = window->findChild<QLabel*>(QString::fromLatin1(ids::tray::noTrayNote));
    QVERIFY(note->text().contains(noTrayAdvice(qgetenv("XDG_CURRENT_DESKTOP"))));
    TrayItem* icons[4] = {control<TrayItem>(w, ids::tray::emotionalIcon),
                          control<TrayItem>(w, ids::tray::intellectualIcon),
                          control<TrayItem>(w, ids::tray::physicalIcon),
                          control<TrayItem>(w, ids::tray::intuitiveIcon)};
    int shown = 0;
    for (int i = 0; i < 4; ++i) {
        const auto* hint =
            window->findChild<QLabel*>(QString::fromLatin1(ids::tray::noTrayHints[i]));
        const auto* picture =
            window->findChild<QLabel*>(QString::fromLatin1(ids::tray::noTrayPictures[i]));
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
    fire(w, ids::banner::dayCheckTimer);
    QVERIFY(icons[0]->toolTip() != before);
    QCOMPARE(
        window->findChild<QLabel*>(QString::fromLatin1(ids::tray::noTrayEmotionalHint))->text(),
        icons[0]->toolTip());
}

void NoTrayTest::aTrayTakesOverAndALaterStartBringsItBack() {
    bool tray = false;
    TrayPresence::setTrayCheckForTests([&tray] { return tray; });
    WindowFixture fx(QStringLiteral("Ann;1980;06;15;Bob\"1975;06;02;0;0;1\n"), kDay);
    fx.settle();
    MainWindow& w = *fx.window;
    NoTrayWindow* window = w.tray().presence().noTrayWindow();
    QVERIFY(window && window->isVisible());
    // Closing it leaves the program running and the window reachable.
    window->close();
    QVERIFY(!window->isVisible());
    w.tray().presence().showOnRequest();
    QVERIFY(window->isVisible());
    // A tray appears: the next update puts the window away.
    tray = true;
    w.shell().computePowers();
    QVERIFY(!w.tray().presence().noTray());
    QVERIFY(!window->isVisible());
    // With a tray, a later start shows today's power in the window itself.
    w.tray().presence().showOnRequest();
    QVERIFY(!window->isVisible());
    QVERIFY(control<Panel>(panelNamed(w, ids::today::panel), ids::today::panel)->isVisibleTo(&w));
    QCOMPARE(w.size(), QSize(655, 284));
}

QTEST_MAIN(NoTrayTest)
#include "test_no_tray.moc"
