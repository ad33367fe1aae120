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
    QTest::addColumn<bool>("firstAnswers");
    QTest::newRow("the running copy shows today's power, the second leaves quietly") << true;
    QTest::newRow("a running copy that does not answer: the second says it is running") << false;
}

void TrayTest::secondStart() {
    QFETCH(bool, firstAnswers);
    Program first(QStringLiteral("Ann;1980;06;15;Bob\"1975;06;02;0;0;1\n"));
    first.start(QStringLiteral("@2013-03-05 14:00:00"));
    QTRY_COMPARE_WITH_TIMEOUT(trayIcons().size(), 4, 20000);
    QTRY_VERIFY_WITH_TIMEOUT(programWindows().isEmpty(), 10000);
    const qint64 firstPid = first.process().processId();
    // A stopped process keeps its lock and socket but answers nothing.
    if (!firstAnswers) ::kill(pid_t(firstPid), SIGSTOP);
    // Same folder, same settings file.
    QProcess second;
    second.setProcessEnvironment(first.process().processEnvironment());
    second.setProgram(first.folder() + QStringLiteral("/ondulis"));
    second.start();
    if (firstAnswers) {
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
    QCOMPARE(first.process().state(), QProcess::Running);
    QCOMPARE(trayIcons().size(), 4);
    const QStringList warnings = first.unexpectedWarnings();
    QVERIFY2(warnings.isEmpty(), qPrintable(warnings.join('\n')));
}

QTEST_MAIN(TrayTest)
#include "test_tray.moc"
