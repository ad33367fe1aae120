// SPDX-License-Identifier: GPL-3.0-or-later
#include "notification_server.h"

#include <QDBusArgument>
#include <QDBusConnectionInterface>
#include <QDBusContext>
#include <QDBusMetaType>
#include <QUuid>

namespace ondulis::test {

namespace {

const QString kNotificationsService = QStringLiteral("org.freedesktop.Notifications");
const QString kNotificationsPath = QStringLiteral("/org/freedesktop/Notifications");
const QString kPortalService = QStringLiteral("org.freedesktop.portal.Desktop");
const QString kPortalPath = QStringLiteral("/org/freedesktop/portal/desktop");

} // namespace

QString ReceivedNotification::actionLabel(const QString& key) const {
    for (qsizetype i = 0; i + 1 < actions.size(); i += 2)
        if (actions[i] == key) return actions[i + 1];
    return {};
}

QList<QPair<QString, QString>> ReceivedPortalNotification::buttons() const {
    QList<QPair<QString, QString>> out;
    const QVariant value = notification.value(QStringLiteral("buttons"));
    QList<QVariantMap> list;
    if (value.canConvert<QDBusArgument>())
        list = qdbus_cast<QList<QVariantMap>>(value);
    else
        for (const QVariant& b : value.toList())
            list << b.toMap();
    for (const QVariantMap& b : list)
        out.append({b.value(QStringLiteral("label")).toString(),
                    b.value(QStringLiteral("action")).toString()});
    return out;
}

// The desktop notification server's interface, version 1.2 of freedesktop.org's notifications.
class NotificationsAdaptor : public QObject, protected QDBusContext {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.freedesktop.Notifications")
public:
    explicit NotificationsAdaptor(StandInNotificationServer& server) : server_(server) {}

public slots:
    QStringList GetCapabilities() { return server_.capabilities(); }
    QString GetServerInformation(QString& vendor, QString& version, QString& specVersion) {
        vendor = QStringLiteral("Ondulis tests");
        version = QStringLiteral("1");
        specVersion = QStringLiteral("1.2");
        return QStringLiteral("stand-in");
    }
    quint32 Notify(const QString& appName, quint32 replacesId, const QString& appIcon,
                   const QString& summary, const QString& body, const QStringList& actions,
                   const QVariantMap& hints, qint32 expireTimeout) {
        ReceivedNotification call;
        call.sender = message().service();
        call.appName = appName;
        call.replacesId = replacesId;
        call.appIcon = appIcon;
        call.summary = summary;
        call.body = body;
        call.actions = actions;
        call.hints = hints;
        call.expireTimeout = expireTimeout;
        if (!server_.answers()) setDelayedReply(true);
        return server_.notify(std::move(call), message());
    }
    void CloseNotification(quint32 id) {
        server_.closeRequested(QString::number(id));
        emit NotificationClosed(id, 3);
    }

signals:
    void NotificationClosed(quint32 id, quint32 reason);
    void ActionInvoked(quint32 id, const QString& actionKey);

private:
    StandInNotificationServer& server_;
};

// The desktop portal's notification interface, as a sandboxed program sees it.
class NotificationPortalAdaptor : public QObject, protected QDBusContext {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.freedesktop.portal.Notification")
    Q_PROPERTY(quint32 version READ version)
public:
    explicit NotificationPortalAdaptor(StandInNotificationServer& server) : server_(server) {}
    quint32 version() const { return 1; }

public slots:
    void AddNotification(const QString& id, const QVariantMap& notification) {
        ReceivedPortalNotification call;
        call.sender = message().service();
        call.id = id;
        call.notification = notification;
        if (!server_.answers()) setDelayedReply(true);
        server_.addPortalNotification(std::move(call), message());
    }
    void RemoveNotification(const QString& id) { server_.closeRequested(id); }

signals:
    void ActionInvoked(const QString& id, const QString& action, const QVariantList& parameter);

private:
    StandInNotificationServer& server_;
};

StandInNotificationServer::StandInNotificationServer(const QString& busAddress, Service service,
                                                     Answer answer)
    : connectionName_(QStringLiteral("stand-in-notifications-") +
                      QUuid::createUuid().toString(QUuid::WithoutBraces)),
      service_(service), answer_(answer) {
    QDBusConnection bus = QDBusConnection::connectToBus(busAddress, connectionName_);
    if (!bus.isConnected()) return;
    const auto exported = QDBusConnection::ExportAllSlots | QDBusConnection::ExportAllSignals |
                          QDBusConnection::ExportAllProperties;
    bool ok = false;
    if (service_ == Service::Notifications) {
        notificationsObject_ = new NotificationsAdaptor(*this);
        notificationsObject_->setParent(this);
        ok = bus.registerObject(kNotificationsPath, notificationsObject_, exported);
    } else {
        portalObject_ = new NotificationPortalAdaptor(*this);
        portalObject_->setParent(this);
        ok = bus.registerObject(kPortalPath, portalObject_, exported);
    }
    // Another owner of the name (a leftover server) must not answer in its place.
    registered_ =
        ok && bus.interface()
                      ->registerService(service_ == Service::Notifications ? kNotificationsService
                                                                           : kPortalService,
                                        QDBusConnectionInterface::DontQueueService,
                                        QDBusConnectionInterface::DontAllowReplacement)
                      .value() == QDBusConnectionInterface::ServiceRegistered;
}

StandInNotificationServer::~StandInNotificationServer() {
    QDBusConnection bus(connectionName_);
    if (bus.isConnected()) {
        bus.unregisterService(service_ == Service::Notifications ? kNotificationsService
                                                                 : kPortalService);
        bus.unregisterObject(service_ == Service::Notifications ? kNotificationsPath : kPortalPath);
    }
    QDBusConnection::disconnectFromBus(connectionName_);
}

quint32 StandInNotificationServer::notify(ReceivedNotification call, const QDBusMessage& message) {
    // A replaced notification keeps its id, as the notification protocol asks.
    call.id = call.replacesId != 0 ? call.replacesId : ++lastId_;
    if (!answers()) unanswered_ << message;
    notifications_ << std::move(call);
    emit received();
    return notifications_.last().id;
}

void StandInNotificationServer::addPortalNotification(ReceivedPortalNotification call,
                                                      const QDBusMessage& message) {
    if (!answers()) unanswered_ << message;
    portal_ << std::move(call);
    emit received();
}

void StandInNotificationServer::invokeAction(quint32 id, const QString& key) {
    if (notificationsObject_) emit notificationsObject_->ActionInvoked(id, key);
}

void StandInNotificationServer::close(quint32 id, quint32 reason) {
    if (notificationsObject_) emit notificationsObject_->NotificationClosed(id, reason);
}

void StandInNotificationServer::invokePortalAction(const QString& id, const QString& action,
                                                   const QVariantList& parameter) {
    if (portalObject_) emit portalObject_->ActionInvoked(id, action, parameter);
}

} // namespace ondulis::test

#include "notification_server.moc"
