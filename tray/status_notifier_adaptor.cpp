// SPDX-License-Identifier: GPL-3.0-or-later
#include "tray/status_notifier_adaptor.h"

#include <QTimer>

#include "tray/status_notifier.h"

namespace ondulis {

QString statusNotifierToolTipText(const QString& hint) {
    // The text may hold markup for the tray; a name is text.
    QString text = hint.toHtmlEscaped();
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    return text;
}

StatusNotifierAdaptor::StatusNotifierAdaptor(StatusNotifierItem* item)
    : QObject(item), item_(item) {}

QString StatusNotifierAdaptor::id() const {
    item_->noteRead();
    return item_->id();
}

QString StatusNotifierAdaptor::title() const {
    return item_->title();
}

DBusPictures StatusNotifierAdaptor::pictures() const {
    return dbusPictures(item_->icon());
}

DBusToolTip StatusNotifierAdaptor::toolTip() const {
    return DBusToolTip{{}, {}, item_->title(), statusNotifierToolTipText(item_->toolTip())};
}

QDBusObjectPath StatusNotifierAdaptor::menu() const {
    return QDBusObjectPath(QStringLiteral("/MenuBar"));
}

void StatusNotifierAdaptor::Activate(int x, int y) {
    if (!StatusNotifierItem::placesMenus()) {
        // The tray shows the exported menu instead.
        sendErrorReply(QDBusError::NotSupported, QStringLiteral("the tray's menu serves"));
        return;
    }
    QTimer::singleShot(0, item_, [item = item_, x, y] { emit item->menuRequested(QPoint(x, y)); });
}

void StatusNotifierAdaptor::ContextMenu(int x, int y) {
    Activate(x, y);
}

void StatusNotifierAdaptor::SecondaryActivate(int, int) {
    // A middle click has nothing of its own to do.
}

void StatusNotifierAdaptor::Scroll(int, const QString&) {}

} // namespace ondulis
