// SPDX-License-Identifier: GPL-3.0-or-later
// One running copy per settings file: where the lock lives, when a lock is stale, and the
// request a later start sends to the running copy.
#include <QtTest>
#include <atomic>
#include <csignal>
#include <fcntl.h>
#include <memory>
#include <poll.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

#include "app/command_line.h"
#include "app/instance.h"

using namespace ondulis;

namespace {

int modeOf(const QString& path) {
    struct stat st {};
    if (::lstat(QFile::encodeName(path).constData(), &st) != 0) return -1;
    return int(st.st_mode & 07777);
}

// A process id that no process has any more.
qint64 deadPid() {
    QProcess p;
    p.start(QStringLiteral("true"), {});
    p.waitForFinished();
    return p.processId() > 0 ? p.processId() : 999999;
}

// Points XDG_RUNTIME_DIR and XDG_CACHE_HOME into a temporary folder for one test.
struct Folders {
    QTemporaryDir dir;
    QString runtime = dir.path() + QStringLiteral("/run");
    QString cache = dir.path() + QStringLiteral("/cache");
    Folders() {
        QDir().mkpath(runtime);
        QFile::setPermissions(runtime, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        qputenv("XDG_RUNTIME_DIR", QFile::encodeName(runtime));
        qputenv("XDG_CACHE_HOME", QFile::encodeName(cache));
    }
    ~Folders() {
        qunsetenv("XDG_RUNTIME_DIR");
        qunsetenv("XDG_CACHE_HOME");
    }
};

int openDescriptors() {
    return int(QDir(QStringLiteral("/proc/self/fd"))
                   .entryList(QDir::NoDotAndDotDot | QDir::System)
                   .size());
}

sockaddr_un addressOf(const QByteArray& path) {
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    std::memcpy(address.sun_path, path.constData(), size_t(path.size()));
    return address;
}

// Lowers this process's soft descriptor limit for one test.
struct DescriptorLimit {
    rlimit old{};
    explicit DescriptorLimit(rlim_t soft) {
        ::getrlimit(RLIMIT_NOFILE, &old);
        rlimit lower = old;
        lower.rlim_cur = soft;
        ::setrlimit(RLIMIT_NOFILE, &lower);
    }
    ~DescriptorLimit() { ::setrlimit(RLIMIT_NOFILE, &old); }
};

} // namespace

class InstanceTest : public QObject {
    Q_OBJECT
private slots:
    void lockFolder_data();
    void lockFolder();
    void staleLocks_data();
    void staleLocks();
    void oneCopyPerFile_data();
    void oneCopyPerFile();
    void leftoversOnlyByTheLockHolder_data();
    void leftoversOnlyByTheLockHolder();
    void laterStartAsksTheRunningCopy_data();
    void laterStartAsksTheRunningCopy();
    void unknownRequestsShowNothing_data();
    void unknownRequestsShowNothing();
    void socketPlace_data();
    void socketPlace();
    void laterStartGivesUpOnACopyThatDoesNotAccept();
    void slowClientDoesNotHoldTheCopyUp();
    void idleConnectionsTakeFewDescriptors();
    void noDescriptorLeftHangsUpAndRecovers();
};

void InstanceTest::lockFolder_data() {
    QTest::addColumn<QString>("runtimeMode"); // "private", "shared" or "unset"
    QTest::addColumn<QString>(
        "cacheFolder");                    // what is at <cache>/ondulis before: "", "0755", "link"
    QTest::addColumn<QString>("expected"); // "runtime", "cache" or "" (none to be had)
    QTest::newRow("a private runtime folder holds it") << "private"
                                                       << ""
                                                       << "runtime";
    QTest::newRow("without a runtime folder, a new 0700 folder in the cache") << "unset"
                                                                              << ""
                                                                              << "cache";
    QTest::newRow("a runtime folder others can write is passed over") << "shared"
                                                                      << ""
                                                                      << "cache";
    QTest::newRow("a cache folder others can read is made private") << "unset"
                                                                    << "0755"
                                                                    << "cache";
    QTest::newRow("a link in place of the cache folder is refused") << "unset"
                                                                    << "link"
                                                                    << "";
}

void InstanceTest::lockFolder() {
    QFETCH(QString, runtimeMode);
    QFETCH(QString, cacheFolder);
    QFETCH(QString, expected);
    Folders f;
    if (runtimeMode == QLatin1String("unset")) qunsetenv("XDG_RUNTIME_DIR");
    if (runtimeMode == QLatin1String("shared")) ::chmod(QFile::encodeName(f.runtime), 0777);
    const QString ours = f.cache + QStringLiteral("/ondulis");
    QDir().mkpath(f.cache);
    if (cacheFolder == QLatin1String("0755")) {
        QDir().mkpath(ours);
        ::chmod(QFile::encodeName(ours), 0755);
    }
    if (cacheFolder == QLatin1String("link")) {
        QDir().mkpath(f.dir.path() + QStringLiteral("/elsewhere"));
        QFile::link(f.dir.path() + QStringLiteral("/elsewhere"), ours);
    }
    QString error;
    const QString folder = privateRuntimeFolder(&error);
    if (expected == QLatin1String("runtime")) QCOMPARE(folder, f.runtime);
    if (expected == QLatin1String("cache")) {
        QCOMPARE(folder, ours);
        QCOMPARE(modeOf(ours), 0700);
    }
    if (expected.isEmpty()) {
        QCOMPARE(folder, QString());
        QVERIFY(!error.isEmpty());
    }
}

void InstanceTest::staleLocks_data() {
    QTest::addColumn<QByteArray>("content");
    QTest::newRow("an empty lock file is stale") << QByteArray();
    QTest::newRow("an unreadable lock file is stale") << QByteArray("\x01\xfe garbage\nno pid\n");
    QTest::newRow("a lock naming a dead process is stale")
        << QByteArray::number(deadPid()) + "\nondulis\n" + QSysInfo::machineHostName().toUtf8() +
               "\n";
}

void InstanceTest::staleLocks() {
    QFETCH(QByteArray, content);
    Folders f;
    const QString settings = f.dir.path() + QStringLiteral("/ondulis.ini");
    const QString lockFile = instanceBaseName(f.runtime, settings) + QStringLiteral(".lock");
    QFile file(lockFile);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(content);
    file.close();
    const auto copy = RunningCopy::claim(settings);
    QVERIFY(copy);
    QVERIFY(copy->holdsLock());
    // The lock now names this process.
    QVERIFY(file.open(QIODevice::ReadOnly));
    QCOMPARE(file.readLine().trimmed(), QByteArray::number(QCoreApplication::applicationPid()));
}

void InstanceTest::oneCopyPerFile_data() {
    // Paths under the test's folder, where real/ is a folder, linked/ a link to it and
    // real/dangling.ini a link to real/target.ini, not written yet.
    QTest::addColumn<QString>("first");
    QTest::addColumn<QString>("second");
    QTest::addColumn<bool>("refused");
    QTest::newRow("the same path: the second is refused") << "real/ondulis.ini"
                                                          << "real/ondulis.ini" << true;
    QTest::newRow("the same file through a symlinked folder: refused")
        << "real/ondulis.ini"
        << "linked/ondulis.ini" << true;
    QTest::newRow("a folder not made yet, under a symlinked folder: refused")
        << "real/ondulis/ondulis.ini"
        << "linked/ondulis/ondulis.ini" << true;
    QTest::newRow("two folders not made yet, through the link first: refused")
        << "linked/new/ondulis/ondulis.ini"
        << "real/new/ondulis/ondulis.ini" << true;
    QTest::newRow("a link to a file not written yet and that file: refused")
        << "real/dangling.ini"
        << "real/target.ini" << true;
    QTest::newRow("another settings file: a copy of its own") << "real/ondulis.ini"
                                                              << "ondulis.ini" << false;
}

void InstanceTest::oneCopyPerFile() {
    QFETCH(QString, first);
    QFETCH(QString, second);
    QFETCH(bool, refused);
    Folders f;
    const QString base = f.dir.path() + QLatin1Char('/');
    QDir().mkpath(base + QStringLiteral("real"));
    QVERIFY(QFile::link(base + QStringLiteral("real"), base + QStringLiteral("linked")));
    QVERIFY(QFile::link(QStringLiteral("target.ini"), base + QStringLiteral("real/dangling.ini")));
    const auto running = RunningCopy::claim(base + first);
    QVERIFY(running);
    QVERIFY(running->holdsLock());
    const auto again = RunningCopy::claim(base + second);
    QCOMPARE(!again, refused);
    // Released, the file can be claimed again.
    if (refused) {
        running->release();
        QVERIFY(RunningCopy::claim(base + second));
    }
}

void InstanceTest::leftoversOnlyByTheLockHolder_data() {
    QTest::addColumn<bool>("another");
    QTest::newRow("the copy that takes the lock removes a killed save's file") << false;
    QTest::newRow("a start refused the lock leaves the running copy's save alone") << true;
}

// A save's temporary file beside the settings: left by a save that was killed, or the running
// copy's own in flight, which only the lock's holder can tell apart.
void InstanceTest::leftoversOnlyByTheLockHolder() {
    QFETCH(bool, another);
    Folders f;
    const QString settings = f.dir.path() + QStringLiteral("/ondulis.ini");
    std::unique_ptr<RunningCopy> running;
    if (another) running = RunningCopy::claim(settings);
    const QString temporary = settings + QStringLiteral(".x7Yq2Z");
    const QString usersCopy = settings + QStringLiteral(".backup");
    for (const QString& name : {temporary, usersCopy}) {
        QFile file(name);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("Ann;19");
    }
    const auto copy = RunningCopy::claim(settings);
    QCOMPARE(!copy, another);
    QCOMPARE(QFileInfo::exists(temporary), another);
    QVERIFY(QFileInfo::exists(usersCopy));
}

void InstanceTest::laterStartAsksTheRunningCopy_data() {
    QTest::addColumn<int>("panel");
    for (PanelId panel : {PanelId::Today, PanelId::Chart, PanelId::Statistics, PanelId::Setup,
                          PanelId::Config, PanelId::About})
        QTest::newRow(qPrintable(panelWord(panel))) << int(panel);
}

void InstanceTest::laterStartAsksTheRunningCopy() {
    QFETCH(int, panel);
    Folders f;
    const QString settings = f.dir.path() + QStringLiteral("/ondulis.ini");
    const auto copy = RunningCopy::claim(settings);
    QVERIFY(copy);
    QList<int> shown;
    copy->onShowRequested([&shown](PanelId asked) { shown << int(asked); });
    // The asking side blocks, as a second start does; the running copy answers from its loop.
    std::atomic<int> answered{-1};
    std::thread later([&] { answered = askRunningCopyToShow(settings, PanelId(panel)) ? 1 : 0; });
    QTRY_VERIFY(answered.load() != -1);
    later.join();
    QCOMPARE(answered.load(), 1);
    QTRY_COMPARE(shown, QList<int>{panel});
    // Nobody listening any more: no answer.
    copy->release();
    QVERIFY(!askRunningCopyToShow(settings, 1000));
    QCOMPARE(shown.size(), 1);
}

// A request the copy does not know is hung up on and shows nothing.
void InstanceTest::unknownRequestsShowNothing_data() {
    QTest::addColumn<QByteArray>("request");
    QTest::newRow("no such panel") << QByteArray("show graphic\n");
    QTest::newRow("a panel and more") << QByteArray("show chart today\n");
    QTest::newRow("a panel's word in capitals") << QByteArray("show Chart\n");
    QTest::newRow("no line end") << QByteArray("show chart");
    QTest::newRow("another kind") << QByteArray("quit\n");
}

void InstanceTest::unknownRequestsShowNothing() {
    QFETCH(QByteArray, request);
    Folders f;
    const QString settings = f.dir.path() + QStringLiteral("/ondulis.ini");
    const auto copy = RunningCopy::claim(settings);
    QVERIFY(copy);
    int shown = 0;
    copy->onShowRequested([&shown](PanelId) { ++shown; });
    const sockaddr_un address = addressOf(QFile::encodeName(instanceSocketPath(settings)));
    const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    QCOMPARE(::connect(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address), 0);
    QCOMPARE(::send(fd, request.constData(), size_t(request.size()), MSG_NOSIGNAL),
             ssize_t(request.size()));
    // Hung up on without an answer: at once for a whole line, at the deadline for a half one.
    QByteArray answer;
    QTRY_VERIFY_WITH_TIMEOUT(
        [&] {
            char c[16];
            const ssize_t n = ::recv(fd, c, sizeof c, MSG_DONTWAIT);
            if (n > 0) answer.append(c, n);
            return n == 0;
        }(),
        3 * kRequestDeadlineMs);
    ::close(fd);
    QCOMPARE(answer, QByteArray());
    QCOMPARE(shown, 0);
}

void InstanceTest::socketPlace_data() {
    QTest::addColumn<int>("runtimeLength"); // length of the runtime folder's path, about
    QTest::addColumn<int>("cacheLength");
    QTest::addColumn<QString>("expected"); // "runtime", "cache" or "" (no path fits)
    QTest::newRow("a short runtime folder holds the socket") << 0 << 0 << "runtime";
    QTest::newRow("a deep runtime folder: the socket goes to the cache folder")
        << 100 << 0 << "cache";
    QTest::newRow("both too deep: no socket, and the reason says so") << 100 << 100 << "";
}

// A socket path longer than a socket address holds must not end in a stale reason, nor in
// later starts that cannot reach the running copy.
void InstanceTest::socketPlace() {
    QFETCH(int, runtimeLength);
    QFETCH(int, cacheLength);
    QFETCH(QString, expected);
    Folders f;
    auto deepen = [&f](const char* name, int length) {
        QString folder = f.dir.path() + QLatin1Char('/') + QLatin1String(name);
        while (folder.size() < f.dir.path().size() + length)
            folder += QStringLiteral("/deeper-and-deeper");
        QDir().mkpath(folder);
        ::chmod(QFile::encodeName(folder), 0700);
        return folder;
    };
    const QString runtime = deepen("run", runtimeLength);
    const QString cache = deepen("cache", cacheLength);
    qputenv("XDG_RUNTIME_DIR", QFile::encodeName(runtime));
    qputenv("XDG_CACHE_HOME", QFile::encodeName(cache));
    const QString settings = f.dir.path() + QStringLiteral("/ondulis.ini");
    QString error;
    const QString path = instanceSocketPath(settings, &error);
    if (expected.isEmpty()) {
        QCOMPARE(path, QString());
        QVERIFY2(error.contains(QStringLiteral("a socket address holds")), qPrintable(error));
        return;
    }
    QCOMPARE(QFileInfo(path).absolutePath(),
             expected == QLatin1String("runtime") ? runtime : cache + QStringLiteral("/ondulis"));
    // The running copy and a later start meet there.
    const auto copy = RunningCopy::claim(settings);
    QVERIFY(copy);
    QVERIFY(QFileInfo::exists(path));
    std::atomic<int> answered{-1};
    std::thread later([&] { answered = askRunningCopyToShow(settings) ? 1 : 0; });
    QTRY_VERIFY(answered.load() != -1);
    later.join();
    QCOMPARE(answered.load(), 1);
}

// A copy that is stopped or busy never accepts: its backlog fills, and a later start's connect
// would wait for ever. It gives up at its deadline.
void InstanceTest::laterStartGivesUpOnACopyThatDoesNotAccept() {
    Folders f;
    const QString settings = f.dir.path() + QStringLiteral("/ondulis.ini");
    const QByteArray path = QFile::encodeName(instanceSocketPath(settings));
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    std::memcpy(address.sun_path, path.constData(), size_t(path.size()));
    const int listener = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    QCOMPARE(::bind(listener, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
    QCOMPARE(::listen(listener, 0), 0);
    // Impatient earlier starts fill the backlog.
    std::vector<int> waiting;
    for (int i = 0; i < 8; ++i) {
        const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0);
        const bool queued =
            ::connect(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0;
        waiting.push_back(fd);
        if (!queued) break;
    }
    auto answered = std::make_shared<std::atomic<int>>(-1);
    // Detached: with the fault it never returns.
    std::thread([answered, settings] {
        *answered = askRunningCopyToShow(settings, 1000) ? 1 : 0;
    }).detach();
    QTRY_VERIFY(answered->load() != -1);
    QCOMPARE(answered->load(), 0);
    for (const int fd : waiting)
        ::close(fd);
    ::close(listener);
}

// A client that sends its request one byte at a time is hung up on at the deadline, and a later
// start is answered meanwhile: the running copy reads requests through its event loop.
void InstanceTest::slowClientDoesNotHoldTheCopyUp() {
    Folders f;
    const QString settings = f.dir.path() + QStringLiteral("/ondulis.ini");
    const auto copy = RunningCopy::claim(settings);
    QVERIFY(copy);
    int shown = 0;
    copy->onShowRequested([&shown](PanelId) { ++shown; });
    const QByteArray path = QFile::encodeName(instanceSocketPath(settings));
    auto hungUp = std::make_shared<std::atomic<bool>>(false);
    auto started = std::make_shared<std::atomic<bool>>(false);
    std::thread([hungUp, started, path] {
        sockaddr_un address{};
        address.sun_family = AF_UNIX;
        std::memcpy(address.sun_path, path.constData(), size_t(path.size()));
        const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
        if (::connect(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0) return;
        // One byte every 100 ms, never a whole line, for at most 20 s.
        for (int i = 0; i < 200 && !hungUp->load(); ++i) {
            if (::send(fd, "s", 1, MSG_NOSIGNAL) != 1) *hungUp = true;
            *started = true;
            pollfd p{fd, POLLIN, 0};
            char c;
            if (::poll(&p, 1, 100) > 0 && ::recv(fd, &c, 1, MSG_DONTWAIT) == 0) *hungUp = true;
        }
        ::close(fd);
    }).detach();
    // The slow client comes first.
    QTRY_VERIFY(started->load());
    auto answered = std::make_shared<std::atomic<int>>(-1);
    std::thread([answered, settings] {
        *answered = askRunningCopyToShow(settings) ? 1 : 0;
    }).detach();
    QTRY_VERIFY(answered->load() != -1);
    QCOMPARE(answered->load(), 1);
    QTRY_COMPARE(shown, 1);
    QTRY_VERIFY(hungUp->load());
}

// A client that opens connection after connection, sends nothing and connects again whenever it
// is hung up on: the running copy reads a few at once and never runs out of descriptors.
void InstanceTest::idleConnectionsTakeFewDescriptors() {
    Folders f;
    const QString settings = f.dir.path() + QStringLiteral("/ondulis.ini");
    const QByteArray path = QFile::encodeName(instanceSocketPath(settings));
    int hangUps[2];
    QCOMPARE(::pipe2(hangUps, O_CLOEXEC | O_NONBLOCK), 0);
    // Room for the flood's connections, but not for as many held by the copy.
    const int before = openDescriptors();
    const DescriptorLimit limit(rlim_t(before + 96));
    const auto copy = RunningCopy::claim(settings);
    QVERIFY(copy);
    const int listening = openDescriptors();
    // In a process of its own, so that its descriptors are not counted here. It allocates
    // nothing after the fork.
    const sockaddr_un address = addressOf(path);
    std::vector<pollfd> held;
    held.reserve(300);
    const pid_t flood = ::fork();
    if (flood == 0) {
        for (;;) {
            while (held.size() < 300) {
                const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_NONBLOCK, 0);
                if (fd < 0) break;
                if (::connect(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address) !=
                    0) {
                    ::close(fd);
                    break;
                }
                held.push_back({fd, POLLIN, 0});
            }
            ::poll(held.data(), held.size(), 10);
            for (std::size_t i = 0; i < held.size();) {
                if (held[i].revents == 0) {
                    ++i;
                    continue;
                }
                ::close(held[i].fd);
                held[i] = held.back();
                held.pop_back();
                (void)!::write(hangUps[1], "x", 1);
            }
        }
    }
    QVERIFY(flood > 0);
    auto stopFlood = qScopeGuard([flood] {
        ::kill(flood, SIGKILL);
        ::waitpid(flood, nullptr, 0);
    });
    // Hung up on again and again, the flood comes back each time.
    int hungUp = 0;
    int most = 0;
    const auto floodKeptComing = [&] {
        char buffer[256];
        for (ssize_t n; (n = ::read(hangUps[0], buffer, sizeof buffer)) > 0;)
            hungUp += int(n);
        most = std::max(most, openDescriptors() - listening);
        return hungUp >= 10 * kMaxPendingRequests;
    };
    QTRY_VERIFY_WITH_TIMEOUT(floodKeptComing(), 30000);
    stopFlood.dismiss();
    ::kill(flood, SIGKILL);
    ::waitpid(flood, nullptr, 0);
    ::close(hangUps[0]);
    ::close(hangUps[1]);
    QVERIFY2(most <= kMaxPendingRequests, qPrintable(QString::number(most)));
    // The flood gone, later starts are answered again (one that comes while its last
    // connections are still being read may be hung up on, and says so).
    std::atomic<int> answered{-1};
    std::thread later([&] {
        bool yes = false;
        for (int i = 0; i < 10 && !yes; ++i)
            yes = askRunningCopyToShow(settings, 1000);
        answered = yes ? 1 : 0;
    });
    QTRY_VERIFY_WITH_TIMEOUT(answered.load() != -1, 15000);
    later.join();
    QCOMPARE(answered.load(), 1);
}

// With every descriptor taken (by anything), a waiting client is hung up on instead of the
// listener waking the loop again and again; once descriptors are free, starts are answered.
void InstanceTest::noDescriptorLeftHangsUpAndRecovers() {
    Folders f;
    const QString settings = f.dir.path() + QStringLiteral("/ondulis.ini");
    const auto copy = RunningCopy::claim(settings);
    QVERIFY(copy);
    const sockaddr_un address = addressOf(QFile::encodeName(instanceSocketPath(settings)));
    const int client = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    const DescriptorLimit limit(rlim_t(openDescriptors() + 32));
    std::vector<int> filler;
    for (int fd; (fd = ::open("/dev/null", O_RDONLY | O_CLOEXEC)) >= 0;)
        filler.push_back(fd);
    QCOMPARE(errno, EMFILE);
    QCOMPARE(::connect(client, reinterpret_cast<const sockaddr*>(&address), sizeof address), 0);
    const auto hungUp = [client] {
        pollfd p{client, POLLIN, 0};
        char c;
        return ::poll(&p, 1, 0) > 0 && ::recv(client, &c, 1, MSG_DONTWAIT) == 0;
    };
    QTRY_VERIFY_WITH_TIMEOUT(hungUp(), 10000);
    ::close(client);
    for (const int fd : filler)
        ::close(fd);
    std::atomic<int> answered{-1};
    std::thread later([&] { answered = askRunningCopyToShow(settings) ? 1 : 0; });
    QTRY_VERIFY(answered.load() != -1);
    later.join();
    QCOMPARE(answered.load(), 1);
}

QTEST_MAIN(InstanceTest)
#include "test_instance.moc"
