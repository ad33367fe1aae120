// SPDX-License-Identifier: GPL-3.0-or-later
// The real program with no tray, an XEmbed tray (trayer) and a StatusNotifier tray (lxqt-panel
// on the session bus), each started before the program, after it, or never.
#include <QtTest>

#include "harness.h"

using namespace ondulis::e2e;

namespace {

const QString kAnn = QStringLiteral("Ann;1980;06;15;Bob\"1975;06;02;0;0;1\n");
const QString kNoTray = QStringLiteral("no-tray");
const QString kRestart = QStringLiteral("starting again");

enum Host { NoHost, XEmbedHost, StatusNotifierHost };

} // namespace

class TrayHostsTest : public QObject {
    Q_OBJECT
private slots:
    void iconsReachTheTray_data();
    void iconsReachTheTray();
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
    QTest::newRow("status notifier panel after: a start in place registers four items")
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
    // The same process all along: a late StatusNotifier tray is joined by starting again in
    // place; the others need no new start.
    QCOMPARE(program.process().state(), QProcess::Running);
    QCOMPARE(program.process().processId(), pid);
    const bool restarted = program.stderrText().contains(kRestart);
    QCOMPARE(restarted, host == StatusNotifierHost && !hostFirst);
    const QStringList warnings = program.unexpectedWarnings({kRestart});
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
