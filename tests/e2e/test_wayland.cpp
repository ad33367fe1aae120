// SPDX-License-Identifier: GPL-3.0-or-later
// The real program in a Wayland session (weston with Xwayland, started by with_wayland.sh). The
// test stands in for the desktop's tray host: it is the StatusNotifierWatcher on the session bus,
// the program's tray items register with it, and Quit is chosen through an item's exported menu
// the way a host's menu does it.
#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusInterface>
#include <QDBusPendingCallWatcher>
#include <QDBusReply>
#include <QDBusVariant>
#include <QEventLoop>
#include <QtTest>

#include "harness.h"

using namespace ondulis::e2e;

namespace {

const QString kStoredBirthday = QStringLiteral("Ann;1980;06;15;Bob\"1975;06;02;0;0;1\n");

// The watcher's side of the StatusNotifierItem protocol: hosts are present, items register.
class TrayWatcher : public QObject {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.kde.StatusNotifierWatcher")
    Q_PROPERTY(bool IsStatusNotifierHostRegistered READ hostRegistered)
    Q_PROPERTY(int ProtocolVersion READ protocolVersion)
    Q_PROPERTY(QStringList RegisteredStatusNotifierItems READ items)
public:
    bool hostRegistered() const { return true; }
    int protocolVersion() const { return 0; }
    QStringList items() const { return items_; }
    void forget() { items_.clear(); }
public slots:
    void RegisterStatusNotifierItem(const QString& service) {
        items_ << service;
        emit StatusNotifierItemRegistered(service);
    }
    void RegisterStatusNotifierHost(const QString&) {}
signals:
    void StatusNotifierItemRegistered(const QString& service);
    void StatusNotifierHostRegistered();

private:
    QStringList items_;
};

QString xwaylandDisplay() {
    return qEnvironmentVariable("ONDULIS_XWAYLAND_DISPLAY");
}

// Every window of the program on the Xwayland display, mapped or not.
QStringList programXWindows() {
    QStringList out;
    const QString tree =
        run(QStringLiteral("xwininfo"), {QStringLiteral("-display"), xwaylandDisplay(),
                                         QStringLiteral("-root"), QStringLiteral("-tree")});
    for (const QString& line : tree.split('\n'))
        if (line.contains(QStringLiteral("(\"ondulis\" \"ondulis\")"))) out << line.trimmed();
    return out;
}

// This process is the watcher the program asks (blocking) whether a tray is there: a blocking
// call from here to the program could wait for the program while the program waits for us. So
// every call to the program is made while this side goes on answering.
template <typename... Args>
QDBusMessage callWhileServing(QDBusAbstractInterface& target, const QString& method,
                              Args&&... args) {
    QDBusPendingCallWatcher pending(target.asyncCall(method, std::forward<Args>(args)...));
    QEventLoop loop;
    QObject::connect(&pending, &QDBusPendingCallWatcher::finished, &loop, &QEventLoop::quit);
    if (!pending.isFinished()) loop.exec();
    return pending.reply();
}

// Chooses the item of that caption in a registered tray item's menu, as a tray host does when
// the user clicks it; false when no such item was found.
bool chooseFromItemMenu(const QString& service, const QString& caption) {
    QDBusInterface itemProperties(service, QStringLiteral("/StatusNotifierItem"),
                                  QStringLiteral("org.freedesktop.DBus.Properties"));
    const QDBusMessage menuReply =
        callWhileServing(itemProperties, QStringLiteral("Get"),
                         QStringLiteral("org.kde.StatusNotifierItem"), QStringLiteral("Menu"));
    if (menuReply.type() != QDBusMessage::ReplyMessage || menuReply.arguments().isEmpty())
        return false;
    const QString menuPath = qdbus_cast<QDBusObjectPath>(
                                 menuReply.arguments().constFirst().value<QDBusVariant>().variant())
                                 .path();
    if (menuPath.isEmpty()) return false;
    QDBusInterface menu(service, menuPath, QStringLiteral("com.canonical.dbusmenu"));
    // Item ids are small numbers given in order of creation; ask for the labels of the first few.
    QList<int> ids;
    for (int id = 0; id < 64; ++id)
        ids << id;
    const QDBusMessage reply = callWhileServing(menu, QStringLiteral("GetGroupProperties"),
                                                QVariant::fromValue(ids), QStringList{"label"});
    if (reply.type() != QDBusMessage::ReplyMessage || reply.arguments().isEmpty()) return false;
    const QDBusArgument items = reply.arguments().constFirst().value<QDBusArgument>();
    int chosen = -1;
    items.beginArray();
    while (!items.atEnd()) {
        int id = 0;
        QVariantMap properties;
        items.beginStructure();
        items >> id >> properties;
        items.endStructure();
        if (properties.value(QStringLiteral("label")).toString() == caption) chosen = id;
    }
    items.endArray();
    if (chosen < 0) return false;
    const QDBusMessage done =
        callWhileServing(menu, QStringLiteral("Event"), chosen, QStringLiteral("clicked"),
                         QVariant::fromValue(QDBusVariant(QString())), 0u);
    return done.type() == QDBusMessage::ReplyMessage;
}

} // namespace

class WaylandTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void init() { watcher_.forget(); }
    void platformFollowsTheSession_data();
    void platformFollowsTheSession();
    void leftClickOpensNoMenuOfItsOwn();
    void nativelyWithoutATrayTheWindowComesWithoutComplaint();

private:
    TrayWatcher watcher_;
};

void WaylandTest::initTestCase() {
    QVERIFY2(!qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY"), "run me with with_wayland.sh");
    QDBusConnection bus = QDBusConnection::sessionBus();
    QVERIFY(bus.registerObject(QStringLiteral("/StatusNotifierWatcher"), &watcher_,
                               QDBusConnection::ExportAllSlots | QDBusConnection::ExportAllSignals |
                                   QDBusConnection::ExportAllProperties));
    QVERIFY(bus.registerService(QStringLiteral("org.kde.StatusNotifierWatcher")));
}

void WaylandTest::platformFollowsTheSession_data() {
    QTest::addColumn<bool>("x11Reachable");
    QTest::addColumn<QString>("userPlatform"); // QT_QPA_PLATFORM as the user set it
    QTest::addColumn<bool>("onX11");
    QTest::newRow("Xwayland reachable: runs on X11") << true << QString() << true;
    QTest::newRow("no X11: runs natively") << false << QString() << false;
    QTest::newRow("the user's choice of Wayland stands")
        << true << QStringLiteral("wayland") << false;
}

void WaylandTest::platformFollowsTheSession() {
    QFETCH(bool, x11Reachable);
    QFETCH(QString, userPlatform);
    QFETCH(bool, onX11);
    Program program(kStoredBirthday);
    QProcessEnvironment env;
    env.insert(QStringLiteral("XDG_SESSION_TYPE"), QStringLiteral("wayland"));
    if (x11Reachable) env.insert(QStringLiteral("DISPLAY"), xwaylandDisplay());
    if (!userPlatform.isEmpty()) env.insert(QStringLiteral("QT_QPA_PLATFORM"), userPlatform);
    program.start(QStringLiteral("@2013-03-05 14:00:00"), env);

    // The four tray items register once the settings are loaded; the banner has been shown by
    // then, so a program on X11 has made its window there.
    QTRY_COMPARE_WITH_TIMEOUT(watcher_.items().size(), 4, 20000);
    if (onX11)
        QTRY_VERIFY_WITH_TIMEOUT(!programXWindows().isEmpty(), 10000);
    else
        QVERIFY2(programXWindows().isEmpty(), qPrintable(programXWindows().join('\n')));
    // The banner's fade has run its course (17 steps of 30 ms) before the items appear.
    QVERIFY(program.stderrText().indexOf(QStringLiteral("opacity")) < 0);

    // A left click on an item, as the host passes it on, then a panel through the host's menu:
    // shown, placed and faded on X11, shown at once natively, with no complaint either way.
    const QString firstItem = watcher_.items().constFirst();
    QDBusInterface item(firstItem, QStringLiteral("/StatusNotifierItem"),
                        QStringLiteral("org.kde.StatusNotifierItem"));
    // Natively the answer is an error, on which a tray (Plasma) opens the exported menu itself.
    QCOMPARE(callWhileServing(item, QStringLiteral("Activate"), 10, 10).type(),
             onX11 ? QDBusMessage::ReplyMessage : QDBusMessage::ErrorMessage);
    QVERIFY(chooseFromItemMenu(firstItem, QStringLiteral("Today's power")));
    if (onX11)
        QTRY_VERIFY_WITH_TIMEOUT(programXWindows().filter(QStringLiteral("655x284")).size() == 1,
                                 10000);
    QVERIFY(chooseFromItemMenu(firstItem, QStringLiteral("Quit")));
    QTRY_COMPARE_WITH_TIMEOUT(program.process().state(), QProcess::NotRunning, 10000);
    QCOMPARE(program.process().exitStatus(), QProcess::NormalExit);
    QCOMPARE(program.process().exitCode(), 0);
    // Natively, Qt's Wayland client now and then warns of a locked mutex while it closes the
    // display at exit (seen once in seven runs, after Quit); the program holds no mutex.
    const QStringList warnings = program.unexpectedWarnings(
        onX11 ? QStringList() : QStringList{"QMutex: destroying locked mutex"});
    QVERIFY2(warnings.isEmpty(), qPrintable(warnings.join('\n')));
}

void WaylandTest::leftClickOpensNoMenuOfItsOwn() {
    // Natively the program cannot place a menu by the tray: a menu of its own would stand as a
    // window of its own anywhere. The client's protocol trace shows every window it asks for.
    Program program(kStoredBirthday);
    QProcessEnvironment env;
    env.insert(QStringLiteral("XDG_SESSION_TYPE"), QStringLiteral("wayland"));
    env.insert(QStringLiteral("WAYLAND_DEBUG"), QStringLiteral("client"));
    program.start(QStringLiteral("@2013-03-05 14:00:00"), env);
    QTRY_COMPARE_WITH_TIMEOUT(watcher_.items().size(), 4, 20000);
    const qsizetype beforeClick = program.stderrText().size();
    const QString firstItem = watcher_.items().constFirst();
    QDBusInterface item(firstItem, QStringLiteral("/StatusNotifierItem"),
                        QStringLiteral("org.kde.StatusNotifierItem"));
    // An error tells the tray to open the exported menu itself (Plasma does).
    QCOMPARE(callWhileServing(item, QStringLiteral("Activate"), 10, 10).type(),
             QDBusMessage::ErrorMessage);
    // The host's own menu serves: Quit through it ends the program after the click.
    QVERIFY(chooseFromItemMenu(firstItem, QStringLiteral("Quit")));
    QTRY_COMPARE_WITH_TIMEOUT(program.process().state(), QProcess::NotRunning, 10000);
    const QString trace = program.stderrText();
    // The banner's window shows in the trace, so a menu's window would too.
    QVERIFY2(trace.left(beforeClick).contains(QStringLiteral("get_toplevel")), "no trace");
    // The shell finds the program's icon through the desktop entry its window names.
    QVERIFY2(
        trace.left(beforeClick).contains(QStringLiteral("set_app_id(\"org.ondulis.Ondulis\")")),
        "no application id");
    const QString afterClick = trace.mid(beforeClick);
    QVERIFY2(!afterClick.contains(QStringLiteral("get_toplevel")), "a window was made");
    QVERIFY2(!afterClick.contains(QStringLiteral("get_popup")), "a popup was made");
}

void WaylandTest::nativelyWithoutATrayTheWindowComesWithoutComplaint() {
    // No tray watcher on the bus: today's power comes in a window of its own, and Qt's X11
    // tray (which a native run never makes) has nothing to complain about.
    QDBusConnection bus = QDBusConnection::sessionBus();
    QVERIFY(bus.unregisterService(QStringLiteral("org.kde.StatusNotifierWatcher")));
    Program program(kStoredBirthday);
    QProcessEnvironment env;
    env.insert(QStringLiteral("XDG_SESSION_TYPE"), QStringLiteral("wayland"));
    env.insert(QStringLiteral("WAYLAND_DEBUG"), QStringLiteral("client"));
    program.start(QStringLiteral("@2013-03-05 14:00:00"), env);
    // The banner's window, then the no-tray window once the settings are loaded.
    const bool windowCame = QTest::qWaitFor(
        [&program] { return program.stderrText().count(QStringLiteral("get_toplevel")) >= 2; },
        20000);
    QVERIFY(bus.registerService(QStringLiteral("org.kde.StatusNotifierWatcher")));
    QVERIFY2(windowCame, "no window after the banner");
    QVERIFY(watcher_.items().isEmpty());
    const QString err = program.stderrText();
    QVERIFY2(!err.contains(QStringLiteral("systemTrayWindowChanged")),
             qPrintable(err.section('\n', 0, 5)));
    QVERIFY2(!err.contains(QStringLiteral("QObject::connect")), "a failed connection");
}

QTEST_GUILESS_MAIN(WaylandTest)
#include "test_wayland.moc"
