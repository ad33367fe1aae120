// SPDX-License-Identifier: GPL-3.0-or-later
// The real program with a session bus that accepts and never answers, with a tray watcher or an
// accessibility bus that owns its name on the bus and never answers, and with no session bus at
// all: the banner comes as usual, then the four icons (XEmbed, in trayer) or, while the tray
// watcher is stuck, today's power in a window; a second start is answered.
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
const QString kA11yBus = QStringLiteral("org.a11y.Bus");
const QString kNoTray = QStringLiteral("no-tray");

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
    QTest::addColumn<QString>("bus"); // "mute", "mute watcher", "mute a11y", "none"
    QTest::addColumn<QString>("said");
    QTest::addColumn<bool>("withoutBus"); // D-Bus switched off for the run
    QTest::addColumn<bool>("icons");      // in trayer, else the no-tray window
    QTest::newRow("a session bus that never answers")
        << "mute" << QStringLiteral("does not answer (it does not answer the authentication)")
        << true << true;
    // Qt would hold the program 25 s asking it which tray to use: no icon is made until it
    // answers; the bus and the accessibility bridge stay.
    QTest::newRow("a tray watcher that never answers: the bus stays, the window shows")
        << "mute watcher"
        << QStringLiteral("the tray watcher (%1) does not answer; asking it again every 10 s")
               .arg(kWatcher)
        << false << false;
    // Qt's bridge would hold the program twice 25 s reading its state.
    QTest::newRow("an accessibility bus that never answers: no bridge, the bus stays")
        << "mute a11y"
        << QStringLiteral("the accessibility bus (%1) does not answer; running without the "
                          "accessibility bridge")
               .arg(kA11yBus)
        << false << true;
    QTest::newRow("no session bus: none is started")
        << "none" << QStringLiteral("there is no session bus") << true << true;
}

void SessionBusTest::startsWithoutWaiting() {
    QFETCH(QString, bus);
    QFETCH(QString, said);
    QFETCH(bool, withoutBus);
    QFETCH(bool, icons);
    QTemporaryDir dir;
    QProcessEnvironment env;
    std::unique_ptr<MuteSocket> muteBus;
    QProcess watcher;
    if (bus == QLatin1String("mute")) {
        muteBus = std::make_unique<MuteSocket>(dir.path() + QStringLiteral("/bus"));
        env.insert(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"),
                   QStringLiteral("unix:path=") + dir.path() + QStringLiteral("/bus"));
    }
    if (bus == QLatin1String("mute watcher") || bus == QLatin1String("mute a11y")) {
        const QString name = bus == QLatin1String("mute watcher") ? kWatcher : kA11yBus;
        watcher.start(QCoreApplication::applicationFilePath(),
                      {QStringLiteral("--own-and-stop"), name});
        QVERIFY(watcher.waitForReadyRead(10000));
        QCOMPARE(watcher.readAllStandardOutput(), QByteArray("owned\n"));
        QVERIFY(QDBusConnection::sessionBus().interface()->isServiceRegistered(name));
    }
    const int launchedBefore = busesLaunchedHere();
    Program program(kAnn);
    // Without an address (and no bus socket in the runtime folder of with_display.sh), libdbus
    // would start a bus through dbus-launch.
    program.start(QStringLiteral("@2013-03-05 14:00:00"), env,
                  bus == QLatin1String("none")
                      ? QStringList{QStringLiteral("DBUS_SESSION_BUS_ADDRESS")}
                      : QStringList{});

    // The banner, then the four icons in the XEmbed tray (or the window), within the usual wait.
    QTRY_VERIFY_WITH_TIMEOUT(mappedWindow(QSize(232, 40)), 20000);
    if (icons)
        QTRY_COMPARE_WITH_TIMEOUT(trayIcons().size(), 4, 20000);
    else
        QTRY_VERIFY_WITH_TIMEOUT(roleWindow(kNoTray), 30000);
    QTRY_VERIFY_WITH_TIMEOUT(program.stderrText().contains(said), 5000);
    QCOMPARE(program.stderrText().count(kWithoutBus), withoutBus ? 1 : 0);
    QCOMPARE(program.stderrText().count(said), 1);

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
