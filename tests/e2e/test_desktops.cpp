// SPDX-License-Identifier: GPL-3.0-or-later
// The real program on whole desktops brought up by the test: GNOME Shell with its AppIndicator
// extension and KDE Plasma on the test's X display, KDE Plasma on Wayland with the program on its
// Xwayland. Each row starts its desktop once.
#include <QtTest>

#include "harness.h"

#include <QDBusConnection>
#include <QDBusMessage>
#include <QScopeGuard>
#include <QSet>

using namespace ondulis::e2e;

namespace {

const QString kAnn = QStringLiteral("Ann;1980;06;15;Bob\"1975;06;02;0;0;1\n");
const QString kNoTray = QStringLiteral("no-tray");
const QString kToday = QStringLiteral("@2013-03-05 14:00:00");

QStringList idsOf(const QList<StatusNotifierEntry>& entries) {
    QStringList ids;
    for (const StatusNotifierEntry& e : entries)
        ids << e.id;
    return ids;
}

// The four items on the watcher with four distinct Ids of the program's form.
void verifyFourItems(qint64 pid) {
    QTRY_COMPARE_WITH_TIMEOUT(statusNotifierEntriesOf(pid).size(), 4, 20000);
    const QList<StatusNotifierEntry> entries = statusNotifierEntriesOf(pid);
    const QStringList ids = idsOf(entries);
    QCOMPARE(QSet<QString>(ids.begin(), ids.end()).size(), 4);
    for (const StatusNotifierEntry& e : entries) {
        QVERIFY2(e.id.startsWith(QStringLiteral("ondulis-")), qPrintable(e.id));
        QVERIFY2(e.title.startsWith(QStringLiteral("Ondulis")), qPrintable(e.title));
    }
    qInfo("items on the watcher: %s", qPrintable(ids.join(QStringLiteral(", "))));
}

// "emotional at (x, y), ...", for messages.
QString spotsText(const QList<ColourSpot>& spots) {
    QStringList parts;
    for (const ColourSpot& s : spots)
        parts << QStringLiteral("%1 at (%2, %3)").arg(s.cycle).arg(s.centre.x()).arg(s.centre.y());
    return parts.isEmpty() ? QStringLiteral("no icon") : parts.join(QStringLiteral(", "));
}

// Four distinct pictures in the desktop's panel, found by colour, left to right in the cycles'
// order.
void verifyFourIconsShown(const Desktop& desktop, QList<ColourSpot>* spots = nullptr) {
    // A tray adds its icons one by one and lays them out again each time: read them once four
    // have stood where they are for a second.
    QList<ColourSpot> found;
    QElapsedTimer still;
    auto settled = [&] {
        const QList<ColourSpot> now = cycleColours(screenshot(), desktop.panelArea());
        const bool same = now.size() == found.size() &&
                          std::equal(now.begin(), now.end(), found.begin(),
                                     [](const ColourSpot& a, const ColourSpot& b) {
                                         return a.cycle == b.cycle && a.centre == b.centre;
                                     });
        if (!same || !still.isValid()) still.start();
        found = now;
        return found.size() == 4 && still.elapsed() >= 1000;
    };
    if (!QTest::qWaitFor(settled, 30000)) {
        // What the shell said about its tray, for the reason.
        const QString log = desktop.log();
        qInfo("%s", qPrintable(log.right(6000)));
        // GNOME's extension drops an item whose proxy it could not set up, and never shows it.
        static const QRegularExpression dropped(
            QStringLiteral(R"(While initi?alizing proxy for (\S+): (.*))"));
        for (auto m = dropped.globalMatch(log); m.hasNext();) {
            const QRegularExpressionMatch d = m.next();
            qWarning("the tray dropped %s: %s", qPrintable(d.captured(1)),
                     qPrintable(d.captured(2)));
        }
        QFAIL(qPrintable(QStringLiteral("the tray's icons did not settle: %1 standing for %2 ms")
                             .arg(spotsText(found))
                             .arg(still.elapsed())));
    }
    const QStringList order = cycleNames(found);
    qInfo("icons left to right: %s", qPrintable(order.join(QStringLiteral(", "))));
    // In the cycles' order, however the desktop's tray sorts or adds its items.
    QCOMPARE(order, QStringList({"emotional", "intellectual", "physical", "intuitive"}));
    if (spots) *spots = found;
}

// Distance from a point to a rectangle (0 inside).
int distance(const QPoint& p, const QRect& r) {
    const int dx = std::max({r.left() - p.x(), 0, p.x() - r.right()});
    const int dy = std::max({r.top() - p.y(), 0, p.y() - r.bottom()});
    return int(std::lround(std::hypot(dx, dy)));
}

// The tray goes away (GNOME's extension switched off): after ten seconds today's power shows in
// a window; it comes back: the window goes and the four icons show again, in the same process.
void verifyTrayAwayAndBack(Desktop& desktop, qint64 pid) {
    QVERIFY2(desktop.setTray(false), qPrintable(desktop.log()));
    QElapsedTimer away;
    away.start();
    QTRY_VERIFY_WITH_TIMEOUT(roleWindow(kNoTray), 30000);
    QVERIFY2(away.elapsed() >= 9000, "the window came before the tray had ten seconds");
    QVERIFY2(desktop.setTray(true), qPrintable(desktop.log()));
    verifyFourItems(pid);
    if (QTest::currentTestFailed()) return;
    QTRY_VERIFY_WITH_TIMEOUT(!roleWindow(kNoTray), 10000);
    QCOMPARE(xembedIcons().size(), 0);
    qInfo("the tray came back:");
    verifyFourIconsShown(desktop);
}

} // namespace

class DesktopsTest : public QObject {
    Q_OBJECT
private slots:
    void gnomeExtensionOnBeforeTheProgram();
    void gnomeExtensionSwitchedOnAfterTheProgram();
    void plasmaX11ItemsAndALeftClick();
    void plasmaWaylandActivateOpensTheMenuAtThePoint();
};

void DesktopsTest::gnomeExtensionOnBeforeTheProgram() {
    QElapsedTimer took;
    took.start();
    Desktop gnome(Desktop::Gnome);
    QVERIFY2(gnome.start(true), qPrintable(gnome.log()));
    qInfo("GNOME Shell up after %lld ms", took.elapsed());
    Program program(kAnn);
    program.start(kToday, gnome.programEnvironment());
    const qint64 pid = program.process().processId();
    verifyFourItems(pid);
    if (QTest::currentTestFailed()) return;
    // The extension is an XEmbed tray too: nothing of the program may sit there.
    QCOMPARE(xembedIcons().size(), 0);
    verifyFourIconsShown(gnome);
    if (QTest::currentTestFailed()) return;
    QVERIFY(!roleWindow(kNoTray));
    QCOMPARE(program.process().processId(), pid);
    const QStringList warnings = program.unexpectedWarnings();
    QVERIFY2(warnings.isEmpty(), qPrintable(warnings.join('\n')));
    qInfo("row took %lld ms", took.elapsed());
}

void DesktopsTest::gnomeExtensionSwitchedOnAfterTheProgram() {
    QElapsedTimer took;
    took.start();
    Desktop gnome(Desktop::Gnome);
    QVERIFY2(gnome.start(false), qPrintable(gnome.log()));
    qInfo("GNOME Shell up after %lld ms", took.elapsed());
    Program program(kAnn);
    program.start(kToday, gnome.programEnvironment());
    const qint64 pid = program.process().processId();
    // No tray yet: today's power in a window.
    QTRY_VERIFY_WITH_TIMEOUT(roleWindow(kNoTray), 30000);
    QCOMPARE(statusNotifierEntriesOf(pid).size(), 0);
    QVERIFY2(gnome.setTray(true), qPrintable(gnome.log()));
    // The extension offers both kinds of tray; the items end on its StatusNotifier side, each
    // with a picture of its own, in the same process.
    verifyFourItems(pid);
    if (QTest::currentTestFailed()) return;
    QTRY_COMPARE_WITH_TIMEOUT(xembedIcons().size(), 0, 10000);
    verifyFourIconsShown(gnome);
    if (QTest::currentTestFailed()) return;
    QTRY_VERIFY_WITH_TIMEOUT(!roleWindow(kNoTray), 10000);
    // Switched off and on again.
    verifyTrayAwayAndBack(gnome, pid);
    if (QTest::currentTestFailed()) return;
    QCOMPARE(program.process().state(), QProcess::Running);
    QCOMPARE(program.process().processId(), pid);
    const QStringList warnings = program.unexpectedWarnings();
    QVERIFY2(warnings.isEmpty(), qPrintable(warnings.join('\n')));
    qInfo("row took %lld ms", took.elapsed());
}

void DesktopsTest::plasmaX11ItemsAndALeftClick() {
    QElapsedTimer took;
    took.start();
    Desktop plasma(Desktop::Plasma);
    QVERIFY2(plasma.start(), qPrintable(plasma.log()));
    qInfo("Plasma up after %lld ms", took.elapsed());
    Program program(kAnn);
    program.start(kToday, plasma.programEnvironment());
    const qint64 pid = program.process().processId();
    verifyFourItems(pid);
    if (QTest::currentTestFailed()) return;
    QCOMPARE(xembedIcons().size(), 0);
    QList<ColourSpot> spots;
    verifyFourIconsShown(plasma, &spots);
    if (QTest::currentTestFailed()) return;
    QVERIFY(!roleWindow(kNoTray));
    // A left click on an item: Plasma sends Activate and the program opens its own menu at the
    // pointer.
    QTRY_VERIFY_WITH_TIMEOUT(!mappedWindow(QSize(232, 40)), 20000); // the banner left
    const QPoint at = spots.first().centre;
    XWindow menu;
    QVERIFY2(clickForNewWindow(at, 1, &menu), "no menu after the click");
    qInfo("clicked at (%d, %d); menu at (%d, %d) %dx%d", at.x(), at.y(), menu.geometry.x(),
          menu.geometry.y(), menu.geometry.width(), menu.geometry.height());
    QVERIFY2(distance(at, menu.geometry) <= 24, "the menu opened away from the click");
    key(QStringLiteral("Escape"));
    QTRY_VERIFY_WITH_TIMEOUT(!mappedWindow(menu.geometry.size()), 10000);
    // plasmashell ends and starts again (kded5 keeps the watcher): the icons come back.
    QVERIFY(plasma.setTray(false));
    QTRY_COMPARE_WITH_TIMEOUT(cycleColours(screenshot(), plasma.panelArea()).size(), 0, 10000);
    QVERIFY2(plasma.setTray(true), qPrintable(plasma.log()));
    qInfo("plasmashell started again:");
    verifyFourIconsShown(plasma);
    if (QTest::currentTestFailed()) return;
    QCOMPARE(statusNotifierEntriesOf(pid).size(), 4);
    QVERIFY(!roleWindow(kNoTray));
    QCOMPARE(program.process().processId(), pid);
    const QStringList warnings = program.unexpectedWarnings();
    QVERIFY2(warnings.isEmpty(), qPrintable(warnings.join('\n')));
    qInfo("row took %lld ms", took.elapsed());
}

void DesktopsTest::plasmaWaylandActivateOpensTheMenuAtThePoint() {
    QElapsedTimer took;
    took.start();
    Desktop plasma(Desktop::PlasmaWayland);
    QVERIFY2(plasma.start(), qPrintable(plasma.log()));
    qInfo("Plasma on Wayland up after %lld ms, Xwayland on %s", took.elapsed(),
          qPrintable(plasma.xDisplay()));
    Program program(kAnn);
    program.start(kToday, plasma.programEnvironment());
    const qint64 pid = program.process().processId();
    verifyFourItems(pid);
    if (QTest::currentTestFailed()) return;
    // The X tools look at the desktop's Xwayland, where the program's windows are.
    const QByteArray testDisplay = qgetenv("DISPLAY");
    qputenv("DISPLAY", plasma.xDisplay().toLocal8Bit());
    const auto restore = qScopeGuard([&] { qputenv("DISPLAY", testDisplay); });
    QTRY_VERIFY_WITH_TIMEOUT(!mappedWindow(QSize(232, 40)), 20000); // the banner left
    QList<QString> before;
    for (const XWindow& w : programWindows())
        before << w.id;
    // A left click on the tray in the bottom panel: Plasma calls Activate with the click's
    // point. A program on Xwayland sees no pointer there, so only that point can place the menu.
    const QPoint at(1100, 770);
    QDBusMessage activate = QDBusMessage::createMethodCall(
        statusNotifierEntriesOf(pid).first().service, QStringLiteral("/StatusNotifierItem"),
        QStringLiteral("org.kde.StatusNotifierItem"), QStringLiteral("Activate"));
    activate << at.x() << at.y();
    const QDBusMessage reply = QDBusConnection::sessionBus().call(activate);
    QVERIFY2(reply.type() == QDBusMessage::ReplyMessage, qPrintable(reply.errorMessage()));
    XWindow menu;
    QTRY_VERIFY_WITH_TIMEOUT(
        [&] {
            for (const XWindow& w : programWindows())
                if (!before.contains(w.id)) menu = w;
            return !menu.id.isEmpty();
        }(),
        10000);
    qInfo("Activate(%d, %d); menu at (%d, %d) %dx%d", at.x(), at.y(), menu.geometry.x(),
          menu.geometry.y(), menu.geometry.width(), menu.geometry.height());
    QVERIFY2(distance(at, menu.geometry) <= 24, "the menu opened away from the tray's point");
    QCOMPARE(program.process().processId(), pid);
    const QStringList warnings = program.unexpectedWarnings();
    QVERIFY2(warnings.isEmpty(), qPrintable(warnings.join('\n')));
    qInfo("row took %lld ms", took.elapsed());
}

QTEST_MAIN(DesktopsTest)
#include "test_desktops.moc"
