// SPDX-License-Identifier: GPL-3.0-or-later
#include "tray/status_notifier.h"

#include <QCoreApplication>
#include <QDBusMessage>
#include <QGuiApplication>
#include <QTimer>
#include <atomic>

#include "toolkit/platform.h"
#include "tray/dbus_menu_exporter.h"
#include "tray/status_notifier_adaptor.h"

namespace ondulis {

bool StatusNotifierItem::placesMenus() {
    return placesPopups(QGuiApplication::platformName());
}

StatusNotifierItem::StatusNotifierItem(const QString& busAddress, int number, const QString& id,
                                       QMenu* menu, QObject* parent)
    : QObject(parent), id_(id) {
    registerDBusTrayTypes();
    // Names stay unique when an item is dropped and made again.
    static std::atomic<int> made{0};
    connectionName_ = QStringLiteral("ondulis-tray-%1-%2").arg(number).arg(++made);
    service_ = QStringLiteral("org.kde.StatusNotifierItem-%1-%2")
                   .arg(QCoreApplication::applicationPid())
                   .arg(number);
    QDBusConnection bus = QDBusConnection::connectToBus(busAddress, connectionName_);
    if (!bus.isConnected()) return;
    adaptor_ = new StatusNotifierAdaptor(this);
    menu_ = new DBusMenuExporter(menu, this);
    const auto exported = QDBusConnection::ExportAllSlots | QDBusConnection::ExportAllSignals |
                          QDBusConnection::ExportAllProperties;
    connected_ = bus.registerObject(QStringLiteral("/StatusNotifierItem"), adaptor_, exported) &&
                 bus.registerObject(QStringLiteral("/MenuBar"), menu_, exported);
    // A sandbox's bus lets a program own only names below its application id: the item then
    // goes by its connection's unique name, which the protocol allows and trays take.
    if (connected_ && !bus.registerService(service_)) service_ = bus.baseService();
}

StatusNotifierItem::~StatusNotifierItem() {
    QDBusConnection::disconnectFromBus(connectionName_);
}

void StatusNotifierItem::noteRead() {
    if (read_) return;
    read_ = true;
    QTimer::singleShot(0, this, &StatusNotifierItem::firstRead);
    // GNOME's extension forgets the id and menu it has just read when it hears that the item's
    // name appeared, and drops an item whose cache then stays empty when it looks again a
    // second later. Saying both again shortly after the first read fills the cache in time.
    for (const int after : {300, 800})
        QTimer::singleShot(after, this, &StatusNotifierItem::sayIdAndMenu);
}

void StatusNotifierItem::sayIdAndMenu() {
    QDBusMessage changed = QDBusMessage::createSignal(
        QStringLiteral("/StatusNotifierItem"), QStringLiteral("org.freedesktop.DBus.Properties"),
        QStringLiteral("PropertiesChanged"));
    const QVariantMap properties{
        {QStringLiteral("Id"), id_},
        {QStringLiteral("Menu"), QVariant::fromValue(QDBusObjectPath(QStringLiteral("/MenuBar")))}};
    changed << QStringLiteral("org.kde.StatusNotifierItem") << properties << QStringList();
    connection().send(changed);
}

void StatusNotifierItem::setTitle(const QString& title) {
    if (title == title_) return;
    title_ = title;
    if (adaptor_) {
        emit adaptor_->NewTitle();
        emit adaptor_->NewToolTip();
    }
}

void StatusNotifierItem::setIcon(const QIcon& icon) {
    icon_ = icon;
    if (adaptor_) emit adaptor_->NewIcon();
}

void StatusNotifierItem::setToolTip(const QString& text) {
    if (text == toolTip_) return;
    toolTip_ = text;
    if (adaptor_) emit adaptor_->NewToolTip();
}

} // namespace ondulis
