// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Puts the tray items where the desktop can show them: a StatusNotifier tray on the session
// bus when one is there, else an XEmbed tray of the X display, else a plain window with today's
// power. It follows trays that come, go and come back, without ever blocking on the bus.
#include <QObject>
#include <QPoint>
#include <QRect>
#include <QWidget>
#include <functional>

#include "tray/no_tray_window.h"
#include "tray/status_notifier_items.h"
#include "tray/status_notifier_watch.h"
#include "tray/tray_item.h"
#include "tray/xembed_docking.h"

class QMenu;

namespace ondulis {

class Timer;

class TrayPresence : public QObject {
    Q_OBJECT
public:
    enum class Place {
        Unknown,        // still asking the session bus
        Assumed,        // a platform without a desktop (the tests'): nothing to place
        StatusNotifier, // items registered with the watcher on the session bus
        XEmbed,         // icons docked in the X display's tray
        Nowhere,        // no tray: today's power in a window (after a grace period)
    };

    // How long a tray may be away before the window takes over.
    static constexpr int kTrayAwayMs = 10000;

    // The program's window owns the timer of a tray's absence and lends the no-tray window its
    // title and icon.
    TrayPresence(QWidget& programWindow, const TrayItems& items, QMenu* menu);
    ~TrayPresence() override;

    // The items got today's powers: from now on, no tray means the window.
    void iconsUpdated();
    // A later start asked this copy to show itself: the no-tray window, else today's power.
    void showOnRequest();
    // A session bus that did not answer at start-up does now.
    void useSessionBus(const QString& address);

    Place place() const { return place_; }
    bool noTray() const { return noTray_; }
    NoTrayWindow* noTrayWindow() const { return noTrayWindow_; }
    // Where on the screen the tray was last seen (an XEmbed icon's box, the point a
    // StatusNotifier tray clicked at, in the program's coordinates); invalid when unknown.
    QRect trayGeometry() const;

    // Tests decide whether a tray is there; the offscreen platform has none and is left alone
    // otherwise. Asked at start and at each update of the items.
    static void setTrayCheckForTests(std::function<bool()> check);
    // Tests watch a bus of their own for a StatusNotifier tray, on any platform.
    static void setSessionBusForTests(const QString& address);

signals:
    // A tray asked for the program's menu at that point (the program's coordinates).
    void menuRequested(const QPoint& at);
    // A later start asked for today's power while a tray is there.
    void todayWanted();

private:
    void connectParts();
    void startLooking();
    void reconsider();
    Place wantedPlace() const;
    void enter(Place place);
    void leave(Place place);
    void itemVisibilityChanged(TrayItem* item);
    void mirror(TrayItem* item);
    // Without a tray: at once the first time, after a grace period once a tray held the items.
    void noTrayFound();
    void enterNoTray();
    void leaveNoTray();
    void trayStayedAway();

    QWidget& programWindow_;
    TrayItems items_;
    QMenu* menu_;
    Place place_ = Place::Unknown;
    bool updated_ = false;    // the items have shown today's powers
    bool everPlaced_ = false; // a tray held the items once
    bool noTray_ = false;
    NoTrayWindow* noTrayWindow_ = nullptr;
    Timer* awayTimer_ = nullptr;
    QPoint lastClick_{-1, -1};
    StatusNotifierWatch watch_;
    StatusNotifierItems statusNotifierItems_;
    XEmbedDocking xembed_;
};

} // namespace ondulis
