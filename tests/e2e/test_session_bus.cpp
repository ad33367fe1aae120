// SPDX-License-Identifier: GPL-3.0-or-later
// The real program with a session bus that accepts and never answers, with a tray watcher that
// owns its name on the bus and never answers, and with no session bus at all: the banner and
// the four icons come as usual (XEmbed, in trayer), and a second start is answered.
#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDir>
#include <QSocketNotifier>
#include <QtTest>
#include <csignal>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include "harness.h"

using namespace ondulis::e2e;

namespace {

const QString kAnn = QStringLiteral("Ann;1980;06;15;Bob\"1975;06;02;0;0;1\n");
const QString kWithoutBus = QStringLiteral("running without D-Bus");
const QString kWatcher = QStringLiteral("org.kde.StatusNotifierWatcher");

// A socket that takes every connection and never writes a byte.
class MuteSocket {
public:
    explicit MuteSocket(const QString& path) {
        const QByteArray native = QFile::encodeName(path);
        sockaddr_un address{};
        address.sun_family = AF_UNIX;
        std::memcpy(address.sun_path, native.constData(), size_t(native.size()));
        fd_ = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0);
        if (::bind(fd_, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0 ||
            ::listen(fd_, 16) != 0)
            qFatal("cannot listen on %s", native.constData());
        notifier_ = std::make_unique<QSocketNotifier>(fd_, QSocketNotifier::Read);
        QObject::connect(notifier_.get(), &QSocketNotifier::activated, [this] {
            for (int peer; (peer = ::accept4(fd_, nullptr, nullptr, SOCK_CLOEXEC)) >= 0;)
                peers_ << peer;
        });
    }
    ~MuteSocket() {
        notifier_.reset();
        for (const int peer : std::as_const(peers_))
            ::close(peer);
        ::close(fd_);
    }

private:
    int fd_ = -1;
    std::unique_ptr<QSocketNotifier> notifier_;
    QList<int> peers_;
};

// dbus-launch processes on this test's display: what libdbus starts when it finds no bus.
int busesLaunchedHere() {
    int count = 0;
    const QByteArray display = "DISPLAY=" + qgetenv("DISPLAY");
    for (const QString& pid : QDir(QStringLiteral("/proc")).entryList(QDir::Dirs)) {
        QFile comm(QStringLiteral("/proc/%1/comm").arg(pid));
        if (!comm.open(QIODevice::ReadOnly) || comm.readAll().trimmed() != "dbus-launch") continue;
        QFile environ(QStringLiteral("/proc/%1/environ").arg(pid));
        if (environ.open(QIODevice::ReadOnly) && environ.readAll().split('\0').contains(display))
            ++count;
    }
    return count;
}

// Run as "--own-and-stop NAME": owns the name on the session bus, says so, and stops itself,
// so that the name stays owned and no call to it is ever answered.
int ownAndStop(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    if (!QDBusConnection::sessionBus().registerService(QString::fromLocal8Bit(argv[2]))) return 1;
    std::fputs("owned\n", stdout);
    std::fflush(stdout);
    ::raise(SIGSTOP);
    return 0;
}

} // namespace

class SessionBusTest : public QObject {
    Q_OBJECT
private slots:
    void startsWithoutWaiting_data();
    void startsWithoutWaiting();
};

void SessionBusTest::startsWithoutWaiting_data() {
    QTest::addColumn<QString>("bus"); // "mute", "mute watcher", "none"
    QTest::addColumn<QString>("said");
    QTest::newRow("a session bus that never answers")
        << "mute" << QStringLiteral("does not answer (it does not answer the authentication)");
    QTest::newRow("a tray watcher that never answers")
        << "mute watcher" << QStringLiteral("the tray watcher (%1) does not answer").arg(kWatcher);
    QTest::newRow("no session bus: none is started")
        << "none" << QStringLiteral("there is no session bus");
}

void SessionBusTest::startsWithoutWaiting() {
    QFETCH(QString, bus);
    QFETCH(QString, said);
    QTemporaryDir dir;
    QProcessEnvironment env;
    std::unique_ptr<MuteSocket> muteBus;
    QProcess watcher;
    if (bus == QLatin1String("mute")) {
        muteBus = std::make_unique<MuteSocket>(dir.path() + QStringLiteral("/bus"));
        env.insert(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"),
                   QStringLiteral("unix:path=") + dir.path() + QStringLiteral("/bus"));
    }
    if (bus == QLatin1String("mute watcher")) {
        watcher.start(QCoreApplication::applicationFilePath(),
                      {QStringLiteral("--own-and-stop"), kWatcher});
        QVERIFY(watcher.waitForReadyRead(10000));
        QCOMPARE(watcher.readAllStandardOutput(), QByteArray("owned\n"));
        QVERIFY(QDBusConnection::sessionBus().interface()->isServiceRegistered(kWatcher));
    }
    const int launchedBefore = busesLaunchedHere();
    Program program(kAnn);
    // Without an address (and no bus socket in the runtime folder of with_display.sh), libdbus
    // would start a bus through dbus-launch.
    program.start(QStringLiteral("@2013-03-05 14:00:00"), env,
                  bus == QLatin1String("none")
                      ? QStringList{QStringLiteral("DBUS_SESSION_BUS_ADDRESS")}
                      : QStringList{});

    // The banner, then the four icons in the XEmbed tray, within the usual wait.
    QTRY_VERIFY_WITH_TIMEOUT(mappedWindow(QSize(232, 40)), 20000);
    QTRY_COMPARE_WITH_TIMEOUT(trayIcons().size(), 4, 20000);
    QTRY_VERIFY_WITH_TIMEOUT(program.stderrText().contains(said), 5000);
    QCOMPARE(program.stderrText().count(kWithoutBus), 1);

    // A second start on the same settings file is answered by the first and ends quietly.
    QProcess second;
    second.setProcessEnvironment(program.process().processEnvironment());
    second.setProgram(program.folder() + QStringLiteral("/ondulis"));
    second.start();
    QVERIFY(second.waitForFinished(20000));
    QCOMPARE(second.exitCode(), 0);
    QCOMPARE(program.process().state(), QProcess::Running);
    QCOMPARE(busesLaunchedHere(), launchedBefore);
    const QStringList warnings = program.unexpectedWarnings({said});
    QVERIFY2(warnings.isEmpty(), qPrintable(warnings.join('\n')));
    program.stop();
    if (watcher.state() != QProcess::NotRunning) {
        watcher.kill();
        watcher.waitForFinished(5000);
    }
}

int main(int argc, char** argv) {
    if (argc == 3 && qstrcmp(argv[1], "--own-and-stop") == 0) return ownAndStop(argc, argv);
    QGuiApplication app(argc, argv);
    SessionBusTest test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}

#include "test_session_bus.moc"
