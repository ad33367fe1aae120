// SPDX-License-Identifier: GPL-3.0-or-later
// The real program as its Flatpak runs it (sandbox.h: bwrap, /app, the bus through
// xdg-dbus-proxy with the manifest's filter) beside a StatusNotifier tray (lxqt-panel) on the
// real bus: the four items register and answer, the settings live in the sandbox's
// $XDG_CONFIG_HOME, and the about link goes to the desktop portal. Outside a sandbox on LXQt the
// link goes to xdg-open.
#include <QtTest>

#include "harness.h"
#include "model/cycles.h"
#include "model/datetime.h"
#include "sandbox.h"

using namespace ondulis;
using namespace ondulis::e2e;

namespace {

const QString kAnn = QStringLiteral("Ann;1980;06;15;Bob\"1975;06;02;0;0;1\n");
const QString kDay = QStringLiteral("@2013-03-05 14:00:00");
const char* const kTitles[4] = {"Ondulis 1: emotional", "Ondulis 2: intellectual",
                                "Ondulis 3: physical", "Ondulis 4: intuitive"};

// What the items' titles read for Ann on that day, in the cycles' order.
QStringList expectedTitles() {
    const Powers p = powersOn(encodeDate(1980, 6, 15), encodeDate(2013, 3, 5));
    QStringList out;
    for (int c = 0; c < 4; ++c)
        out << QStringLiteral("%1 %2 %").arg(QString::fromLatin1(kTitles[c])).arg(p.value[c]);
    return out;
}

QStringList titlesOf(const QList<StatusNotifierEntry>& entries) {
    QStringList out;
    for (const StatusNotifierEntry& e : entries)
        out << e.title;
    out.sort();
    return out;
}

bool writeScript(const QString& path, const QByteArray& text) {
    QFile script(path);
    if (!script.open(QIODevice::WriteOnly) || script.write(text) != text.size()) return false;
    script.close();
    return script.setPermissions(script.permissions() | QFile::ExeOwner);
}

// A stand-in xdg-open that writes down what it is given, and a process list of an LXQt session
// (the machine's own would show whatever else runs on it); the file xdg-open writes.
QString writeLxqtSession(const QString& folder) {
    const bool written =
        writeScript(folder + QStringLiteral("/xdg-open"),
                    "#!/bin/sh\nprintf '%s\\n' \"$@\" >> \"$(dirname \"$0\")/opened.txt\"\n") &&
        writeScript(folder + QStringLiteral("/ps"),
                    "#!/bin/sh\ncat <<'EOF'\n"
                    "USER  PID %CPU %MEM VSZ RSS TTY STAT START TIME COMMAND\n"
                    "ann  1201  0.0  0.1 1000 900 ?  Ssl 09:00 0:00 /usr/bin/lxqt-session\n"
                    "ann  1230  0.0  0.1 1000 900 ?  Sl  09:00 0:00 openbox\n"
                    "ann  1241  0.1  0.5 1000 900 ?  Sl  09:00 0:02 lxqt-panel\n"
                    "ann  1243  0.0  0.3 1000 900 ?  Sl  09:00 0:00 pcmanfm-qt --desktop\n"
                    "ann  1250  0.0  0.2 1000 900 ?  Sl  09:00 0:00 lxqt-notificationd\n"
                    "EOF\n");
    return written ? folder + QStringLiteral("/opened.txt") : QString();
}

QString fileText(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()) : QString();
}

// Opens the about panel from the item's menu and clicks its link.
bool clickAboutLink(const QString& service) {
    if (!chooseFromItemMenu(service, QStringLiteral("About"))) return false;
    XWindow about;
    if (!QTest::qWaitFor([&] { return shownWindow(QSize(519, 512), &about); }, 20000)) return false;
    const QPoint link = about.geometry.topLeft() + QPoint(519 / 2, 426 + 9);
    click(link.x(), link.y());
    return true;
}

} // namespace

class FlatpakTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void trayAndLinkAsTheDesktopHasThem_data();
    void trayAndLinkAsTheDesktopHasThem();
    void sandboxedFirstStartWritesItsConfigHomeOnly();
};

void FlatpakTest::initTestCase() {
    const Manifest m = readManifest(manifestPath());
    QCOMPARE(m.appId, QStringLiteral("org.ondulis.Ondulis"));
    QVERIFY2(m.finishArgs.contains(QStringLiteral("--talk-name=org.kde.StatusNotifierWatcher")),
             qPrintable(m.finishArgs.join(' ')));
}

void FlatpakTest::trayAndLinkAsTheDesktopHasThem_data() {
    QTest::addColumn<bool>("sandboxed");
    QTest::newRow("in the Flatpak's sandbox: items by unique name, the link to the portal") << true;
    QTest::newRow("on LXQt outside a sandbox: the link to xdg-open") << false;
}

void FlatpakTest::trayAndLinkAsTheDesktopHasThem() {
    QFETCH(bool, sandboxed);
    TrayHost tray;
    QVERIFY(tray.start(TrayHost::StatusNotifier));
    OpenUriPortal portal;
    QVERIFY(portal.start());
    QTemporaryDir bin;
    const QString opened = writeLxqtSession(bin.path());
    QVERIFY(!opened.isEmpty());

    std::unique_ptr<Sandbox> box;
    std::unique_ptr<Program> program;
    qint64 busPid = 0;
    QStringList appBefore;
    if (sandboxed) {
        box = std::make_unique<Sandbox>(kAnn);
        appBefore = box->appFiles();
        QVERIFY2(box->start(kDay), qPrintable(box->log()));
        busPid = box->busPid();
    } else {
        QProcessEnvironment env;
        env.insert(QStringLiteral("XDG_CURRENT_DESKTOP"), QStringLiteral("LXQt"));
        env.insert(QStringLiteral("PATH"),
                   bin.path() + QLatin1Char(':') + qEnvironmentVariable("PATH"));
        program = std::make_unique<Program>(kAnn);
        program->start(kDay, env);
        busPid = program->pid();
    }

    // Four items, each on a bus name of its own, showing the settings' powers.
    QList<StatusNotifierEntry> items;
    QTRY_VERIFY2_WITH_TIMEOUT(
        (items = statusNotifierEntriesOf(busPid)).size() == 4,
        qPrintable(QStringLiteral("%1 items; the program said: %2")
                       .arg(items.size())
                       .arg(sandboxed ? box->stderrText() : program->stderrText())),
        30000);
    QSet<QString> services;
    for (const StatusNotifierEntry& e : items)
        services << e.service;
    QCOMPARE(services.size(), 4);
    QTRY_COMPARE_WITH_TIMEOUT(titlesOf(statusNotifierEntriesOf(busPid)), expectedTitles(), 10000);

    QVERIFY(clickAboutLink(items.first().service));
    const QString url = QStringLiteral(ONDULIS_PROJECT_URL);
    if (sandboxed) {
        QTRY_COMPARE_WITH_TIMEOUT(portal.opened(), QStringList{url}, 10000);
        // The settings stayed in the sandbox's configuration folder; /app is as it was.
        QCOMPARE(box->settings(), kAnn);
        QCOMPARE(box->appFiles(), appBefore);
    } else {
        QTRY_COMPARE_WITH_TIMEOUT(fileText(opened), url + QLatin1Char('\n'), 10000);
        QVERIFY(portal.opened().isEmpty());
    }
    const QStringList warnings =
        sandboxed ? box->unexpectedWarnings() : program->unexpectedWarnings();
    QVERIFY2(warnings.isEmpty(), qPrintable(warnings.join('\n')));
}

void FlatpakTest::sandboxedFirstStartWritesItsConfigHomeOnly() {
    Sandbox box; // no settings: the first start
    const QStringList appBefore = box.appFiles();
    QVERIFY2(box.start(kDay), qPrintable(box.log()));
    XWindow setup;
    QTRY_VERIFY_WITH_TIMEOUT(shownWindow(QSize(238, 314), &setup), 30000);
    const QPoint o = setup.geometry.topLeft();
    QVERIFY(typeInto(o + QPoint(118, 59), QStringLiteral("Ann")));  // name
    QVERIFY(typeInto(o + QPoint(69, 119), QStringLiteral("1992"))); // year
    QVERIFY(typeInto(o + QPoint(129, 119), QStringLiteral("3")));   // month
    QVERIFY(typeInto(o + QPoint(180, 119), QStringLiteral("17")));  // day
    click(o.x() + 80, o.y() + 288);                                 // OK
    QTRY_COMPARE_WITH_TIMEOUT(
        box.settings(), QStringLiteral("Ann;1992;03;17;Other Name\"1900;12;31;0;0;1\n"), 10000);
    QCOMPARE(box.appFiles(), appBefore);
    const QStringList warnings = box.unexpectedWarnings();
    QVERIFY2(warnings.isEmpty(), qPrintable(warnings.join('\n')));
}

QTEST_MAIN(FlatpakTest)
#include "test_flatpak.moc"
