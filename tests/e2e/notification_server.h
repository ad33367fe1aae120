// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A stand-in desktop notification server on a test's own session bus: it serves
// org.freedesktop.Notifications (or the sandbox's Notification portal), records every request
// with all its arguments, and emits what a real server emits when the user clicks or the
// notification goes away. For in-process window tests and for end-to-end tests alike.
#include <QDBusConnection>
#include <QDBusMessage>
#include <QList>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QVariantList>
#include <QVariantMap>
#include <memory>

namespace ondulis::test {

// One Notify call as the server received it.
struct ReceivedNotification {
    quint32 id = 0; // the one the server answered (also when it never sent the answer)
    QString sender; // the caller's unique bus name
    QString appName;
    quint32 replacesId = 0;
    QString appIcon;
    QString summary;
    QString body;
    QStringList actions; // key, label, key, label ...
    QVariantMap hints;   // values as the bus delivered them (structures as QDBusArgument)
    qint32 expireTimeout = 0;
    // Each action's key and label, read from actions.
    QString actionLabel(const QString& key) const;
};

// One AddNotification call to the portal.
struct ReceivedPortalNotification {
    QString sender;
    QString id;               // the application's own id for it
    QVariantMap notification; // title, body, icon, priority, default-action, buttons ...
    // The buttons' labels and actions in order, read from the notification's "buttons".
    QList<QPair<QString, QString>> buttons() const;
};

class NotificationsAdaptor;
class NotificationPortalAdaptor;

class StandInNotificationServer : public QObject {
    Q_OBJECT
public:
    // The service it owns on the bus: the desktop's notification server, or the portal a
    // sandboxed program talks to.
    enum class Service { Notifications, Portal };
    // AtOnce answers every call; Never takes Notify and AddNotification and never answers them,
    // as a hung server does (the caller's own deadline is what ends its wait).
    enum class Answer { AtOnce, Never };

    StandInNotificationServer(const QString& busAddress, Service service = Service::Notifications,
                              Answer answer = Answer::AtOnce);
    ~StandInNotificationServer() override;
    // True once it owns its name on the bus.
    bool registered() const { return registered_; }
    // What GetCapabilities answers; by default what the common servers have, markup in the
    // body included.
    void setCapabilities(const QStringList& capabilities) { capabilities_ = capabilities; }
    QStringList capabilities() const { return capabilities_; }

    const QList<ReceivedNotification>& notifications() const { return notifications_; }
    const QList<ReceivedPortalNotification>& portalNotifications() const { return portal_; }
    // The ids CloseNotification (or RemoveNotification) was asked for, in order.
    const QStringList& closeRequests() const { return closeRequests_; }

    // What a click does: ActionInvoked(id, key); "default" is the notification's body.
    void invokeAction(quint32 id, const QString& key);
    // What the user's dismissal (reason 2) or the expiry (1) sends: NotificationClosed.
    void close(quint32 id, quint32 reason = 2);
    // The portal's ActionInvoked(id, action, parameter).
    void invokePortalAction(const QString& id, const QString& action,
                            const QVariantList& parameter = {});

    // Called by the adaptors.
    quint32 notify(ReceivedNotification call, const QDBusMessage& message);
    void addPortalNotification(ReceivedPortalNotification call, const QDBusMessage& message);
    void closeRequested(const QString& id) { closeRequests_ << id; }
    bool answers() const { return answer_ == Answer::AtOnce; }

signals:
    void received();

private:
    QString connectionName_;
    Service service_;
    Answer answer_;
    bool registered_ = false;
    QStringList capabilities_{QStringLiteral("actions"), QStringLiteral("body"),
                              QStringLiteral("body-markup"), QStringLiteral("icon-static")};
    quint32 lastId_ = 0;
    QList<ReceivedNotification> notifications_;
    QList<ReceivedPortalNotification> portal_;
    QStringList closeRequests_;
    QList<QDBusMessage> unanswered_; // kept so that no answer goes out by itself
    NotificationsAdaptor* notificationsObject_ = nullptr;
    NotificationPortalAdaptor* portalObject_ = nullptr;
};

} // namespace ondulis::test
