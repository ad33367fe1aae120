// SPDX-License-Identifier: GPL-3.0-or-later
#include "tray/desktop_notifier.h"

#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusMetaType>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>
#include <QFile>
#include <QUuid>

#include "tray/session_bus.h"

namespace ondulis {

namespace {

const QString kServerService = QStringLiteral("org.freedesktop.Notifications");
const QString kServerPath = QStringLiteral("/org/freedesktop/Notifications");
const QString kPortalService = QStringLiteral("org.freedesktop.portal.Desktop");
const QString kPortalPath = QStringLiteral("/org/freedesktop/portal/desktop");
const QString kPortalInterface = QStringLiteral("org.freedesktop.portal.Notification");
const QString kDesktopEntry = QStringLiteral("org.ondulis.Ondulis");
// The action the notification's own click runs, and the button's.
const QString kDefaultAction = QStringLiteral("default");
const QString kTodayAction = QStringLiteral("show-today");
const QString kPortalTodayAction = QStringLiteral("app.show-today");
const QString kPortalId = QStringLiteral("critical-day");
// A server the bus starts on demand may take a few seconds; one that never answers is given up.
constexpr int kCallDeadlineMs = 10000;

QString& sandboxMarker() {
    static QString path = QStringLiteral("/.flatpak-info");
    return path;
}

} // namespace

void DesktopNotifier::setSandboxMarkerForTests(const QString& path) {
    sandboxMarker() = path;
}

DesktopNotifier::DesktopNotifier(QObject* parent)
    : QObject(parent), connectionName_(QStringLiteral("ondulis-notifications-") +
                                       QUuid::createUuid().toString(QUuid::WithoutBraces)) {
    // The portal's buttons: a list of dictionaries.
    qDBusRegisterMetaType<QList<QVariantMap>>();
}

DesktopNotifier::~DesktopNotifier() {
    if (connected_) QDBusConnection::disconnectFromBus(connectionName_);
}

bool DesktopNotifier::connectBus() {
    if (connected_) return true;
    if (sessionBusSwitchedOff()) return false;
    const QString address = QString::fromStdString(sessionBusAddress());
    if (address.isEmpty()) return false;
    QDBusConnection bus = QDBusConnection::connectToBus(address, connectionName_);
    if (!bus.isConnected()) {
        QDBusConnection::disconnectFromBus(connectionName_);
        return false;
    }
    connected_ = true;
    sandboxed_ = QFile::exists(sandboxMarker());
    if (sandboxed_) {
        bus.connect(kPortalService, kPortalPath, kPortalInterface, QStringLiteral("ActionInvoked"),
                    this, SLOT(portalActionInvoked(QDBusMessage)));
    } else {
        bus.connect(kServerService, kServerPath, kServerService, QStringLiteral("ActionInvoked"),
                    this, SLOT(serverActionInvoked(quint32, QString)));
        bus.connect(kServerService, kServerPath, kServerService,
                    QStringLiteral("NotificationClosed"), this,
                    SLOT(serverNotificationClosed(quint32, quint32)));
    }
    return true;
}

void DesktopNotifier::send(const QString& summary, const QString& body) {
    if (!connectBus()) return;
    if (sandboxed_) {
        sendToPortal(summary, body);
        return;
    }
    // Servers that take markup in the body read a name's "&" or "<" as markup.
    const QDBusMessage ask = QDBusMessage::createMethodCall(
        kServerService, kServerPath, kServerService, QStringLiteral("GetCapabilities"));
    auto* call = new QDBusPendingCallWatcher(
        QDBusConnection(connectionName_).asyncCall(ask, kCallDeadlineMs), this);
    connect(call, &QDBusPendingCallWatcher::finished, this,
            [this, summary, body](QDBusPendingCallWatcher* c) {
                c->deleteLater();
                const QDBusPendingReply<QStringList> capabilities = *c;
                if (capabilities.isError()) return; // no server, or none that answers
                sendToServer(summary, body,
                             capabilities.value().contains(QStringLiteral("body-markup")));
            });
}

void DesktopNotifier::sendToServer(const QString& summary, const QString& body, bool markup) {
    QDBusMessage notify = QDBusMessage::createMethodCall(kServerService, kServerPath,
                                                         kServerService, QStringLiteral("Notify"));
    const QVariantMap hints{{QStringLiteral("desktop-entry"), kDesktopEntry},
                            {QStringLiteral("urgency"), QVariant::fromValue(uchar(1))}};
    notify << QStringLiteral("Ondulis") << quint32(0) << kDesktopEntry << summary
           << (markup ? body.toHtmlEscaped() : body)
           << QStringList{kDefaultAction, QString(), kTodayAction, tr("Open today's power")}
           << hints << qint32(-1);
    auto* call = new QDBusPendingCallWatcher(
        QDBusConnection(connectionName_).asyncCall(notify, kCallDeadlineMs), this);
    connect(call, &QDBusPendingCallWatcher::finished, this, [this](QDBusPendingCallWatcher* c) {
        c->deleteLater();
        const QDBusPendingReply<quint32> id = *c;
        if (id.isError()) return;
        shown_.insert(id.value());
        emit delivered();
    });
}

void DesktopNotifier::sendToPortal(const QString& summary, const QString& body) {
    QDBusMessage add = QDBusMessage::createMethodCall(kPortalService, kPortalPath, kPortalInterface,
                                                      QStringLiteral("AddNotification"));
    const QVariantMap button{{QStringLiteral("label"), tr("Open today's power")},
                             {QStringLiteral("action"), kPortalTodayAction}};
    // The portal gives the notification the sandboxed application's own icon.
    const QVariantMap notification{
        {QStringLiteral("title"), summary},
        {QStringLiteral("body"), body},
        {QStringLiteral("priority"), QStringLiteral("normal")},
        {QStringLiteral("default-action"), kPortalTodayAction},
        {QStringLiteral("buttons"), QVariant::fromValue(QList<QVariantMap>{button})}};
    add << kPortalId << notification;
    auto* call = new QDBusPendingCallWatcher(
        QDBusConnection(connectionName_).asyncCall(add, kCallDeadlineMs), this);
    connect(call, &QDBusPendingCallWatcher::finished, this, [this](QDBusPendingCallWatcher* c) {
        c->deleteLater();
        if (!c->isError()) emit delivered();
    });
}

void DesktopNotifier::serverActionInvoked(quint32 id, const QString& key) {
    if (!shown_.contains(id) || (key != kDefaultAction && key != kTodayAction)) return;
    // Done with once today's power shows; not every server closes it by itself (dunstctl's
    // action leaves it up).
    QDBusMessage close = QDBusMessage::createMethodCall(kServerService, kServerPath, kServerService,
                                                        QStringLiteral("CloseNotification"));
    close << id;
    QDBusConnection(connectionName_).asyncCall(close, kCallDeadlineMs);
    emit openTodayRequested();
}

void DesktopNotifier::serverNotificationClosed(quint32 id, quint32) {
    shown_.remove(id);
}

void DesktopNotifier::portalActionInvoked(const QDBusMessage& signal) {
    const QVariantList args = signal.arguments();
    if (args.value(0).toString() != kPortalId || args.value(1).toString() != kPortalTodayAction)
        return;
    // Done with once today's power shows, as with a server.
    QDBusMessage remove = QDBusMessage::createMethodCall(
        kPortalService, kPortalPath, kPortalInterface, QStringLiteral("RemoveNotification"));
    remove << kPortalId;
    QDBusConnection(connectionName_).asyncCall(remove, kCallDeadlineMs);
    emit openTodayRequested();
}

} // namespace ondulis
