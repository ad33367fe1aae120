// SPDX-License-Identifier: GPL-3.0-or-later
// The real program on a real X display: the tray shows the stored birthday's levels.
#include <QtTest>
#include <csignal>

#include "harness.h"
#include "model/cycles.h"
#include "model/datetime.h"

using namespace ondulis;
using namespace ondulis::e2e;

namespace {} // namespace

class TrayTest : public QObject {
    Q_OBJECT
private slots:
    void trayShowsStoredLevels_data();
    void trayShowsStoredLevels();
    void secondStart_data();
    void secondStart();
};

void TrayTest::trayShowsStoredLevels_data() {
    QTest::addColumn<QString>("line");
    QTest::addColumn<bool>("oneIcon");
    QTest::newRow("four icons show the level of each cycle")
        << QStringLiteral("Ann;1980;06;15;Bob\"1975;06;02;0;0;1\n") << false;
    QTest::newRow("one icon shows the strongest cycle when only one is stored")
        << QStringLiteral("Ann;1980;06;15;Bob\"1975;06;02;0;1;1\n") << true;
}

void TrayTest::trayShowsStoredLevels() {
    QFETCH(QString, line);
    QFETCH(bool, oneIcon);
    Program program(line);
    program.start(QStringLiteral("@2013-03-05 14:00:00"));

    const QStringList expected =
        expectedTrayPictures(encodeDate(1980, 6, 15), encodeDate(2013, 3, 5), oneIcon);
    QTRY_COMPARE_WITH_TIMEOUT(trayPictures(program), expected, 20000);
    // The banner has faded out and the window is hidden again.
    QTRY_VERIFY_WITH_TIMEOUT(programWindows().isEmpty(), 10000);
    const QStringList warnings = program.unexpectedWarnings();
    QVERIFY2(warnings.isEmpty(), qPrintable(warnings.join('\n')));
}

void TrayTest::secondStart_data() {
    QTest::addColumn<QString>("first"); // "idle", "starting" (its banner up) or "stopped"
    QTest::newRow("the running copy shows today's power, the second leaves quietly") << "idle";
    QTest::newRow("while the running copy still starts: today's power follows its banner")
        << "starting";
    QTest::newRow("a running copy that does not answer: the second says so, and shows and "
                  "removes nothing")
        << "stopped";
}

void TrayTest::secondStart() {
    QFETCH(QString, first);
    const bool answers = first != QLatin1String("stopped");
    Program running(QStringLiteral("Ann;1980;06;15;Bob\"1975;06;02;0;0;1\n"));
    running.start(QStringLiteral("@2013-03-05 14:00:00"));
    if (first == QLatin1String("starting")) {
        // The banner shows once the copy holds the lock, two seconds before its load.
        QTRY_VERIFY_WITH_TIMEOUT(mappedWindow(QSize(232, 40)), 20000);
    } else {
        QTRY_COMPARE_WITH_TIMEOUT(trayIcons().size(), 4, 20000);
        QTRY_VERIFY_WITH_TIMEOUT(programWindows().isEmpty(), 10000);
    }
    const qint64 firstPid = running.process().processId();
    // A stopped process keeps its lock and socket but answers nothing.
    if (!answers) ::kill(pid_t(firstPid), SIGSTOP);
    // The running copy's save in flight: its temporary file beside the settings.
    const QString saving = running.folder() + QStringLiteral("/ondulis.ini.x7Yq2Z");
    {
        QFile file(saving);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("Ann;19");
    }
    // Same folder, same settings file.
    QProcess second;
    second.setProcessEnvironment(running.process().processEnvironment());
    second.setProgram(running.folder() + QStringLiteral("/ondulis"));
    second.start();
    if (answers) {
        // No dialog waits for an answer: the second copy ends by itself.
        QVERIFY(second.waitForFinished(20000));
        QCOMPARE(second.exitStatus(), QProcess::NormalExit);
        QCOMPARE(second.exitCode(), 0);
        QTRY_VERIFY_WITH_TIMEOUT(shownWindow(QSize(655, 284)), 10000);
    } else {
        // Its message box carries the application's title and waits for an answer: press Enter
        // on it.
        QTRY_VERIFY_WITH_TIMEOUT(
            !run(QStringLiteral("xdotool"),
                 {QStringLiteral("search"), QStringLiteral("--name"),
                  QStringLiteral("^Ondulis by TAVRO %1 bits$").arg(8 * sizeof(void*))})
                 .trimmed()
                 .isEmpty(),
            30000);
        // Nothing but the box: no banner of its own.
        QVERIFY(!mappedWindow(QSize(232, 40)));
        QTRY_VERIFY_WITH_TIMEOUT(
            [&] {
                if (second.state() == QProcess::NotRunning) return true;
                key(QStringLiteral("Return"));
                return second.waitForFinished(500);
            }(),
            30000);
        QVERIFY(QString::fromLocal8Bit(second.readAllStandardError())
                    .contains(QStringLiteral("already running")));
        QCOMPARE(second.exitCode(), 1);
        ::kill(pid_t(firstPid), SIGCONT);
    }
    QVERIFY(QFileInfo::exists(saving));
    QCOMPARE(running.process().state(), QProcess::Running);
    QTRY_COMPARE_WITH_TIMEOUT(trayIcons().size(), 4, 20000);
    const QStringList warnings = running.unexpectedWarnings();
    QVERIFY2(warnings.isEmpty(), qPrintable(warnings.join('\n')));
}

QTEST_MAIN(TrayTest)
#include "test_tray.moc"
