// SPDX-License-Identifier: GPL-3.0-or-later
// Start at login on a real display: the first start's setup switches it on, the configuration's
// switch writes and removes the user's autostart entry, the user's own Hidden=true entry stays
// as it is, and inside a Flatpak-like sandbox (bwrap with a /.flatpak-info) the choice goes to
// the Background portal (a stand-in on the test's session bus).
#include <QtTest>

#include "harness.h"

using namespace ondulis::e2e;

namespace {

const QString kLine = QStringLiteral("Ann;1980;06;15;Bob\"1975;06;02;0;0;1\n");
const QString kClock = QStringLiteral("@2013-03-05 14:00:00");
const QSize kConfigSize(238, 174);

QString entryPath(const Program& program) {
    return program.folder() + QStringLiteral("/config/autostart/org.ondulis.Ondulis.desktop");
}

QString fileText(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

// Opens the configuration from the tray menu, clicks the start-at-login box when asked, and
// presses OK; false when the panel did not show.
bool confirmConfiguration(bool clickStartAtLogin) {
    if (!chooseTrayMenuItem(QStringLiteral("Config"))) return false;
    XWindow config;
    if (!QTest::qWaitFor([&] { return shownWindow(kConfigSize, &config); }, 20000)) return false;
    const QPoint o = config.geometry.topLeft();
    if (clickStartAtLogin) click(o.x() + 29, o.y() + 72);
    click(o.x() + 76, o.y() + 135); // OK, under the two switches
    return true;
}

// The program's windows that are neither the configuration nor gone.
QList<XWindow> otherWindows() {
    QList<XWindow> out;
    for (const XWindow& w : programWindows())
        if (w.geometry.size() != kConfigSize) out << w;
    return out;
}

QString validatorSays(const QString& path) {
    int code = -1;
    const QString out = run(QStringLiteral("desktop-file-validate"), {path}, &code);
    return code == 0 ? out.trimmed() : QStringLiteral("exit %1: %2").arg(code).arg(out);
}

} // namespace

class StartAtLoginTest : public QObject {
    Q_OBJECT
private slots:
    void firstStartSwitchesItOn();
    void switchWritesAndRemovesTheEntry();
    void usersHiddenEntryStaysAsItIs();
    void insideSandboxTheBackgroundPortalIsAsked();
};

void StartAtLoginTest::firstStartSwitchesItOn() {
    Program program; // no settings file
    program.start(kClock);
    XWindow setup;
    QTRY_VERIFY_WITH_TIMEOUT(shownWindow(QSize(238, 314), &setup), 30000);
    QVERIFY(!QFileInfo::exists(entryPath(program)));
    const QPoint o = setup.geometry.topLeft();
    QVERIFY(typeInto(o + QPoint(118, 59), QStringLiteral("Ann")));
    QVERIFY(typeInto(o + QPoint(69, 119), QStringLiteral("1980")));
    QVERIFY(typeInto(o + QPoint(129, 119), QStringLiteral("6")));
    QVERIFY(typeInto(o + QPoint(180, 119), QStringLiteral("15")));
    click(o.x() + 80, o.y() + 288); // OK
    QTRY_VERIFY_WITH_TIMEOUT(QFileInfo::exists(entryPath(program)), 20000);
    const QString entry = fileText(entryPath(program));
    QVERIFY2(
        entry.contains(QStringLiteral("\nExec=") + program.folder() + QStringLiteral("/ondulis\n")),
        qPrintable(entry));
    QCOMPARE(validatorSays(entryPath(program)), QString());
    const QStringList warnings = program.unexpectedWarnings();
    QVERIFY2(warnings.isEmpty(), qPrintable(warnings.join('\n')));
}

void StartAtLoginTest::switchWritesAndRemovesTheEntry() {
    Program program(kLine);
    program.start(kClock);
    QTRY_VERIFY_WITH_TIMEOUT(trayIcons().size() == 4, 30000);
    QTRY_VERIFY_WITH_TIMEOUT(programWindows().isEmpty(), 20000);
    // A confirmed configuration that leaves the box alone writes nothing.
    QVERIFY(confirmConfiguration(false));
    QTRY_VERIFY_WITH_TIMEOUT(programWindows().isEmpty(), 20000);
    QVERIFY(!QFileInfo::exists(entryPath(program)));

    QVERIFY(confirmConfiguration(true)); // on
    QTRY_VERIFY_WITH_TIMEOUT(QFileInfo::exists(entryPath(program)), 20000);
    QCOMPARE(validatorSays(entryPath(program)), QString());
    QTRY_VERIFY_WITH_TIMEOUT(programWindows().isEmpty(), 20000);
    // The box shows the entry: one click switches it off again.
    QVERIFY(confirmConfiguration(true));
    QTRY_VERIFY_WITH_TIMEOUT(!QFileInfo::exists(entryPath(program)), 20000);
    QTRY_VERIFY_WITH_TIMEOUT(programWindows().isEmpty(), 20000);
    QCOMPARE(program.settings(), kLine); // the settings line keeps its format
    const QStringList warnings = program.unexpectedWarnings();
    QVERIFY2(warnings.isEmpty(), qPrintable(warnings.join('\n')));
}

void StartAtLoginTest::usersHiddenEntryStaysAsItIs() {
    Program program(kLine);
    const QString mine = QStringLiteral("[Desktop Entry]\nHidden=true\n");
    QVERIFY(QDir().mkpath(QFileInfo(entryPath(program)).absolutePath()));
    QFile file(entryPath(program));
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(mine.toUtf8());
    file.close();
    program.start(kClock);
    QTRY_VERIFY_WITH_TIMEOUT(trayIcons().size() == 4, 30000);
    QTRY_VERIFY_WITH_TIMEOUT(programWindows().isEmpty(), 20000);
    // The box shows off; ticking it says why nothing changes, and the file stays the user's.
    QVERIFY(confirmConfiguration(true));
    QTRY_VERIFY_WITH_TIMEOUT(!otherWindows().isEmpty(), 20000);
    key(QStringLiteral("Return"));
    QTRY_VERIFY_WITH_TIMEOUT(programWindows().isEmpty(), 20000);
    QCOMPARE(fileText(entryPath(program)), mine);
    // Leaving the box off leaves the file too.
    QVERIFY(confirmConfiguration(false));
    QTRY_VERIFY_WITH_TIMEOUT(programWindows().isEmpty(), 20000);
    QCOMPARE(fileText(entryPath(program)), mine);
}

void StartAtLoginTest::insideSandboxTheBackgroundPortalIsAsked() {
    const QString bwrap = QStandardPaths::findExecutable(QStringLiteral("bwrap"));
    if (bwrap.isEmpty()) QSKIP("bwrap is not installed (bubblewrap)");
    QTemporaryDir work;
    const QString record = work.filePath(QStringLiteral("requests"));
    QFile info(work.filePath(QStringLiteral("flatpak-info")));
    QVERIFY(info.open(QIODevice::WriteOnly));
    info.write("[Application]\nname=org.ondulis.Ondulis\n");
    info.close();
    QProcess portal;
    portal.start(QStringLiteral("/usr/bin/python3"),
                 {qEnvironmentVariable("ONDULIS_SOURCE_DIR") +
                      QStringLiteral("/tests/e2e/background_portal.py"),
                  record});
    QVERIFY(portal.waitForStarted(10000));
    QByteArray said; // gathered: the macro reads its condition once more after the wait
    QTRY_VERIFY_WITH_TIMEOUT((said += portal.readAllStandardOutput()).contains("ready"), 20000);

    // The system read-only, /tmp shared (the program's copy, the display, the bus), and the
    // file by which a program knows it runs in a Flatpak.
    Program program(kLine);
    program.setLauncher({bwrap,
                         QStringLiteral("--ro-bind"),
                         QStringLiteral("/usr"),
                         QStringLiteral("/usr"),
                         QStringLiteral("--ro-bind"),
                         QStringLiteral("/etc"),
                         QStringLiteral("/etc"),
                         QStringLiteral("--ro-bind"),
                         QStringLiteral("/var"),
                         QStringLiteral("/var"),
                         QStringLiteral("--symlink"),
                         QStringLiteral("usr/lib"),
                         QStringLiteral("/lib"),
                         QStringLiteral("--symlink"),
                         QStringLiteral("usr/lib64"),
                         QStringLiteral("/lib64"),
                         QStringLiteral("--symlink"),
                         QStringLiteral("usr/bin"),
                         QStringLiteral("/bin"),
                         QStringLiteral("--proc"),
                         QStringLiteral("/proc"),
                         QStringLiteral("--dev"),
                         QStringLiteral("/dev"),
                         QStringLiteral("--bind"),
                         QStringLiteral("/tmp"),
                         QStringLiteral("/tmp"),
                         QStringLiteral("--ro-bind"),
                         info.fileName(),
                         QStringLiteral("/.flatpak-info"),
                         QStringLiteral("--")});
    program.start(kClock);
    QTRY_VERIFY_WITH_TIMEOUT(trayIcons().size() == 4, 30000);
    QTRY_VERIFY_WITH_TIMEOUT(programWindows().isEmpty(), 20000);
    QVERIFY(confirmConfiguration(true));
    QTRY_VERIFY_WITH_TIMEOUT(fileText(record).count('\n') == 1, 20000);
    QVERIFY2(fileText(record).contains(QStringLiteral("\"autostart\": true")),
             qPrintable(fileText(record)));
    QVERIFY2(fileText(record).contains(QStringLiteral("\"commandline\": [\"ondulis\"]")),
             qPrintable(fileText(record)));
    QTRY_VERIFY_WITH_TIMEOUT(programWindows().isEmpty(), 20000);
    // The sandbox's own autostart folder is no desktop's: nothing is written there.
    QVERIFY(!QFileInfo::exists(entryPath(program)));
    // The choice is kept: the box shows it on, and a click asks for the switch-off.
    QVERIFY(confirmConfiguration(true));
    QTRY_VERIFY_WITH_TIMEOUT(fileText(record).count('\n') == 2, 20000);
    QVERIFY2(fileText(record).section('\n', 1).contains(QStringLiteral("\"autostart\": false")),
             qPrintable(fileText(record)));
    QTRY_VERIFY_WITH_TIMEOUT(programWindows().isEmpty(), 20000);
    program.stop();
    portal.terminate();
    QVERIFY(portal.waitForFinished(10000));
    const QStringList warnings = program.unexpectedWarnings();
    QVERIFY2(warnings.isEmpty(), qPrintable(warnings.join('\n')));
}

QTEST_MAIN(StartAtLoginTest)
#include "test_start_at_login.moc"
