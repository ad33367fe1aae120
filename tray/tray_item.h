// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What one tray icon shows: a picture, a hint and a title, shown or hidden. Where it appears
// (a StatusNotifier tray, an XEmbed tray, or the window shown while no tray is there) is the
// tray presence's business.
#include <QIcon>
#include <QObject>
#include <QString>
#include <array>

namespace ondulis {

class TrayItem : public QObject {
    Q_OBJECT
public:
    // number 1..4, in the cycles' order.
    TrayItem(int number, const QString& cycleName, QObject* parent);

    int number() const { return number_; }
    // "ondulis-1-emotional": sorted, the ids keep the cycles' order; the same in every run, so a
    // tray that remembers where the user put an item finds it again.
    QString id() const;

    const QIcon& icon() const { return icon_; }
    void setIcon(const QIcon& icon);
    // The hint (tooltip) as plain text: each place the item shows in escapes it for itself.
    const QString& toolTip() const { return toolTip_; }
    void setToolTip(const QString& text);
    // The name a tray lists the item under.
    const QString& title() const { return title_; }
    void setTitle(const QString& title);

    bool isVisible() const { return visible_; }
    void setVisible(bool visible);
    void show() { setVisible(true); }

signals:
    void iconChanged();
    void toolTipChanged();
    void titleChanged();
    void visibilityChanged(bool visible);

private:
    int number_;
    QString cycleName_;
    QIcon icon_;
    QString toolTip_;
    QString title_;
    bool visible_ = false;
};

// The four items, in the cycles' order.
using TrayItems = std::array<TrayItem*, 4>;

} // namespace ondulis
