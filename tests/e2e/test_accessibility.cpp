// SPDX-License-Identifier: GPL-3.0-or-later
// The real program without a mouse: a screen reader's view of it through the desktop's
// accessibility bus (AT-SPI), and a first start done with the keyboard alone.
#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusReply>
#include <QtTest>
#include <csignal>

#include "harness.h"

using namespace ondulis::e2e;

namespace {

const QString kSettings = QStringLiteral("Ann;1980;06;15;Other Name\"1900;12;31;0;0;1\n");
const QString kStart = QStringLiteral("@2013-03-05 14:00:00");
const QString kBusLauncher = QStringLiteral("/usr/libexec/at-spi-bus-launcher");

// Runs the probe against the program; its output, or empty when it failed.
QString probe(const QStringList& args, int* status = nullptr) {
    QProcess p;
    p.start(QStringLiteral("/usr/bin/python3"),
            QStringList{qEnvironmentVariable("ONDULIS_SOURCE_DIR") +
                            QStringLiteral("/tests/e2e/atspi_probe.py"),
                        QStringLiteral("ondulis")} +
                args);
    const bool done = p.waitForFinished(60000);
    if (status) *status = done ? p.exitCode() : -1;
    return done && p.exitCode() == 0 ? QString::fromUtf8(p.readAllStandardOutput()) : QString();
}

// The showing objects the probe lists: "role\tname\tdescription".
QStringList shownObjects() {
    return probe({QStringLiteral("names")}).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
}

// The registry that the accessibility bus started for the probe lives on after its bus (it
// holds the session bus too, and would ask it for a new accessibility bus): it is stopped by its
// process id first.
bool stopRegistry() {
    const QDBusReply<QString> address =
        QDBusConnection::sessionBus().call(QDBusMessage::createMethodCall(
            QStringLiteral("org.a11y.Bus"), QStringLiteral("/org/a11y/bus"),
            QStringLiteral("org.a11y.Bus"), QStringLiteral("GetAddress")));
    if (!address.isValid()) return false;
    uint pid = 0;
    {
        QDBusConnection bus =
            QDBusConnection::connectToBus(address.value(), QStringLiteral("accessibility"));
        const QDBusReply<uint> registry =
            bus.interface()->servicePid(QStringLiteral("org.a11y.atspi.Registry"));
        if (registry.isValid()) pid = registry.value();
    }
    QDBusConnection::disconnectFromBus(QStringLiteral("accessibility"));
    if (pid == 0) return true; // never started
    ::kill(pid_t(pid), SIGTERM);
    // Its parent, the accessibility bus, collects it.
    return QTest::qWaitFor([pid] { return ::kill(pid_t(pid), 0) != 0; }, 10000);
}

bool focusInProgram() {
    const QString focus = focusedWindow();
    if (focus.isEmpty()) return false;
    for (const XWindow& w : programWindows())
        if (w.id.compare(focus, Qt::CaseInsensitive) == 0) return true;
    return false;
}

} // namespace

class AccessibilityTest : public QObject {
    Q_OBJECT
private slots:
    void screenReaderReadsTodayAndTheChart();
    void keyboardAloneTakesABirthday();
};

void AccessibilityTest::screenReaderReadsTodayAndTheChart() {
    if (!QFile::exists(kBusLauncher)) QSKIP("at-spi2-core is not installed");
    // The accessibility bus of this private session: the launcher owns org.a11y.Bus and starts
    // the bus itself; the registry is started on that bus when first asked for.
    QProcess launcher;
    launcher.start(kBusLauncher, {QStringLiteral("--launch-immediately")});
    QVERIFY(launcher.waitForStarted());
    QTRY_VERIFY_WITH_TIMEOUT(QDBusConnection::sessionBus().interface()->isServiceRegistered(
                                 QStringLiteral("org.a11y.Bus")),
                             10000);
    {
        Program program(kSettings);
        QProcessEnvironment env;
        env.insert(QStringLiteral("QT_LINUX_ACCESSIBILITY_ALWAYS_ON"), QStringLiteral("1"));
        program.start(kStart, env);
        QTRY_COMPARE_WITH_TIMEOUT(trayIcons().size(), 4, 20000);
        QTRY_VERIFY_WITH_TIMEOUT(programWindows().isEmpty(), 10000);
        // The program is in the desktop's tree.
        int status = -1;
        QTRY_VERIFY_WITH_TIMEOUT((probe({QStringLiteral("names")}, &status), status == 0), 30000);

        QVERIFY(chooseTrayMenuItem(QStringLiteral("Today's power")));
        QTRY_VERIFY_WITH_TIMEOUT(shownWindow(QSize(655, 284)), 10000);
        QStringList shown;
        QTRY_VERIFY_WITH_TIMEOUT(
            (shown = shownObjects()).join('\n').contains(QStringLiteral("label\tIntuitive: 50 %")),
            10000);
        for (const char* value : {"label\tEmotional: 5 %\t", "label\tIntellectual: 91 %\t",
                                  "label\tPhysical: 18 %\t", "label\tIntuitive: 50 %\t"})
            QVERIFY2(shown.contains(QString::fromUtf8(value)), qPrintable(shown.join('\n')));
        QVERIFY2(shown.contains(QStringLiteral("push button\tGraphic\tShow the graphic level of "
                                               "powers...")),
                 qPrintable(shown.join('\n')));

        // "Graphic" pressed through its action, as a screen reader presses it.
        QCOMPARE(probe({QStringLiteral("press"), QStringLiteral("Graphic")}).trimmed(),
                 QStringLiteral("pressed"));
        QTRY_VERIFY_WITH_TIMEOUT(shownWindow(QSize(812, 430)), 10000);
        const QString chart =
            QStringLiteral("chart\tBiorhythm from 18/02/2013 to 20/03/2013 of Ann\tPowers on "
                           "05/03/2013. Ann: emotional 5 %, intellectual 91 %, physical 18 %, "
                           "intuitive 50 %.");
        QTRY_VERIFY_WITH_TIMEOUT((shown = shownObjects()).contains(chart), 10000);
        // Today's values went with their panel.
        QVERIFY(!shown.join('\n').contains(QStringLiteral("Emotional: 5 %")));

        const QStringList warnings = program.unexpectedWarnings();
        QVERIFY2(warnings.isEmpty(), qPrintable(warnings.join('\n')));
    }
    QVERIFY(stopRegistry());
    // The launcher takes its bus down with it.
    launcher.terminate();
    QVERIFY(launcher.waitForFinished(10000));
}

// A first start typed from the keyboard alone: Tab into the name, the birthday field by field,
// Enter to confirm, and the settings file holds it.
void AccessibilityTest::keyboardAloneTakesABirthday() {
    Program program; // no settings file: the setup opens by itself
    program.start(kStart);
    XWindow setup;
    QTRY_VERIFY_WITH_TIMEOUT(shownWindow(QSize(238, 314), &setup), 20000);
    // The window takes the keyboard focus as it fades in.
    QTRY_VERIFY_WITH_TIMEOUT(focusInProgram(), 10000);
    key(QStringLiteral("Tab"));
    typeText(QStringLiteral("Zoe"));
    for (const char* field : {"1992", "03", "17"}) {
        key(QStringLiteral("Tab"));
        typeText(QString::fromUtf8(field));
    }
    key(QStringLiteral("Return"));
    QTRY_COMPARE_WITH_TIMEOUT(
        program.settings(), QStringLiteral("Zoe;1992;03;17;Other Name\"1900;12;31;0;0;1\n"), 10000);
    QTRY_VERIFY_WITH_TIMEOUT(programWindows().isEmpty(), 10000);
    const QStringList warnings = program.unexpectedWarnings();
    QVERIFY2(warnings.isEmpty(), qPrintable(warnings.join('\n')));
}

QTEST_MAIN(AccessibilityTest)
#include "test_accessibility.moc"
