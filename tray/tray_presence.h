// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Puts the tray items where the desktop can show them: a StatusNotifier tray on the session
// bus when one is there, else an XEmbed tray of the X display, else a plain window with today's
// power. It follows trays that come, go and come back, without ever blocking on the bus.
#include <QAbstractNativeEventFilter>
#include <QLabel>
#include <QObject>
#include <QPoint>
#include <QTimer>
#include <QWidget>
#include <array>
#include <functional>
#include <memory>

class QDBusServiceWatcher;
class QMenu;
class QSystemTrayIcon;

namespace ondulis {

class MainWindow;
class StatusNotifierItem;
class Timer;
class TrayItem;

// How to get a tray on the desktop XDG_CURRENT_DESKTOP names (a list separated by ":").
QString noTrayAdvice(const QByteArray& currentDesktop);

using TrayItems = std::array<TrayItem*, 4>;

// An ordinary window with today's power (each visible item's picture and hint), a line on how
// to get a tray, and the tray menu.
class NoTrayWindow : public QWidget {
    Q_OBJECT
public:
    NoTrayWindow(MainWindow& form, const TrayItems& items, QMenu* menu);
    void refresh();

private:
    TrayItems items_;
    QLabel* pictures_[4] = {};
    QLabel* hints_[4] = {};
};

class TrayPresence : public QObject, public QAbstractNativeEventFilter {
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

    TrayPresence(MainWindow& form, const TrayItems& items, QMenu* menu);
    ~TrayPresence() override;

    // The items got today's powers: from now on, no tray means the window.
    void iconsUpdated();
    // A later start asked this copy to show itself.
    void showOnRequest();
    // A session bus that did not answer at start-up does now.
    void useSessionBus(const QString& address);

    Place place() const { return place_; }
    bool noTray() const { return noTray_; }
    NoTrayWindow* window() const { return window_; }
    // Where on the screen the tray was last seen (an XEmbed icon's box, the point a
    // StatusNotifier tray clicked at, in the program's coordinates); invalid when unknown.
    QRect trayGeometry() const;

    // Tests decide whether a tray is there; the offscreen platform has none and is left alone
    // otherwise. Asked at start and at each update of the items.
    static void setTrayCheckForTests(std::function<bool()> check);
    // Tests watch a bus of their own for a StatusNotifier tray, on any platform.
    static void setSessionBusForTests(const QString& address);

    bool nativeEventFilter(const QByteArray& eventType, void* message, qintptr* result) override;

signals:
    // A tray asked for the program's menu at that point (the program's coordinates).
    void menuRequested(const QPoint& at);

private slots:
    // Signals of the watcher, connected by name.
    void hostRegistered();
    void hostUnregistered();

private:
    // The session bus
    void watchBus(const QString& address);
    void askForWatcher();
    void askForHost(int tries = 1);
    void watcherOwnerChanged(const QString& newOwner);
    void itemNameLost(const QString& service, const QString& oldOwner);
    // The X display's tray
    void findXEmbedTray();
    void xembedTrayArrived();
    // Choosing a place
    void reconsider();
    void enter(Place place);
    void leave(Place place);
    void registerItems();
    void registerNextItem();
    void itemRegistered();
    void addStatusNotifierItem(TrayItem* item);
    void dropStatusNotifierItem(TrayItem* item);
    void showXEmbedIcons(bool shown);
    void dockXEmbedIcons();
    void checkXEmbedOrder();
    void itemVisibilityChanged(TrayItem* item);
    void mirror(TrayItem* item);
    void enterNoTray();
    void leaveNoTray();
    void trayStayedAway();

    MainWindow& form_;
    TrayItems items_;
    QMenu* menu_;
    Place place_ = Place::Unknown;
    bool updated_ = false;    // the items have shown today's powers
    bool everPlaced_ = false; // a tray held the items once
    bool noTray_ = false;
    NoTrayWindow* window_ = nullptr;
    Timer* awayTimer_ = nullptr;
    QPoint lastClick_{-1, -1};

    // Session bus: the address, whether the watcher question is answered, whether a tray host
    // is there. Replies to an older question carry an older generation and are dropped.
    QString busAddress_;
    bool busAnswered_ = true;
    bool hostThere_ = false;
    // The watcher owns its name but let every question time out; it is asked again from time
    // to time.
    bool watcherSilent_ = false;
    bool silenceSaid_ = false;
    QTimer askAgain_;
    quint64 generation_ = 0;
    QDBusServiceWatcher* watcher_ = nullptr;
    // The items' own bus names: one that goes without being dropped here lost its connection.
    QDBusServiceWatcher* itemNames_ = nullptr;
    std::array<std::unique_ptr<StatusNotifierItem>, 4> dbusItems_;
    std::array<QString, 4> dbusItemOwners_; // each item's unique name on the bus
    QList<TrayItem*> toRegister_;
    bool registering_ = false;
    // Each registration has its own number: answers and reads of an earlier one (before the
    // pause ran out, before the tray left) are not this one's.
    quint64 registration_ = 0;
    QMetaObject::Connection waitingForRead_;
    QTimer registrationPause_;

    // X display: the tray's manager window (0 when none), the MANAGER atom.
    bool xembedThere_ = false;
    unsigned xembedOwner_ = 0;
    unsigned managerAtom_ = 0;
    bool filterInstalled_ = false;
    std::array<QSystemTrayIcon*, 4> xembedIcons_{};
    // Whether this tray puts a new icon left of the others (trayer does); the icons are docked
    // so that they stand in the cycles' order, and once docked their places are checked.
    bool xembedNewestLeft_ = true;
    bool xembedOrderChecked_ = false;
    int xembedOrderLooks_ = 0;
    QTimer xembedOrderCheck_;
};

} // namespace ondulis
