// SPDX-License-Identifier: GPL-3.0-or-later
#include "tray/status_notifier_items.h"

#include <QCursor>
#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QGuiApplication>
#include <QScreen>
#include <algorithm>
#include <cstdio>

#include "tray/status_notifier.h"
#include "tray/status_notifier_watch.h"

namespace ondulis {

StatusNotifierItems::StatusNotifierItems(StatusNotifierWatch& watch, const TrayItems& items,
                                         QMenu* menu)
    : watch_(watch), items_(items), menu_(menu) {
    registrationPause_.setSingleShot(true);
    registrationPause_.setInterval(1000);
    connect(&registrationPause_, &QTimer::timeout, this, &StatusNotifierItems::registered);
    connect(&watch_, &StatusNotifierWatch::itemNameLost, this, &StatusNotifierItems::nameLost);
}

StatusNotifierItems::~StatusNotifierItems() = default;

std::unique_ptr<StatusNotifierItem>& StatusNotifierItems::slotOf(const TrayItem* item) {
    return dbusItems_[std::size_t(item->number() - 1)];
}

void StatusNotifierItems::start() {
    started_ = true;
    registerVisible();
}

void StatusNotifierItems::stop() {
    started_ = false;
    toRegister_.clear();
    registering_ = false;
    ++registration_;
    disconnect(waitingForRead_);
    registrationPause_.stop();
    for (auto& item : dbusItems_) {
        if (item) watch_.unwatchItemName(item->serviceName());
        item.reset();
    }
}

void StatusNotifierItems::registerVisible() {
    for (TrayItem* item : items_)
        if (item->isVisible()) add(item);
}

bool StatusNotifierItems::make(TrayItem* item) {
    auto& slot = slotOf(item);
    slot =
        std::make_unique<StatusNotifierItem>(watch_.address(), item->number(), item->id(), menu_);
    if (!slot->isConnected()) {
        std::fprintf(stderr, "Ondulis: cannot put tray item %d on the session bus\n",
                     item->number());
        slot.reset();
        return false;
    }
    dbusItemOwners_[std::size_t(item->number() - 1)] = slot->connection().baseService();
    watch_.watchItemName(slot->serviceName());
    connect(slot.get(), &StatusNotifierItem::menuRequested, this, [this](const QPoint& at) {
        // The tray gives screen pixels; a scaled program counts in its own.
        const QScreen* screen = QGuiApplication::primaryScreen();
        const qreal ratio = screen ? screen->devicePixelRatio() : 1.0;
        emit menuRequested(at == QPoint(0, 0) ? QCursor::pos() : (QPointF(at) / ratio).toPoint());
    });
    mirror(item);
    return true;
}

void StatusNotifierItems::add(TrayItem* item) {
    if (!slotOf(item) && !make(item)) return;
    if (!toRegister_.contains(item)) toRegister_ << item;
    // Items shown together register together, in order, once the showing is done.
    QTimer::singleShot(0, this, &StatusNotifierItems::registerNext);
}

void StatusNotifierItems::registerNext() {
    // One at a time in the cycles' order: trays that add items as they come keep that order.
    // Xfce's tray and GNOME's extension put each new item at the left: they hear of them
    // backwards. (KDE Plasma sorts by title, which carries the cycle's number.)
    if (registering_ || toRegister_.isEmpty()) return;
    static const bool newestFirst = [] {
        const QList<QByteArray> desktops = qgetenv("XDG_CURRENT_DESKTOP").toLower().split(':');
        return desktops.contains("xfce") || desktops.contains("gnome");
    }();
    const auto next = std::min_element(
        toRegister_.begin(), toRegister_.end(), [](const TrayItem* a, const TrayItem* b) {
            return newestFirst ? a->number() > b->number() : a->number() < b->number();
        });
    TrayItem* item = *next;
    toRegister_.erase(next);
    StatusNotifierItem* dbusItem = slotOf(item).get();
    if (!dbusItem) {
        registerNext();
        return;
    }
    askWatcherToRegister(dbusItem, item->number());
}

void StatusNotifierItems::askWatcherToRegister(StatusNotifierItem* dbusItem, int number) {
    registering_ = true;
    const quint64 round = ++registration_;
    const QString service = QString::fromLatin1(watcher::kService);
    QDBusMessage add =
        QDBusMessage::createMethodCall(service, QString::fromLatin1(watcher::kPath), service,
                                       QStringLiteral("RegisterStatusNotifierItem"));
    add << dbusItem->serviceName();
    auto* call = new QDBusPendingCallWatcher(
        dbusItem->connection().asyncCall(add, watcher::kCallDeadlineMs), this);
    const quint64 asked = watch_.generation();
    connect(call, &QDBusPendingCallWatcher::finished, this,
            [this, asked, round, number](QDBusPendingCallWatcher* c) {
                c->deleteLater();
                // The tray left, or this registration's time ran out and the next one is on.
                if (round != registration_) return;
                if (c->isError() && asked == watch_.generation())
                    std::fprintf(stderr, "Ondulis: the tray did not take item %d (%s)\n", number,
                                 qPrintable(c->error().message()));
                StatusNotifierItem* d = dbusItems_[std::size_t(number - 1)].get();
                if (c->isError() || !d || d->readByTray()) {
                    registered();
                    return;
                }
                // Trays add an item once they have read it, and read them in parallel: the
                // next one waits until this one is read (a second at most), so the order holds.
                registrationPause_.start();
                waitingForRead_ = connect(d, &StatusNotifierItem::firstRead, this, [this, round] {
                    if (round == registration_) registered();
                });
            });
}

void StatusNotifierItems::registered() {
    if (!registering_) return;
    registrationPause_.stop();
    disconnect(waitingForRead_);
    ++registration_;
    registering_ = false;
    registerNext();
}

void StatusNotifierItems::drop(TrayItem* item) {
    toRegister_.removeAll(item);
    // The tray forgets an item whose connection closes.
    auto& slot = slotOf(item);
    if (slot) watch_.unwatchItemName(slot->serviceName());
    slot.reset();
}

void StatusNotifierItems::nameLost(const QString& service, const QString& oldOwner) {
    for (TrayItem* item : items_) {
        auto& slot = slotOf(item);
        if (!slot || slot->serviceName() != service ||
            dbusItemOwners_[std::size_t(item->number() - 1)] != oldOwner)
            continue;
        // The bus closed the item's connection (an answer it would not carry, a bus restarting):
        // the tray forgot it. A moment later it is made and registered again.
        std::fprintf(stderr,
                     "Ondulis: tray item %d lost its session bus connection; making it "
                     "again\n",
                     item->number());
        watch_.unwatchItemName(service);
        toRegister_.removeAll(item);
        slot.reset();
        QTimer::singleShot(1000, this, [this, item] {
            if (started_ && item->isVisible()) add(item);
        });
    }
}

void StatusNotifierItems::mirror(TrayItem* item) {
    StatusNotifierItem* d = slotOf(item).get();
    if (!d) return;
    d->setTitle(item->title());
    d->setToolTip(item->toolTip());
    if (d->icon().cacheKey() != item->icon().cacheKey()) d->setIcon(item->icon());
}

} // namespace ondulis
