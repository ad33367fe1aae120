// SPDX-License-Identifier: GPL-3.0-or-later
#include "sandbox.h"

#include <QDBusArgument>
#include <QDBusConnectionInterface>
#include <QDBusInterface>
#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QDBusVariant>
#include <QDeadlineTimer>
#include <QDir>
#include <QDirIterator>
#include <QEventLoop>
#include <QFile>
#include <QFileInfo>
#include <QProcessEnvironment>
#include <QTest>
#include <QUuid>
#include <csignal>
#include <unistd.h>

namespace ondulis::e2e {

namespace {

const QString kPortal = QStringLiteral("org.freedesktop.portal.Desktop");
const QString kPortalPath = QStringLiteral("/org/freedesktop/portal/desktop");

template <typename Condition> bool waitFor(Condition condition, int milliseconds = 30000) {
    QDeadlineTimer deadline(milliseconds);
    while (!condition()) {
        if (deadline.hasExpired()) return false;
        QTest::qWait(50);
    }
    return true;
}

bool writeFile(const QString& path, const QByteArray& text) {
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile f(path);
    return f.open(QIODevice::WriteOnly) && f.write(text) == text.size();
}

void copyExecutable(const QString& from, const QString& to) {
    QDir().mkpath(QFileInfo(to).absolutePath());
    if (!QFile::copy(from, to)) qFatal("cannot copy %s to %s", qPrintable(from), qPrintable(to));
    QFile(to).setPermissions(QFile(from).permissions());
}

QString libfaketime() {
    for (const char* p : {"/usr/lib/x86_64-linux-gnu/faketime/libfaketime.so.1",
                          "/usr/lib/aarch64-linux-gnu/faketime/libfaketime.so.1",
                          "/usr/lib/faketime/libfaketime.so.1"})
        if (QFile::exists(QString::fromLatin1(p))) return QString::fromLatin1(p);
    qFatal("libfaketime is not installed");
    return {};
}

// A scalar of a YAML line: without a comment after it and without quotes around it.
QString scalar(QString text) {
    const qsizetype comment = text.indexOf(QStringLiteral(" #"));
    if (comment >= 0) text.truncate(comment);
    text = text.trimmed();
    if (text.size() >= 2 && (text.front() == '\'' || text.front() == '"') &&
        text.back() == text.front())
        text = text.mid(1, text.size() - 2);
    return text;
}

// The sandbox's own uid and runtime folder, as Flatpak names them.
QString runtimeFolder() {
    return QStringLiteral("/run/user/%1").arg(::getuid());
}

// Processes whose environment holds that entry.
QList<qint64> processesMarked(const QByteArray& entry) {
    QList<qint64> out;
    for (const QString& name : QDir(QStringLiteral("/proc")).entryList(QDir::Dirs)) {
        bool ok = false;
        const qint64 pid = name.toLongLong(&ok);
        if (!ok) continue;
        QFile f(QStringLiteral("/proc/%1/environ").arg(pid));
        if (f.open(QIODevice::ReadOnly) && f.readAll().split('\0').contains(entry)) out << pid;
    }
    return out;
}

} // namespace

Manifest readManifest(const QString& path) {
    Manifest m;
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly | QIODevice::Text)) return m;
    bool inFinishArgs = false;
    for (const QString& line : QString::fromUtf8(f.readAll()).split('\n')) {
        const QString trimmed = line.trimmed();
        if (trimmed.isEmpty() || trimmed.startsWith('#')) continue;
        if (inFinishArgs && line.startsWith(' ') && trimmed.startsWith(QStringLiteral("- "))) {
            m.finishArgs << scalar(trimmed.mid(2));
            continue;
        }
        inFinishArgs = false;
        if (line.startsWith(' ')) continue; // inside another key
        const QString key = line.section(':', 0, 0);
        const QString value = scalar(line.section(':', 1));
        if (key == QLatin1String("app-id") || key == QLatin1String("id")) m.appId = value;
        if (key == QLatin1String("command")) m.command = value;
        if (key == QLatin1String("finish-args")) inFinishArgs = true;
    }
    return m;
}

QString manifestPath() {
    return qEnvironmentVariable("ONDULIS_SOURCE_DIR") +
           QStringLiteral("/packaging/flatpak/org.ondulis.Ondulis.yml");
}

Grants grantsOf(const QString& appId, const QStringList& finishArgs) {
    Grants g;
    // What every sandboxed application gets: its own names, the portals.
    g.busFilter = {
        QStringLiteral("--filter"), QStringLiteral("--own=%1.*").arg(appId),
        QStringLiteral("--own=org.mpris.MediaPlayer2.%1.*").arg(appId),
        QStringLiteral("--talk=org.freedesktop.portal.*"),
        QStringLiteral("--call=org.freedesktop.portal.*=*"),
        QStringLiteral("--broadcast=org.freedesktop.portal.*=@/org/freedesktop/portal/*"),
        // Where the accessibility bus is, for the toolkit's bridge.
        QStringLiteral("--see=org.a11y.Bus"),
        QStringLiteral("--call=org.a11y.Bus=org.a11y.Bus.GetAddress@/org/a11y/bus"),
        QStringLiteral("--call=org.a11y.Bus=org.freedesktop.DBus.Properties.Get@/org/"
                       "a11y/bus")};
    QStringList shared, sockets, policy;
    bool fallbackX11 = false;
    for (const QString& arg : finishArgs) {
        const QString option = arg.section('=', 0, 0);
        const QString value = arg.section('=', 1);
        if (option == QLatin1String("--share") &&
            (value == QLatin1String("ipc") || value == QLatin1String("network"))) {
            (value == QLatin1String("ipc") ? g.ipc : g.network) = true;
            shared << value;
        } else if (option == QLatin1String("--socket") &&
                   (value == QLatin1String("x11") || value == QLatin1String("fallback-x11") ||
                    value == QLatin1String("wayland"))) {
            g.x11 = g.x11 || value == QLatin1String("x11");
            fallbackX11 = fallbackX11 || value == QLatin1String("fallback-x11");
            sockets << value;
        } else if (option == QLatin1String("--talk-name") ||
                   option == QLatin1String("--own-name") || option == QLatin1String("--see-name")) {
            const QString level = option.mid(2).section('-', 0, 0); // talk, own, see
            g.busFilter << QStringLiteral("--%1=%2").arg(level, value);
            policy << value + QLatin1Char('=') + level;
        } else {
            g.refused = arg;
        }
    }
    // The tests run on X11: fallback-x11 gives X11 where there is no Wayland, and a Wayland
    // display is never handed in.
    g.x11 = g.x11 || (fallbackX11 && qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY"));
    g.context = QStringLiteral("[Context]\nshared=%1;\nsockets=%2;\n\n[Session Bus Policy]\n%3\n")
                    .arg(shared.join(';'), sockets.join(';'), policy.join('\n'));
    return g;
}

Sandbox::Sandbox(const QString& settingsLine) {
    const QString program = qEnvironmentVariable("ONDULIS_PROGRAM");
    if (program.isEmpty()) qFatal("ONDULIS_PROGRAM is not set");
    const QString from = QFileInfo(program).absolutePath() + QStringLiteral("/icobio");
    copyExecutable(program, appFolder() + QStringLiteral("/bin/ondulis"));
    for (const QString& f : QDir(from).entryList(QDir::Files))
        copyExecutable(from + QLatin1Char('/') + f,
                       appFolder() + QStringLiteral("/share/ondulis/icobio/") + f);
    QDir().mkpath(dir_.path() + QStringLiteral("/home"));
    QDir().mkpath(configHome());
    if (!settingsLine.isNull() &&
        !writeFile(configHome() + QStringLiteral("/ondulis/ondulis.ini"), settingsLine.toUtf8()))
        qFatal("cannot write the sandbox's settings");
    token_ = QUuid::createUuid().toString(QUuid::WithoutBraces);
}

Sandbox::~Sandbox() {
    stop();
}

QString Sandbox::configHome() const {
    return dir_.path() + QStringLiteral("/home/.var/app/org.ondulis.Ondulis/config");
}

QString Sandbox::settings() const {
    QFile f(configHome() + QStringLiteral("/ondulis/ondulis.ini"));
    return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()) : QString();
}

QStringList Sandbox::appFiles() const {
    QStringList out;
    QDirIterator it(appFolder(), QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot,
                    QDirIterator::Subdirectories);
    while (it.hasNext())
        out << QDir(appFolder()).relativeFilePath(it.next());
    out.sort();
    return out;
}

QStringList Sandbox::bwrapArguments(const Grants& grants) const {
    const QString home = QDir::homePath();
    const QString runtime = runtimeFolder();
    QStringList a{QStringLiteral("--die-with-parent"), QStringLiteral("--unshare-pid")};
    if (!grants.network) a << QStringLiteral("--unshare-net");
    if (!grants.ipc) a << QStringLiteral("--unshare-ipc");
    // The host's /usr stands for the runtime; /etc for the runtime's own.
    a << QStringLiteral("--ro-bind") << QStringLiteral("/usr") << QStringLiteral("/usr")
      << QStringLiteral("--ro-bind") << QStringLiteral("/etc") << QStringLiteral("/etc");
    for (const char* top : {"/bin", "/sbin", "/lib", "/lib32", "/lib64", "/libx32"}) {
        const QFileInfo info(QString::fromLatin1(top));
        if (info.isSymLink())
            a << QStringLiteral("--symlink") << info.symLinkTarget().mid(1) << info.filePath();
        else if (info.isDir())
            a << QStringLiteral("--ro-bind") << info.filePath() << info.filePath();
    }
    a << QStringLiteral("--proc") << QStringLiteral("/proc") << QStringLiteral("--dev")
      << QStringLiteral("/dev") << QStringLiteral("--tmpfs") << QStringLiteral("/tmp")
      << QStringLiteral("--ro-bind") << appFolder() << QStringLiteral("/app")
      << QStringLiteral("--bind") << dir_.path() + QStringLiteral("/home") << home
      << QStringLiteral("--perms") << QStringLiteral("0700") << QStringLiteral("--dir") << runtime
      << QStringLiteral("--ro-bind") << dir_.path() + QStringLiteral("/flatpak-info")
      << QStringLiteral("/.flatpak-info") << QStringLiteral("--ro-bind")
      << dir_.path() + QStringLiteral("/flatpak-info") << runtime + QStringLiteral("/flatpak-info")
      << QStringLiteral("--bind") << dir_.path() + QStringLiteral("/bus")
      << runtime + QStringLiteral("/bus");
    if (grants.x11) {
        // Flatpak hands in the session's X11 socket as display 99.
        const QString display = qEnvironmentVariable("DISPLAY").section(':', 1).section('.', 0, 0);
        a << QStringLiteral("--ro-bind") << QStringLiteral("/tmp/.X11-unix/X") + display
          << QStringLiteral("/tmp/.X11-unix/X99");
    }
    a << QStringLiteral("--chdir") << home << QStringLiteral("/app/bin/ondulis");
    return a;
}

bool Sandbox::start(const QString& fakeTime) {
    const Manifest manifest = readManifest(manifestPath());
    if (manifest.appId.isEmpty() || manifest.command != QLatin1String("ondulis")) {
        log_ = QStringLiteral("cannot read the app id and command of %1").arg(manifestPath());
        return false;
    }
    const Grants grants = grantsOf(manifest.appId, manifest.finishArgs);
    if (!grants.refused.isEmpty()) {
        log_ = QStringLiteral("the sandbox does not reproduce %1").arg(grants.refused);
        return false;
    }
    const QByteArray info = QStringLiteral("[Application]\nname=%1\nruntime=runtime/"
                                           "org.kde.Platform/x86_64/6.8\n\n[Instance]\n"
                                           "instance-id=%2\nsession-bus-proxy=true\n"
                                           "system-bus-proxy=false\n\n%3")
                                .arg(manifest.appId, token_.left(8), grants.context)
                                .toUtf8();
    if (!writeFile(dir_.path() + QStringLiteral("/flatpak-info"), info)) return false;

    const QString busSocket = dir_.path() + QStringLiteral("/bus");
    proxy_.setProcessChannelMode(QProcess::MergedChannels);
    proxy_.setStandardOutputFile(dir_.path() + QStringLiteral("/proxy.log"));
    proxy_.start(QStringLiteral("xdg-dbus-proxy"),
                 QStringList{qEnvironmentVariable("DBUS_SESSION_BUS_ADDRESS"), busSocket} +
                     grants.busFilter + QStringList{QStringLiteral("--log")});
    if (!waitFor([&] {
            return proxy_.state() == QProcess::NotRunning || QFileInfo(busSocket).exists();
        }) ||
        proxy_.state() != QProcess::Running) {
        log_ = QStringLiteral("xdg-dbus-proxy did not come up");
        return false;
    }

    const QString home = QDir::homePath();
    const QString appHome = home + QStringLiteral("/.var/app/") + manifest.appId;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    for (const QString& name : env.keys())
        if (name.startsWith(QLatin1String("ONDULIS_")) || name.startsWith(QLatin1String("QT_")) ||
            name.startsWith(QLatin1String("XDG_")))
            env.remove(name);
    env.remove(QStringLiteral("WAYLAND_DISPLAY"));
    env.insert(QStringLiteral("PATH"), QStringLiteral("/app/bin:/usr/bin"));
    env.insert(QStringLiteral("HOME"), home);
    env.insert(QStringLiteral("XDG_CONFIG_HOME"), appHome + QStringLiteral("/config"));
    env.insert(QStringLiteral("XDG_DATA_HOME"), appHome + QStringLiteral("/data"));
    env.insert(QStringLiteral("XDG_CACHE_HOME"), appHome + QStringLiteral("/cache"));
    env.insert(QStringLiteral("XDG_STATE_HOME"), appHome + QStringLiteral("/.local/state"));
    env.insert(QStringLiteral("XDG_CONFIG_DIRS"), QStringLiteral("/app/etc/xdg:/etc/xdg"));
    env.insert(QStringLiteral("XDG_DATA_DIRS"), QStringLiteral("/app/share:/usr/share"));
    env.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtimeFolder());
    env.insert(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"),
               QStringLiteral("unix:path=") + runtimeFolder() + QStringLiteral("/bus"));
    if (grants.x11)
        env.insert(QStringLiteral("DISPLAY"), QStringLiteral(":99"));
    else
        env.remove(QStringLiteral("DISPLAY"));
    env.insert(QStringLiteral("FLATPAK_ID"), manifest.appId);
    env.insert(QStringLiteral("LD_PRELOAD"), libfaketime());
    env.insert(QStringLiteral("FAKETIME"), fakeTime);
    env.insert(QStringLiteral("FAKETIME_DONT_FAKE_MONOTONIC"), QStringLiteral("1"));
    env.insert(QStringLiteral("ONDULIS_SANDBOX_RUN"), token_);
    bwrap_.setProcessEnvironment(env);
    bwrap_.start(QStringLiteral("bwrap"), bwrapArguments(grants));
    if (!bwrap_.waitForStarted(30000) ||
        !waitFor([&] { return bwrap_.state() == QProcess::NotRunning || programPid() > 0; }) ||
        programPid() == 0) {
        log_ = QStringLiteral("the program did not start in bwrap: %1").arg(stderrText());
        return false;
    }
    return true;
}

qint64 Sandbox::programPid() const {
    if (bwrap_.state() == QProcess::NotRunning) return 0;
    const QByteArray mark = "ONDULIS_SANDBOX_RUN=" + token_.toLatin1();
    for (const qint64 pid : processesMarked(mark)) {
        QFile exe(QStringLiteral("/proc/%1/comm").arg(pid));
        if (exe.open(QIODevice::ReadOnly) && exe.readAll().trimmed() == "ondulis") return pid;
    }
    return 0;
}

void Sandbox::stop() {
    if (bwrap_.state() != QProcess::NotRunning) {
        const qint64 pid = programPid();
        if (pid > 0) ::kill(pid_t(pid), SIGTERM);
        if (!bwrap_.waitForFinished(30000)) {
            qWarning("the sandboxed program did not end on SIGTERM; killed");
            bwrap_.kill();
            bwrap_.waitForFinished(30000);
        }
    }
    if (proxy_.state() != QProcess::NotRunning) {
        proxy_.terminate();
        if (!proxy_.waitForFinished(30000)) {
            proxy_.kill();
            proxy_.waitForFinished(30000);
        }
    }
}

QString Sandbox::stderrText() {
    err_ += QString::fromLocal8Bit(bwrap_.readAllStandardError());
    return err_;
}

QStringList Sandbox::unexpectedWarnings(const QStringList& expected) {
    QStringList out;
    for (const QString& line : stderrText().split('\n', Qt::SkipEmptyParts)) {
        bool known = false;
        for (const QString& e : expected)
            known = known || line.contains(e);
        if (!known) out << line;
    }
    return out;
}

OpenUriPortal::OpenUriPortal()
    : connectionName_(QStringLiteral("portal-%1").arg(QUuid::createUuid().toString())) {}

OpenUriPortal::~OpenUriPortal() {
    QDBusConnection::disconnectFromBus(connectionName_);
}

bool OpenUriPortal::start() {
    QDBusConnection bus =
        QDBusConnection::connectToBus(QDBusConnection::SessionBus, connectionName_);
    return bus.isConnected() &&
           bus.registerObject(kPortalPath, this,
                              QDBusConnection::ExportAllSlots |
                                  QDBusConnection::ExportAllProperties) &&
           bus.registerService(kPortal);
}

QDBusObjectPath OpenUriPortal::OpenURI(const QString&, const QString& uri, const QVariantMap&) {
    opened_ << uri;
    return QDBusObjectPath(kPortalPath + QStringLiteral("/request/ondulis/t%1").arg(++requests_));
}

namespace {

// The program may call this process back while it answers: wait for the answer serving events.
template <typename... Args>
QDBusMessage callWhileServing(QDBusAbstractInterface& target, const QString& method,
                              Args&&... args) {
    QDBusPendingCallWatcher pending(target.asyncCall(method, std::forward<Args>(args)...));
    QEventLoop loop;
    QObject::connect(&pending, &QDBusPendingCallWatcher::finished, &loop, &QEventLoop::quit);
    if (!pending.isFinished()) loop.exec();
    return pending.reply();
}

} // namespace

bool chooseFromItemMenu(const QString& service, const QString& caption) {
    QDBusInterface properties(service, QStringLiteral("/StatusNotifierItem"),
                              QStringLiteral("org.freedesktop.DBus.Properties"));
    const QDBusMessage menuReply =
        callWhileServing(properties, QStringLiteral("Get"),
                         QStringLiteral("org.kde.StatusNotifierItem"), QStringLiteral("Menu"));
    if (menuReply.type() != QDBusMessage::ReplyMessage || menuReply.arguments().isEmpty())
        return false;
    const QString menuPath = qdbus_cast<QDBusObjectPath>(
                                 menuReply.arguments().constFirst().value<QDBusVariant>().variant())
                                 .path();
    if (menuPath.isEmpty()) return false;
    QDBusInterface menu(service, menuPath, QStringLiteral("com.canonical.dbusmenu"));
    // An empty list of ids asks for every item.
    const QDBusMessage reply =
        callWhileServing(menu, QStringLiteral("GetGroupProperties"),
                         QVariant::fromValue(QList<int>{}), QStringList{QStringLiteral("label")});
    if (reply.type() != QDBusMessage::ReplyMessage || reply.arguments().isEmpty()) return false;
    const QDBusArgument items = reply.arguments().constFirst().value<QDBusArgument>();
    int chosen = -1;
    items.beginArray();
    while (!items.atEnd()) {
        int id = 0;
        QVariantMap itemProperties;
        items.beginStructure();
        items >> id >> itemProperties;
        items.endStructure();
        if (itemProperties.value(QStringLiteral("label")).toString() == caption) chosen = id;
    }
    items.endArray();
    if (chosen < 0) return false;
    const QDBusMessage done =
        callWhileServing(menu, QStringLiteral("Event"), chosen, QStringLiteral("clicked"),
                         QVariant::fromValue(QDBusVariant(QString())), 0u);
    return done.type() == QDBusMessage::ReplyMessage;
}

} // namespace ondulis::e2e
