// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The tray items in the X display's XEmbed tray, through Qt's QSystemTrayIcon: whether such a
// tray is there (its manager selection, followed as trays come and go), and the icons docked so
// that they stand left to right in the cycles' order.
#include <QAbstractNativeEventFilter>
#include <QObject>
#include <QPoint>
#include <QRect>
#include <QTimer>
#include <array>

#include "tray/icon_window_drawing.h"
#include "tray/tray_item.h"

class QMenu;
class QSystemTrayIcon;

namespace ondulis {

class XEmbedDocking : public QObject, public QAbstractNativeEventFilter {
    Q_OBJECT
public:
    XEmbedDocking(const TrayItems& items, QMenu* menu);
    ~XEmbedDocking() override;

    // The item's hint as the Qt tooltip of its icon shows it: Qt reads a tooltip that looks
    // like markup as rich text, so the plain hint is made literal once here.
    static QString toolTipOf(const TrayItem& item);

    // Looks for the display's tray (and from then on follows its coming and going).
    void findTray();
    bool trayThere() const { return there_; }
    // Docks every visible item anew, or takes every icon out of the tray.
    void showIcons(bool shown);
    void dock();
    // Gives the item's picture and hint to its icon, if it has one.
    void mirror(TrayItem* item);
    // A shown icon's box on the screen; invalid when none is docked.
    QRect iconGeometry() const;

    bool nativeEventFilter(const QByteArray& eventType, void* message, qintptr* result) override;
    // Qt's repaints of its icon windows, which paint the picture Qt's icon holds.
    bool eventFilter(QObject* watched, QEvent* event) override;

signals:
    // A tray came or went.
    void trayChanged();
    // The icon was clicked: the program's menu at that point.
    void menuRequested(const QPoint& at);

private:
    void lookAgain();
    void checkOrder();
    // Gives Qt's icons the pictures drawn straight into their windows once they stay.
    void settle();
    void drawAgain(std::size_t n);

    TrayItems items_;
    QMenu* menu_;
    // The tray's manager window (0 when none), the MANAGER atom.
    bool there_ = false;
    unsigned owner_ = 0;
    unsigned managerAtom_ = 0;
    bool filterInstalled_ = false;
    std::array<QSystemTrayIcon*, 4> icons_{};
    std::array<IconWindowDrawing, 4> drawings_;
    QTimer settle_;
    // Whether this tray puts a new icon left of the others (trayer does); the icons are docked
    // so that they stand in the cycles' order, and once docked their places are checked.
    bool newestLeft_ = true;
    bool orderChecked_ = false;
    int orderLooks_ = 0;
    QTimer orderCheck_;
};

} // namespace ondulis
