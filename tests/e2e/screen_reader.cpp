// SPDX-License-Identifier: GPL-3.0-or-later
#include "screen_reader.h"

#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusReply>
#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTest>
#include <csignal>
#include <fcntl.h>
#include <termios.h>
#include <unistd.h>

namespace ondulis::e2e {

namespace {

const QString kBusLauncher = QStringLiteral("/usr/libexec/at-spi-bus-launcher");

bool busNameOwned(const QString& name) {
    const QDBusReply<bool> r = QDBusConnection::sessionBus().interface()->isServiceRegistered(name);
    return r.isValid() && r.value();
}

// Orca's settings: speech on, through the silent stand-in; no braille, no sounds.
const char kOrcaSettings[] = R"({
    "general": {
        "enableSpeech": true,
        "speechServerFactory": "silent_speech",
        "enableBraille": false,
        "enableSound": false
    },
    "pronunciations": {},
    "keybindings": {},
    "profiles": {"default": {"profile": ["Default", "default"]}}
}
)";

// The children of a process, from the process table.
QList<pid_t> childrenOf(qint64 parent) {
    QList<pid_t> out;
    for (const QString& name : QDir(QStringLiteral("/proc")).entryList(QDir::Dirs)) {
        bool ok = false;
        const pid_t pid = pid_t(name.toInt(&ok));
        if (!ok) continue;
        QFile f(QStringLiteral("/proc/%1/stat").arg(pid));
        if (!f.open(QIODevice::ReadOnly)) continue;
        const QByteArray stat = f.readAll();
        // "pid (name) state ppid ...": the name may hold spaces and brackets.
        const QList<QByteArray> fields = stat.mid(stat.lastIndexOf(')') + 2).split(' ');
        if (fields.size() > 1 && fields.at(1).toLongLong() == parent) out << pid;
    }
    return out;
}

} // namespace

ScreenReader::ScreenReader() = default;

ScreenReader::~ScreenReader() {
    stop();
}

QProcessEnvironment ScreenReader::programEnvironment() {
    QProcessEnvironment env;
    // Qt connects its bridge only when it learns that a screen reader runs; told so at once, the
    // program is in the tree before Orca looks.
    env.insert(QStringLiteral("QT_LINUX_ACCESSIBILITY_ALWAYS_ON"), QStringLiteral("1"));
    return env;
}

bool ScreenReader::start() {
    for (const QString& program :
         {QStringLiteral("kwin_x11"), QStringLiteral("orca"), QStringLiteral("unshare")})
        if (QStandardPaths::findExecutable(program).isEmpty()) {
            log_ += program + QStringLiteral(" is not installed\n");
            return false;
        }
    if (!QFile::exists(kBusLauncher)) {
        log_ += kBusLauncher + QStringLiteral(" is not installed (at-spi2-core)\n");
        return false;
    }
    return startWindowManager() && startAccessibilityBus() && startOrca();
}

bool ScreenReader::startWindowManager() {
    // Orca reads the active window; without a window manager no window is ever active.
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("HOME"), home_.path());
    env.insert(QStringLiteral("XDG_CONFIG_HOME"), home_.path() + QStringLiteral("/config"));
    windowManager_.setProcessEnvironment(env);
    windowManager_.setStandardOutputFile(home_.path() + QStringLiteral("/kwin.log"));
    windowManager_.setStandardErrorFile(home_.path() + QStringLiteral("/kwin.log"));
    windowManager_.start(QStringLiteral("kwin_x11"), {QStringLiteral("--replace")});
    const bool up = windowManager_.waitForStarted(30000) &&
                    QTest::qWaitFor(
                        [&] {
                            return windowManager_.state() != QProcess::Running ||
                                   busNameOwned(QStringLiteral("org.kde.KWin"));
                        },
                        60000);
    if (!up || windowManager_.state() != QProcess::Running) {
        log_ += QStringLiteral("kwin_x11 did not come up\n");
        return false;
    }
    return true;
}

bool ScreenReader::startAccessibilityBus() {
    // The launcher owns org.a11y.Bus on the session bus and starts the accessibility bus; the
    // registry is started on that bus when first asked for.
    busLauncher_.start(kBusLauncher, {QStringLiteral("--launch-immediately")});
    const bool up = busLauncher_.waitForStarted(30000) &&
                    QTest::qWaitFor(
                        [&] {
                            return busLauncher_.state() != QProcess::Running ||
                                   busNameOwned(QStringLiteral("org.a11y.Bus"));
                        },
                        30000);
    if (!up || busLauncher_.state() != QProcess::Running) {
        log_ += QStringLiteral("the accessibility bus did not come up\n");
        return false;
    }
    return true;
}

bool ScreenReader::startOrca() {
    // Orca's log goes to a terminal: written to a file it waits in a buffer of kilobytes, to a
    // terminal it comes line by line.
    ptyMaster_ = ::posix_openpt(O_RDWR | O_NOCTTY | O_CLOEXEC);
    if (ptyMaster_ < 0 || ::grantpt(ptyMaster_) != 0 || ::unlockpt(ptyMaster_) != 0) {
        log_ += QStringLiteral("no terminal for Orca's log\n");
        return false;
    }
    const QString slave = QString::fromLocal8Bit(::ptsname(ptyMaster_));
    // Held open here, so that the terminal stays while Orca starts and ends.
    ptySlave_ = ::open(::ptsname(ptyMaster_), O_RDWR | O_NOCTTY | O_CLOEXEC);
    termios raw{};
    if (ptySlave_ < 0 || ::tcgetattr(ptySlave_, &raw) != 0) {
        log_ += QStringLiteral("cannot open %1\n").arg(slave);
        return false;
    }
    ::cfmakeraw(&raw);
    ::tcsetattr(ptySlave_, TCSANOW, &raw);
    ::fcntl(ptyMaster_, F_SETFL, ::fcntl(ptyMaster_, F_GETFL) | O_NONBLOCK);
    logNotifier_ = std::make_unique<QSocketNotifier>(ptyMaster_, QSocketNotifier::Read);
    QObject::connect(logNotifier_.get(), &QSocketNotifier::activated, logNotifier_.get(),
                     [this] { readLog(); });

    const QString prefs = home_.path() + QStringLiteral("/orca");
    QDir().mkpath(prefs);
    QFile settings(prefs + QStringLiteral("/user-settings.conf"));
    if (!settings.open(QIODevice::WriteOnly) || settings.write(kOrcaSettings) < 0) {
        log_ += QStringLiteral("cannot write Orca's settings\n");
        return false;
    }
    settings.close();
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("HOME"), home_.path());
    env.insert(QStringLiteral("XDG_CONFIG_HOME"), home_.path() + QStringLiteral("/config"));
    env.insert(QStringLiteral("XDG_DATA_HOME"), home_.path() + QStringLiteral("/data"));
    env.insert(QStringLiteral("XDG_CACHE_HOME"), home_.path() + QStringLiteral("/cache"));
    // The silent speech server is a module of this folder.
    env.insert(QStringLiteral("PYTHONPATH"),
               qEnvironmentVariable("ONDULIS_SOURCE_DIR") + QStringLiteral("/tests/e2e"));
    orca_.setProcessEnvironment(env);
    orca_.setStandardOutputFile(home_.path() + QStringLiteral("/orca.out"));
    orca_.setStandardErrorFile(home_.path() + QStringLiteral("/orca.out"));
    // Orca refuses to start while any other Orca of this user runs on the machine (another
    // test's, a desktop's): in a process namespace of its own it sees none, and it ends when
    // unshare does.
    orca_.start(QStringLiteral("unshare"),
                {QStringLiteral("--pid"), QStringLiteral("--fork"), QStringLiteral("--mount-proc"),
                 QStringLiteral("--kill-child"), QStringLiteral("orca"), QStringLiteral("-u"),
                 prefs, QStringLiteral("--disable"), QStringLiteral("braille"),
                 QStringLiteral("--debug-file=") + slave});
    const bool up = orca_.waitForStarted(30000) &&
                    QTest::qWaitFor(
                        [&] {
                            readLog();
                            return orca_.state() != QProcess::Running ||
                                   orcaLines_.contains(QStringLiteral("ORCA: Starting registry"));
                        },
                        60000);
    if (!up || orca_.state() != QProcess::Running) {
        QFile out(home_.path() + QStringLiteral("/orca.out"));
        out.open(QIODevice::ReadOnly);
        log_ +=
            QStringLiteral("Orca did not come up: %1\n").arg(QString::fromLocal8Bit(out.readAll()));
        return false;
    }
    return true;
}

void ScreenReader::readLog() {
    if (ptyMaster_ < 0) return;
    char buffer[65536];
    for (;;) {
        const ssize_t n = ::read(ptyMaster_, buffer, sizeof buffer);
        if (n <= 0) break;
        partialLine_.append(buffer, n);
    }
    // "12:00:00.123456 - SPEECH OUTPUT: 'Name field text.'{'established': False}"
    static const QRegularExpression utterance(QStringLiteral("SPEECH OUTPUT: '(.*?)' ?\\{'"));
    qsizetype end;
    while ((end = partialLine_.indexOf('\n')) >= 0) {
        QString line = QString::fromUtf8(partialLine_.left(end)).trimmed();
        partialLine_.remove(0, end + 1);
        const QRegularExpressionMatch m = utterance.match(line);
        if (m.hasMatch()) spoken_ << m.captured(1).trimmed();
        // Only the message, without the time stamp.
        line = line.section(QStringLiteral(" - "), 1);
        if (line.isEmpty()) continue;
        orcaLines_ << line;
        if (orcaLines_.size() > 400) orcaLines_.removeFirst();
    }
}

QStringList ScreenReader::spoken() {
    readLog();
    return spoken_;
}

void ScreenReader::forget() {
    readLog();
    forgotten_ = spoken_.size();
}

bool ScreenReader::waitToHear(const QString& text, int milliseconds) {
    return QTest::qWaitFor(
        [&] {
            readLog();
            for (qsizetype i = forgotten_; i < spoken_.size(); ++i)
                if (spoken_.at(i).contains(text)) return true;
            return false;
        },
        milliseconds);
}

QString ScreenReader::heard() {
    readLog();
    return QStringLiteral("Orca said:\n  ") + spoken_.mid(forgotten_).join(QStringLiteral("\n  "));
}

QString ScreenReader::log() const {
    return log_ + QStringLiteral("Orca's last log lines:\n") +
           orcaLines_.mid(orcaLines_.size() - 40).join('\n');
}

void ScreenReader::stopOrca() {
    if (orca_.state() == QProcess::NotRunning) return;
    // Orca is the first process of its namespace: it takes SIGTERM through its own handler,
    // says goodbye to the registry and ends; unshare then ends too.
    const QList<pid_t> inside = childrenOf(orca_.processId());
    for (pid_t pid : inside)
        ::kill(pid, SIGTERM);
    if (inside.isEmpty() || !orca_.waitForFinished(20000)) {
        for (pid_t pid : childrenOf(orca_.processId()))
            ::kill(pid, SIGKILL);
        orca_.kill();
        orca_.waitForFinished(20000);
    }
}

void ScreenReader::stopRegistry() {
    // The registry the accessibility bus started lives on after its bus (it holds the session bus
    // too): it is stopped by its process id first.
    const QDBusReply<QString> address =
        QDBusConnection::sessionBus().call(QDBusMessage::createMethodCall(
            QStringLiteral("org.a11y.Bus"), QStringLiteral("/org/a11y/bus"),
            QStringLiteral("org.a11y.Bus"), QStringLiteral("GetAddress")));
    if (!address.isValid()) return;
    uint pid = 0;
    {
        QDBusConnection bus =
            QDBusConnection::connectToBus(address.value(), QStringLiteral("screen-reader"));
        const QDBusReply<uint> registry =
            bus.interface()->servicePid(QStringLiteral("org.a11y.atspi.Registry"));
        if (registry.isValid()) pid = registry.value();
    }
    QDBusConnection::disconnectFromBus(QStringLiteral("screen-reader"));
    if (pid == 0) return;
    ::kill(pid_t(pid), SIGTERM);
    // Its parent, the accessibility bus, collects it.
    (void)QTest::qWaitFor([pid] { return ::kill(pid_t(pid), 0) != 0; }, 10000);
}

void ScreenReader::stop() {
    stopOrca();
    if (busLauncher_.state() != QProcess::NotRunning) {
        stopRegistry();
        // The launcher takes its bus down with it.
        busLauncher_.terminate();
        if (!busLauncher_.waitForFinished(10000)) busLauncher_.kill();
        busLauncher_.waitForFinished(10000);
    }
    if (windowManager_.state() != QProcess::NotRunning) {
        windowManager_.terminate();
        if (!windowManager_.waitForFinished(10000)) windowManager_.kill();
        windowManager_.waitForFinished(10000);
    }
    logNotifier_.reset();
    if (ptySlave_ >= 0) ::close(ptySlave_);
    if (ptyMaster_ >= 0) ::close(ptyMaster_);
    ptySlave_ = ptyMaster_ = -1;
}

} // namespace ondulis::e2e
