// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The tray items on a StatusNotifier tray: each one a StatusNotifierItem on a connection of its
// own, registered with the watcher one at a time in the cycles' order, and made again when the
// bus closes its connection.
#include <QList>
#include <QObject>
#include <QPoint>
#include <QTimer>
#include <array>
#include <memory>

#include "tray/tray_item.h"

class QMenu;

namespace ondulis {

class StatusNotifierItem;
class StatusNotifierWatch;

class StatusNotifierItems : public QObject {
    Q_OBJECT
public:
    StatusNotifierItems(StatusNotifierWatch& watch, const TrayItems& items, QMenu* menu);
    ~StatusNotifierItems() override;

    // The items are on the tray: every visible one is registered (again, for a watcher that
    // restarted).
    void start();
    // The tray went: every item is dropped and nothing waits to register.
    void stop();
    void registerVisible();
    void add(TrayItem* item);
    void drop(TrayItem* item);
    // Gives the item's picture, hint and title to its bus side, if it has one.
    void mirror(TrayItem* item);

signals:
    // A tray asked for the program's menu at that point (the program's coordinates).
    void menuRequested(const QPoint& at);

private:
    std::unique_ptr<StatusNotifierItem>& slotOf(const TrayItem* item);
    bool make(TrayItem* item);
    void registerNext();
    void askWatcherToRegister(StatusNotifierItem* dbusItem, int number);
    void registered();
    void nameLost(const QString& service, const QString& oldOwner);

    StatusNotifierWatch& watch_;
    TrayItems items_;
    QMenu* menu_;
    bool started_ = false;
    std::array<std::unique_ptr<StatusNotifierItem>, 4> dbusItems_;
    std::array<QString, 4> dbusItemOwners_; // each item's unique name on the bus
    QList<TrayItem*> toRegister_;
    bool registering_ = false;
    // Each registration has its own number: answers and reads of an earlier one (before the
    // pause ran out, before the tray left) are not this one's.
    quint64 registration_ = 0;
    QMetaObject::Connection waitingForRead_;
    QTimer registrationPause_;
};

} // namespace ondulis
