// SPDX-License-Identifier: GPL-3.0-or-later
// The tray program's command line through the real binary, with no display at all: help and
// version answer, a wrong --show is refused, and none of them opens a window.
#include <QProcess>
#include <QtTest>

namespace {

struct Run {
    int code = -1;
    QString out;
    QString err;
};

Run runProgram(const QStringList& arguments) {
    QProcess p;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"})
        env.remove(QString::fromLatin1(name));
    p.setProcessEnvironment(env);
    p.start(qEnvironmentVariable("ONDULIS_PROGRAM"), arguments);
    Run r;
    if (!p.waitForFinished(30000)) {
        p.kill();
        p.waitForFinished();
        return r;
    }
    r.code = p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1;
    r.out = QString::fromLocal8Bit(p.readAllStandardOutput());
    r.err = QString::fromLocal8Bit(p.readAllStandardError());
    return r;
}

} // namespace

class OptionsTest : public QObject {
    Q_OBJECT
private slots:
    void withoutDisplay_data();
    void withoutDisplay();
};

void OptionsTest::withoutDisplay_data() {
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<int>("code");
    QTest::addColumn<QString>("out"); // a part of stdout
    QTest::addColumn<QString>("err"); // a part of stderr
    QTest::newRow("--help") << QStringList{"--help"} << 0 << QStringLiteral("--show=PANEL")
                            << QString();
    QTest::newRow("-h after a panel") << QStringList{"--show=chart", "-h"} << 0
                                      << QStringLiteral("today, chart, statistics") << QString();
    QTest::newRow("--version") << QStringList{"--version"} << 0
                               << QStringLiteral("ondulis %1").arg(ONDULIS_VERSION) << QString();
    QTest::newRow("an unknown panel")
        << QStringList{"--show=graphic"} << 2 << QString() << QStringLiteral("graphic");
    QTest::newRow("--show without a panel")
        << QStringList{"--show"} << 2 << QString() << QStringLiteral("Usage: ondulis");
}

void OptionsTest::withoutDisplay() {
    QFETCH(QStringList, arguments);
    QFETCH(int, code);
    QFETCH(QString, out);
    QFETCH(QString, err);
    const Run r = runProgram(arguments);
    QCOMPARE(r.code, code);
    if (!out.isEmpty()) QVERIFY2(r.out.contains(out), qPrintable(r.out));
    if (!err.isEmpty()) QVERIFY2(r.err.contains(err), qPrintable(r.err));
    // Answered before any display was looked for.
    QVERIFY2(!r.err.contains(QStringLiteral("display")), qPrintable(r.err));
}

QTEST_MAIN(OptionsTest)
#include "test_ondulis_options.moc"
