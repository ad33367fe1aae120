// SPDX-License-Identifier: GPL-3.0-or-later
// The look at the session bus before the application object: a bus of its own (dbus-daemon),
// the same bus behind a sandbox's filtering proxy (xdg-dbus-proxy), a socket that takes
// connections and never answers, and addresses of every kind.
#include <QtTest>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include "tray/session_bus.h"

using namespace ondulis;

class SessionBusTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();
    void addresses_data();
    void addresses();

private:
    QTemporaryDir dir_;
    QProcess daemon_;
    QProcess proxy_;
    // Stays -1 until the socket is made, so cleanup after a skipped start closes nothing.
    int mute_ = -1;
};

void SessionBusTest::initTestCase() {
    daemon_.start(QStringLiteral("dbus-daemon"),
                  {QStringLiteral("--session"), QStringLiteral("--nofork"),
                   QStringLiteral("--address=unix:path=") + dir_.path() + QStringLiteral("/bus"),
                   QStringLiteral("--print-address=1")});
    if (!daemon_.waitForReadyRead(10000)) QSKIP("dbus-daemon did not start");
    // A Flatpak's filter: its own names, the tray watcher, where the accessibility bus is. For
    // such a filter (a wildcard in it) the proxy adds calls of its own after Hello, and what a
    // client sends before Hello's reply is answered under the serials the proxy gave it.
    const QString proxySocket = dir_.path() + QStringLiteral("/proxy");
    proxy_.start(QStringLiteral("xdg-dbus-proxy"),
                 {QStringLiteral("unix:path=") + dir_.path() + QStringLiteral("/bus"), proxySocket,
                  QStringLiteral("--filter"), QStringLiteral("--own=org.ondulis.Ondulis.*"),
                  QStringLiteral("--talk=org.kde.StatusNotifierWatcher"),
                  QStringLiteral("--see=org.a11y.Bus"),
                  QStringLiteral("--call=org.a11y.Bus=org.a11y.Bus.GetAddress@/org/a11y/bus")});
    if (proxy_.waitForStarted(10000))
        QTRY_VERIFY(QFileInfo::exists(proxySocket) || proxy_.waitForFinished(0));
    // Listening, never accepting: the connection is taken, nothing is ever said.
    const QByteArray path = QFile::encodeName(dir_.path() + QStringLiteral("/mute"));
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    std::memcpy(address.sun_path, path.constData(), size_t(path.size()));
    mute_ = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    QCOMPARE(::bind(mute_, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
    QCOMPARE(::listen(mute_, 8), 0);
}

void SessionBusTest::cleanupTestCase() {
    if (mute_ >= 0) ::close(mute_);
    proxy_.terminate();
    proxy_.waitForFinished(5000);
    daemon_.terminate();
    daemon_.waitForFinished(5000);
}

void SessionBusTest::addresses_data() {
    QTest::addColumn<QString>("address"); // %1 is the test's folder
    QTest::addColumn<int>("bus");
    QTest::addColumn<int>("watcher");
    QTest::addColumn<int>("accessibility");
    const int answers = int(BusReply::Answers), silent = int(BusReply::Silent),
              unreachable = int(BusReply::Unreachable), notTried = int(BusReply::NotTried);
    QTest::newRow("a bus without a tray watcher: its error reply is an answer")
        << "unix:path=%1/bus,guid=0123" << answers << answers << answers;
    QTest::newRow("an escaped path") << "unix:path=%1/b%75s" << answers << answers << answers;
    QTest::newRow("nothing there, then the bus: the first that connects")
        << "unix:path=%1/missing;unix:path=%1/bus" << answers << answers << answers;
    QTest::newRow("behind a sandbox's proxy: each question answered under its own serial")
        << "unix:path=%1/proxy" << answers << answers << answers;
    QTest::newRow("a socket that never answers")
        << "unix:path=%1/mute" << silent << notTried << notTried;
    QTest::newRow("nothing there") << "unix:path=%1/missing" << unreachable << notTried << notTried;
    QTest::newRow("an address kind left to libdbus")
        << "tcp:host=localhost,port=1" << notTried << notTried << notTried;
    QTest::newRow("an address no transport has") << "disabled:" << notTried << notTried << notTried;
}

void SessionBusTest::addresses() {
    QFETCH(QString, address);
    QFETCH(int, bus);
    QFETCH(int, watcher);
    QFETCH(int, accessibility);
    if (address.contains(QLatin1String("proxy")) && proxy_.state() != QProcess::Running)
        QSKIP("xdg-dbus-proxy is not there");
    const SessionBusCheck check = checkSessionBus(address.arg(dir_.path()).toStdString(), 500);
    QCOMPARE(int(check.bus), bus);
    QCOMPARE(int(check.watcher), watcher);
    QCOMPARE(int(check.accessibility), accessibility);
}

QTEST_APPLESS_MAIN(SessionBusTest)
#include "test_session_bus.moc"
