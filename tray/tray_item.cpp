// SPDX-License-Identifier: GPL-3.0-or-later
#include "tray/tray_item.h"

namespace ondulis {

TrayItem::TrayItem(int number, const QString& cycleName, QObject* parent)
    : QObject(parent), number_(number), cycleName_(cycleName) {
    setObjectName(QStringLiteral("TrayIcon%1").arg(number));
}

QString TrayItem::id() const {
    return QStringLiteral("ondulis-%1-%2").arg(number_).arg(cycleName_);
}

void TrayItem::setIcon(const QIcon& icon) {
    // Icons share their data: the cache key tells whether the picture is the same.
    if (icon.cacheKey() == icon_.cacheKey()) return;
    icon_ = icon;
    emit iconChanged();
}

void TrayItem::setToolTip(const QString& text) {
    if (text == toolTip_) return;
    toolTip_ = text;
    emit toolTipChanged();
}

void TrayItem::setTitle(const QString& title) {
    if (title == title_) return;
    title_ = title;
    emit titleChanged();
}

void TrayItem::setVisible(bool visible) {
    if (visible == visible_) return;
    visible_ = visible;
    emit visibilityChanged(visible);
}

} // namespace ondulis
