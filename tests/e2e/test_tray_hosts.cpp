// SPDX-License-Identifier: GPL-3.0-or-later
// The real program with no tray, an XEmbed tray (trayer) and a StatusNotifier tray (lxqt-panel
// on the session bus), each started before the program, after it, or never.
#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusReply>
#include <QScopeGuard>
#include <QtTest>
#include <csignal>

#include "harness.h"

using namespace ondulis::e2e;

namespace {

const QString kAnn = QStringLiteral("Ann;1980;06;15;Bob\"1975;06;02;0;0;1\n");
const QString kNoTray = QStringLiteral("no-tray");

enum Host { NoHost, XEmbedHost, StatusNotifierHost };

} // namespace

namespace {

// Where the panel shows each cycle's picture: the mean x of the pixels of its colour in the
// screen's top band (the tray pictures are bars of the cycles' colours); -1 when none.
QList<int> cyclePositions(const QImage& screen, int bandHeight) {
    const QRgb colours[4] = {qRgb(255, 0, 0), qRgb(255, 255, 0), qRgb(0, 255, 0),
                             qRgb(255, 0, 255)};
    QList<int> positions;
    for (const QRgb colour : colours) {
        qint64 sum = 0;
        int count = 0;
        for (int y = 0; y < bandHeight; ++y)
            for (int x = 0; x < screen.width(); ++x) {
                const QRgb p = screen.pixel(x, y);
                if (qAbs(qRed(p) - qRed(colour)) + qAbs(qGreen(p) - qGreen(colour)) +
                        qAbs(qBlue(p) - qBlue(colour)) <
                    60) {
                    sum += x;
                    ++count;
                }
            }
        positions << (count ? int(sum / count) : -1);
    }
    return positions;
}

QString positionsText(const QList<int>& at) {
    return QStringLiteral("x of red, yellow, lime, magenta: %1 %2 %3 %4")
        .arg(at[0])
        .arg(at[1])
        .arg(at[2])
        .arg(at[3]);
}

// All four shown, left to right in the cycles' order: emotional, intellectual, physical,
// intuitive.
bool inCyclesOrder(const QList<int>& at) {
    return !at.contains(-1) && at[0] < at[1] && at[1] < at[2] && at[2] < at[3];
}

} // namespace

class TrayHostsTest : public QObject {
    Q_OBJECT
private slots:
    void iconsReachTheTray_data();
    void iconsReachTheTray();
    void iconsMoveFromAnXEmbedTrayToAStatusNotifierTray();
    void aBusyTrayGetsTheItemsOnceItAnswers_data();
    void aBusyTrayGetsTheItemsOnceItAnswers();
    void aTrayAwayForTenSecondsBringsTheWindowAndItsReturnTakesTheIcons();
    void xfcePanelShowsTheItemsInOrderAndALeftClickOpensTheMenuThere();
    void closedWindowComesBackOnASecondStart();
};

void TrayHostsTest::iconsReachTheTray_data() {
    QTest::addColumn<int>("host");
    QTest::addColumn<bool>("hostFirst");
    QTest::newRow("no tray: today's power stays in a window") << int(NoHost) << false;
    QTest::newRow("trayer before: four icons embedded") << int(XEmbedHost) << true;
    QTest::newRow("trayer after: the window goes, four icons embedded") << int(XEmbedHost) << false;
    QTest::newRow("status notifier panel before: four items registered")
        << int(StatusNotifierHost) << true;
    QTest::newRow("status notifier panel after: the window goes, four items registered")
        << int(StatusNotifierHost) << false;
}

void TrayHostsTest::iconsReachTheTray() {
    QFETCH(int, host);
    QFETCH(bool, hostFirst);
    const auto kind = host == XEmbedHost ? TrayHost::XEmbed : TrayHost::StatusNotifier;
    TrayHost tray;
    if (host != NoHost && hostFirst) QVERIFY(tray.start(kind));
    Program program(kAnn);
    program.start(QStringLiteral("@2013-03-05 14:00:00"));
    const qint64 pid = program.process().processId();

    if (host == NoHost || !hostFirst) {
        // After the banner, today's power in a window of its own, and nothing in any tray.
        QTRY_VERIFY_WITH_TIMEOUT(roleWindow(kNoTray), 20000);
        QCOMPARE(trayIcons().size(), 0);
        QCOMPARE(statusNotifierItemsOf(pid), 0);
        if (host == NoHost) {
            QTRY_VERIFY_WITH_TIMEOUT(!mappedWindow(QSize(232, 40)), 10000); // the banner left
            QVERIFY(roleWindow(kNoTray));
        } else {
            QVERIFY(tray.start(kind));
        }
    }
    if (host == XEmbedHost) {
        QTRY_COMPARE_WITH_TIMEOUT(trayIcons().size(), 4, 20000);
        QCOMPARE(statusNotifierItemsOf(pid), 0);
    }
    if (host == StatusNotifierHost) {
        QTRY_COMPARE_WITH_TIMEOUT(statusNotifierItemsOf(pid), 4, 20000);
        QCOMPARE(trayIcons().size(), 0);
    }
    if (host != NoHost) QTRY_VERIFY_WITH_TIMEOUT(!roleWindow(kNoTray), 10000);
    if (host == XEmbedHost) {
        // trayer puts each new icon left of the others; they still read in the cycles' order.
        QList<int> at;
        QTRY_VERIFY2_WITH_TIMEOUT(inCyclesOrder(at = cyclePositions(screenshot(), 24)),
                                  qPrintable(positionsText(at)), 10000);
    }
    // The same process all along, whichever tray came when.
    QCOMPARE(program.process().state(), QProcess::Running);
    QCOMPARE(program.process().processId(), pid);
    const QStringList warnings = program.unexpectedWarnings();
    QVERIFY2(warnings.isEmpty(), qPrintable(warnings.join('\n')));
}

void TrayHostsTest::iconsMoveFromAnXEmbedTrayToAStatusNotifierTray() {
    // As on GNOME, where the extension is both: the icons go to the StatusNotifier side.
    TrayHost xembed;
    QVERIFY(xembed.start(TrayHost::XEmbed));
    Program program(kAnn);
    program.start(QStringLiteral("@2013-03-05 14:00:00"));
    const qint64 pid = program.process().processId();
    QTRY_COMPARE_WITH_TIMEOUT(trayIcons().size(), 4, 20000);
    TrayHost notifier;
    QVERIFY(notifier.start(TrayHost::StatusNotifier));
    QTRY_COMPARE_WITH_TIMEOUT(statusNotifierItemsOf(pid), 4, 20000);
    QTRY_COMPARE_WITH_TIMEOUT(trayIcons().size(), 0, 10000);
    QVERIFY(!roleWindow(kNoTray));
    // The StatusNotifier tray ends: back into the XEmbed tray, no window.
    notifier.stop();
    QTRY_COMPARE_WITH_TIMEOUT(trayIcons().size(), 4, 10000);
    QVERIFY(!roleWindow(kNoTray));
    QCOMPARE(program.process().processId(), pid);
    const QStringList warnings = program.unexpectedWarnings();
    QVERIFY2(warnings.isEmpty(), qPrintable(warnings.join('\n')));
}

void TrayHostsTest::aBusyTrayGetsTheItemsOnceItAnswers_data() {
    QTest::addColumn<bool>("pastTheQuestions"); // stopped until the program gave up asking
    QTest::newRow("busy while the program starts: the bus stays") << false;
    QTest::newRow("stuck past the program's questions: asked again, the window meanwhile") << true;
}

void TrayHostsTest::aBusyTrayGetsTheItemsOnceItAnswers() {
    // A panel too busy to answer while the program starts (a desktop logging in): the program
    // keeps the session bus and gives the panel the items once it answers.
    QFETCH(bool, pastTheQuestions);
    const QString stuck = QStringLiteral("the tray watcher (org.kde.StatusNotifierWatcher) does "
                                         "not answer; asking it again every 10 s");
    TrayHost tray;
    QVERIFY(tray.start(TrayHost::StatusNotifier));
    const QDBusReply<uint> panel = QDBusConnection::sessionBus().interface()->servicePid(
        QStringLiteral("org.kde.StatusNotifierWatcher"));
    QVERIFY(panel.isValid());
    const pid_t panelPid = pid_t(panel.value());
    QCOMPARE(::kill(panelPid, SIGSTOP), 0);
    auto resume = qScopeGuard([panelPid] { ::kill(panelPid, SIGCONT); });
    Program program(kAnn);
    program.start(QStringLiteral("@2013-03-05 14:00:00"));
    const qint64 pid = program.process().processId();
    // The banner shows: the program is past its look at the bus.
    QTRY_VERIFY_WITH_TIMEOUT(mappedWindow(QSize(232, 40)), 20000);
    if (pastTheQuestions) {
        QTRY_VERIFY_WITH_TIMEOUT(program.stderrText().contains(stuck), 30000);
        QTRY_VERIFY_WITH_TIMEOUT(roleWindow(kNoTray), 10000);
    }
    resume.dismiss();
    QCOMPARE(::kill(panelPid, SIGCONT), 0);
    QTRY_COMPARE_WITH_TIMEOUT(statusNotifierItemsOf(pid), 4, 30000);
    QVERIFY(!program.stderrText().contains(QStringLiteral("running without D-Bus")));
    QTRY_VERIFY_WITH_TIMEOUT(!roleWindow(kNoTray), 10000);
    const QStringList warnings = program.unexpectedWarnings({stuck});
    QVERIFY2(warnings.isEmpty(), qPrintable(warnings.join('\n')));
}

void TrayHostsTest::aTrayAwayForTenSecondsBringsTheWindowAndItsReturnTakesTheIcons() {
    TrayHost tray;
    QVERIFY(tray.start(TrayHost::StatusNotifier));
    Program program(kAnn);
    program.start(QStringLiteral("@2013-03-05 14:00:00"));
    const qint64 pid = program.process().processId();
    QTRY_COMPARE_WITH_TIMEOUT(statusNotifierItemsOf(pid), 4, 20000);
    // The panel crashes and stays away.
    tray.stop();
    QElapsedTimer away;
    away.start();
    QTRY_VERIFY_WITH_TIMEOUT(roleWindow(kNoTray), 30000);
    QVERIFY2(away.elapsed() >= 9000, "the window came before the tray had ten seconds");
    // It comes back: the items go to it and the window goes.
    QVERIFY(tray.start(TrayHost::StatusNotifier));
    QTRY_COMPARE_WITH_TIMEOUT(statusNotifierItemsOf(pid), 4, 20000);
    QTRY_VERIFY_WITH_TIMEOUT(!roleWindow(kNoTray), 10000);
    QCOMPARE(program.process().processId(), pid);
    const QStringList warnings = program.unexpectedWarnings();
    QVERIFY2(warnings.isEmpty(), qPrintable(warnings.join('\n')));
}

void TrayHostsTest::xfcePanelShowsTheItemsInOrderAndALeftClickOpensTheMenuThere() {
    TrayHost xfce;
    QVERIFY(xfce.start(TrayHost::Xfce));
    Program program(kAnn);
    QProcessEnvironment env;
    env.insert(QStringLiteral("XDG_CURRENT_DESKTOP"), QStringLiteral("XFCE"));
    program.start(QStringLiteral("@2013-03-05 14:00:00"), env);
    const qint64 pid = program.process().processId();
    QTRY_COMPARE_WITH_TIMEOUT(statusNotifierItemsOf(pid), 4, 20000);
    QCOMPARE(trayIcons().size(), 0);
    // Left to right in the cycles' order: emotional, intellectual, physical, intuitive. The
    // panel adds the items one by one and lays them out again each time: read them once all
    // four have stood where they are for a second.
    QList<int> at;
    QElapsedTimer still;
    auto settled = [&] {
        const QList<int> now = cyclePositions(screenshot(), 40);
        if (now != at || !still.isValid()) still.start();
        at = now;
        return !at.contains(-1) && still.elapsed() >= 1000;
    };
    QTRY_VERIFY_WITH_TIMEOUT(settled(), 30000);
    QVERIFY2(inCyclesOrder(at), qPrintable(positionsText(at)));
    // A left click on the physical item: the panel asks the program, whose menu opens there.
    const QPoint clicked(at[2], 12);
    XWindow menu;
    QVERIFY2(clickForNewWindow(clicked, 1, &menu), "no menu after the click");
    QVERIFY2(QRect(clicked - QPoint(80, 40), QSize(160, 100)).contains(menu.geometry.topLeft()),
             qPrintable(QStringLiteral("menu at %1,%2 after a click at %3,%4")
                            .arg(menu.geometry.x())
                            .arg(menu.geometry.y())
                            .arg(clicked.x())
                            .arg(clicked.y())));
    key(QStringLiteral("Escape"));
    const QStringList warnings = program.unexpectedWarnings();
    QVERIFY2(warnings.isEmpty(), qPrintable(warnings.join('\n')));
}

void TrayHostsTest::closedWindowComesBackOnASecondStart() {
    Program first(kAnn);
    first.start(QStringLiteral("@2013-03-05 14:00:00"));
    XWindow window;
    QTRY_VERIFY_WITH_TIMEOUT(roleWindow(kNoTray, &window), 20000);
    closeWindow(window.id);
    QTRY_VERIFY_WITH_TIMEOUT(!roleWindow(kNoTray), 10000);
    QCOMPARE(first.process().state(), QProcess::Running);
    // A second start on the same settings file brings it back and ends quietly.
    QProcess second;
    second.setProcessEnvironment(first.process().processEnvironment());
    second.setProgram(first.folder() + QStringLiteral("/ondulis"));
    second.start();
    QVERIFY(second.waitForFinished(20000));
    QCOMPARE(second.exitCode(), 0);
    QTRY_VERIFY_WITH_TIMEOUT(roleWindow(kNoTray), 10000);
    const QStringList warnings = first.unexpectedWarnings();
    QVERIFY2(warnings.isEmpty(), qPrintable(warnings.join('\n')));
}

QTEST_MAIN(TrayHostsTest)
#include "test_tray_hosts.moc"
