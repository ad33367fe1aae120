// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What a StatusNotifier tray and a dbusmenu host read over the bus, as C++ values, and how each
// is written to and read from a D-Bus message.
#include <QDBusArgument>
#include <QDBusVariant>
#include <QIcon>
#include <QList>
#include <QMetaType>
#include <QString>
#include <QStringList>
#include <QVariantMap>

namespace ondulis {

// A picture as the tray reads it: width, height and ARGB32 pixels in network byte order.
struct DBusPicture {
    int width = 0;
    int height = 0;
    QByteArray pixels;
};
using DBusPictures = QList<DBusPicture>;

struct DBusToolTip {
    QString iconName;
    DBusPictures pictures;
    QString title;
    QString text;
};

// One entry of a menu layout: its id, its properties and its children (each one inside a
// variant, as the protocol has it).
struct DBusMenuLayout {
    int id = 0;
    QVariantMap properties;
    QList<DBusMenuLayout> children;
};

struct DBusMenuItemProperties {
    int id = 0;
    QVariantMap properties;
};
using DBusMenuItemPropertiesList = QList<DBusMenuItemProperties>;

struct DBusMenuItemPropertyNames {
    int id = 0;
    QStringList names;
};
using DBusMenuItemPropertyNamesList = QList<DBusMenuItemPropertyNames>;

struct DBusMenuEvent {
    int id = 0;
    QString eventId;
    QDBusVariant data;
    uint timestamp = 0;
};
using DBusMenuEvents = QList<DBusMenuEvent>;

// The sizes a tray may ask for, each taken from the icon's nearest picture.
DBusPictures dbusPictures(const QIcon& icon);

QDBusArgument& operator<<(QDBusArgument& out, const DBusPicture& p);
const QDBusArgument& operator>>(const QDBusArgument& in, DBusPicture& p);
QDBusArgument& operator<<(QDBusArgument& out, const DBusToolTip& t);
const QDBusArgument& operator>>(const QDBusArgument& in, DBusToolTip& t);
QDBusArgument& operator<<(QDBusArgument& out, const DBusMenuLayout& item);
const QDBusArgument& operator>>(const QDBusArgument& in, DBusMenuLayout& item);
QDBusArgument& operator<<(QDBusArgument& out, const DBusMenuItemProperties& p);
const QDBusArgument& operator>>(const QDBusArgument& in, DBusMenuItemProperties& p);
QDBusArgument& operator<<(QDBusArgument& out, const DBusMenuItemPropertyNames& p);
const QDBusArgument& operator>>(const QDBusArgument& in, DBusMenuItemPropertyNames& p);
QDBusArgument& operator<<(QDBusArgument& out, const DBusMenuEvent& e);
const QDBusArgument& operator>>(const QDBusArgument& in, DBusMenuEvent& e);

// Registers the D-Bus types above; safe to call more than once.
void registerDBusTrayTypes();

} // namespace ondulis

Q_DECLARE_METATYPE(ondulis::DBusPicture)
Q_DECLARE_METATYPE(ondulis::DBusToolTip)
Q_DECLARE_METATYPE(ondulis::DBusMenuLayout)
Q_DECLARE_METATYPE(ondulis::DBusMenuItemProperties)
Q_DECLARE_METATYPE(ondulis::DBusMenuItemPropertyNames)
Q_DECLARE_METATYPE(ondulis::DBusMenuEvent)
