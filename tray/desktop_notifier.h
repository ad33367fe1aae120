// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A desktop notification with its actions: over org.freedesktop.Notifications on the session
// bus, or through the Notification portal inside a sandbox (/.flatpak-info). Every call is
// asynchronous with a deadline; a desktop without a notification server (or with one that does
// not answer) gets nothing and nothing is said.
#include <QObject>
#include <QSet>
#include <QString>

class QDBusMessage;

namespace ondulis {

class DesktopNotifier : public QObject {
    Q_OBJECT
public:
    explicit DesktopNotifier(QObject* parent = nullptr);
    ~DesktopNotifier() override;
    // Sends the notification; delivered() follows once the desktop took it.
    void send(const QString& summary, const QString& body);

    // Where a sandbox marks itself; tests point it elsewhere.
    static void setSandboxMarkerForTests(const QString& path);

signals:
    void delivered();
    // A click on the notification or on its "Open today's power".
    void openTodayRequested();

private slots:
    void serverActionInvoked(quint32 id, const QString& key);
    void serverNotificationClosed(quint32 id, quint32 reason);
    void portalActionInvoked(const QDBusMessage& signal);

private:
    bool connectBus();
    void sendToServer(const QString& summary, const QString& body, bool markup);
    void sendToPortal(const QString& summary, const QString& body);

    QString connectionName_;
    bool connected_ = false;
    bool sandboxed_ = false;
    QSet<quint32> shown_; // the server's ids of ours not closed yet
};

} // namespace ondulis
