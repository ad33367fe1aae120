// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// One tray item for a StatusNotifier tray (KDE Plasma, LXQt, Xfce, GNOME's AppIndicator
// extension): the item and its menu exported on a D-Bus connection of its own, so that each
// item has its own bus name and the tray drops it when the connection closes.
#include <QDBusConnection>
#include <QIcon>
#include <QObject>
#include <QPoint>

#include "tray/dbus_tray_types.h"

class QMenu;

namespace ondulis {

class DBusMenuExporter;
class StatusNotifierAdaptor;

// One item: its bus name is org.kde.StatusNotifierItem-<pid>-<number> (where the bus will not
// let it own that name, its connection's unique name), the item sits at /StatusNotifierItem and
// its menu at /MenuBar.
class StatusNotifierItem : public QObject {
    Q_OBJECT
public:
    // Connects to the bus at that address; isConnected() says whether it worked.
    StatusNotifierItem(const QString& busAddress, int number, const QString& id, QMenu* menu,
                       QObject* parent = nullptr);
    ~StatusNotifierItem() override;
    bool isConnected() const { return connected_; }
    QString serviceName() const { return service_; }
    QDBusConnection connection() const { return QDBusConnection(connectionName_); }

    QString id() const { return id_; }
    QString title() const { return title_; }
    const QIcon& icon() const { return icon_; }
    // The hint as plain text; the adaptor escapes it for the tray.
    QString toolTip() const { return toolTip_; }
    void setTitle(const QString& title);
    void setIcon(const QIcon& icon);
    void setToolTip(const QString& text);

    // Whether the program can place a menu of its own at a point of the screen; where it cannot
    // (native Wayland), Activate answers with an error and the tray opens the exported menu.
    static bool placesMenus();

    // Whether a tray has read the item (its id) since it was made.
    bool readByTray() const { return read_; }

signals:
    // The tray asked for the program's menu at that point of the screen (in device pixels).
    void menuRequested(const QPoint& at);
    // The first time a tray read the item, once the answer is on its way.
    void firstRead();

private:
    friend class StatusNotifierAdaptor;
    void noteRead();
    void sayIdAndMenu();

    QString connectionName_;
    QString service_;
    bool connected_ = false;
    bool read_ = false;
    QString id_;
    QString title_;
    QIcon icon_;
    QString toolTip_;
    StatusNotifierAdaptor* adaptor_ = nullptr;
    DBusMenuExporter* menu_ = nullptr;
};

} // namespace ondulis
