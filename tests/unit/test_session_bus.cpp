// SPDX-License-Identifier: GPL-3.0-or-later
// The look at the session bus before the application object: a bus of its own (dbus-daemon),
// a socket that takes connections and never answers, and addresses of every kind.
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
    int mute_ = -1;
};

void SessionBusTest::initTestCase() {
    daemon_.start(QStringLiteral("dbus-daemon"),
                  {QStringLiteral("--session"), QStringLiteral("--nofork"),
                   QStringLiteral("--address=unix:path=") + dir_.path() + QStringLiteral("/bus"),
                   QStringLiteral("--print-address=1")});
    if (!daemon_.waitForReadyRead(10000)) QSKIP("dbus-daemon did not start");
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
    daemon_.terminate();
    daemon_.waitForFinished(5000);
}

void SessionBusTest::addresses_data() {
    QTest::addColumn<QString>("address"); // %1 is the test's folder
    QTest::addColumn<int>("bus");
    QTest::addColumn<int>("watcher");
    const int answers = int(BusReply::Answers), silent = int(BusReply::Silent),
              unreachable = int(BusReply::Unreachable), notTried = int(BusReply::NotTried);
    QTest::newRow("a bus without a tray watcher: its error reply is an answer")
        << "unix:path=%1/bus,guid=0123" << answers << answers;
    QTest::newRow("an escaped path") << "unix:path=%1/b%75s" << answers << answers;
    QTest::newRow("nothing there, then the bus: the first that connects")
        << "unix:path=%1/missing;unix:path=%1/bus" << answers << answers;
    QTest::newRow("a socket that never answers") << "unix:path=%1/mute" << silent << notTried;
    QTest::newRow("nothing there") << "unix:path=%1/missing" << unreachable << notTried;
    QTest::newRow("an address kind left to libdbus")
        << "tcp:host=localhost,port=1" << notTried << notTried;
    QTest::newRow("an address no transport has") << "disabled:" << notTried << notTried;
}

void SessionBusTest::addresses() {
    QFETCH(QString, address);
    QFETCH(int, bus);
    QFETCH(int, watcher);
    const SessionBusCheck check = checkSessionBus(address.arg(dir_.path()).toStdString(), 500);
    QCOMPARE(int(check.bus), bus);
    QCOMPARE(int(check.watcher), watcher);
}

QTEST_APPLESS_MAIN(SessionBusTest)
#include "test_session_bus.moc"
