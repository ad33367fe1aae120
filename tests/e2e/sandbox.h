// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The real program run as its Flatpak would run it, without Flatpak: bwrap with the host's /usr
// read-only as the runtime, the program at /app, a home of its own, the files that tell a
// program it is sandboxed, and the session bus through xdg-dbus-proxy with the filter the
// manifest's finish-args give. Also a stand-in for the desktop portal's OpenURI.
#include <QDBusConnection>
#include <QDBusObjectPath>
#include <QObject>
#include <QProcess>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <QVariantMap>

namespace ondulis::e2e {

// What a Flatpak manifest says of the sandbox.
struct Manifest {
    QString appId;
    QString command;
    QStringList finishArgs;
};
// Reads the app id, the command and the finish-args from a manifest in YAML; empty fields for
// what it does not find.
Manifest readManifest(const QString& path);
// packaging/flatpak/<app id>.yml of the sources (ONDULIS_SOURCE_DIR).
QString manifestPath();

// What the finish-args grant, as Flatpak gives it.
struct Grants {
    QStringList busFilter; // xdg-dbus-proxy's options, --filter first
    bool x11 = false;      // an X11 session: x11 or fallback-x11
    bool ipc = false;
    bool network = false;
    QString context; // the [Context] and bus policy groups of .flatpak-info
    QString refused; // a finish-arg this sandbox does not reproduce; empty when none
};
Grants grantsOf(const QString& appId, const QStringList& finishArgs);

class Sandbox {
public:
    // Lays out /app as the manifest's build installs it (bin/ and share/ondulis/icobio) and an
    // empty home; a non-null settings line is written to the sandbox's
    // $XDG_CONFIG_HOME/ondulis/ondulis.ini.
    explicit Sandbox(const QString& settingsLine = QString());
    ~Sandbox();
    // Starts the bus proxy, then the program inside bwrap under libfaketime (as Program::start).
    // False with the reason in log() when either did not come up.
    bool start(const QString& fakeTime);
    // Ends the program (SIGTERM, as a session's end does), bwrap and the proxy.
    void stop();
    QString log() const { return log_; }
    // The proxy's process: the bus sees each of the program's connections as the proxy's.
    qint64 busPid() const { return proxy_.processId(); }
    // The program's process id outside the sandbox; 0 when it does not run.
    qint64 programPid() const;
    // Host paths of the sandbox's /app and of its $XDG_CONFIG_HOME.
    QString appFolder() const { return dir_.path() + QStringLiteral("/app"); }
    QString configHome() const;
    QString settings() const; // $XDG_CONFIG_HOME/ondulis/ondulis.ini, empty when missing
    // Every file under /app, relative to it.
    QStringList appFiles() const;
    QString stderrText();
    QStringList unexpectedWarnings(const QStringList& expected = {});

private:
    QStringList bwrapArguments(const Grants& grants) const;
    QTemporaryDir dir_;
    QProcess proxy_;
    QProcess bwrap_;
    QString token_; // in the program's environment, to find it among the host's processes
    QString err_;
    QString log_;
};

// A stand-in for the desktop's portal (org.freedesktop.portal.Desktop) that only opens links:
// OpenURI writes down the address and answers with a request handle, as the portal does.
class OpenUriPortal : public QObject {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.freedesktop.portal.OpenURI")
    Q_PROPERTY(uint version READ version)
public:
    OpenUriPortal();
    ~OpenUriPortal() override;
    // Owns the portal's name on a session bus connection of its own.
    bool start();
    uint version() const { return 4; }
    QStringList opened() const { return opened_; }

public slots:
    QDBusObjectPath OpenURI(const QString& parentWindow, const QString& uri,
                            const QVariantMap& options);

private:
    QString connectionName_;
    QStringList opened_;
    int requests_ = 0;
};

// Chooses the item of that caption in a StatusNotifierItem's exported menu (com.canonical.dbusmenu
// at its Menu path), as a tray does when the user clicks it; false when there is none.
bool chooseFromItemMenu(const QString& service, const QString& caption);

} // namespace ondulis::e2e
