// SPDX-License-Identifier: GPL-3.0-or-later
#include "tray/tray_presence.h"

#include <QApplication>
#include <QCursor>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>
#include <QDBusServiceWatcher>
#include <QDBusVariant>
#include <QGridLayout>
#include <QMenu>
#include <QPushButton>
#include <QScreen>
#include <QSet>
#include <QSystemTrayIcon>
#include <QTimer>
#include <QVBoxLayout>
#include <algorithm>
#include <cstdio>
#include <functional>
#ifdef ONDULIS_HAVE_XCB
#include <xcb/xcb.h>
#endif

#include "app/main_window.h"
#include "app/shell.h"
#include "app/startup_banner.h"
#include "toolkit/widgets.h"
#include "tray/session_bus.h"
#include "tray/status_notifier.h"
#include "tray/tray_item.h"

namespace ondulis {

namespace {

const QString kWatcherService = QStringLiteral("org.kde.StatusNotifierWatcher");
const QString kWatcherPath = QStringLiteral("/StatusNotifierWatcher");
const QString kWatchConnection = QStringLiteral("ondulis-tray-watch");
// Every call has a deadline and none blocks; a panel that is busy starting gets a few seconds
// (Qt's own default is 25 s), and a question it let time out is asked again.
constexpr int kCallDeadlineMs = 3000;
constexpr int kTimedOutTries = 3;
// A watcher that let those go by is slow or stuck: it gets longer and is asked again now and
// then, until it answers.
constexpr int kSlowCallDeadlineMs = 10000;
constexpr int kAskAgainMs = 10000;

// Qt decides once per process between its own D-Bus tray and XEmbed, and asks the watcher with
// a blocking call of 25 s to do so; see reconsider().
bool qtTrayChoiceSettled = false;

std::function<bool()>& trayCheckForTests() {
    static std::function<bool()> check;
    return check;
}

QString& sessionBusForTests() {
    static QString address;
    return address;
}

// Platforms without a desktop (the offscreen one of the tests) have nobody to show anything to.
bool desktopPlatform() {
    const QString p = QGuiApplication::platformName();
    return p != QLatin1String("offscreen") && p != QLatin1String("minimal");
}

#ifdef ONDULIS_HAVE_XCB
xcb_connection_t* xcbConnection() {
    auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    return x11 ? x11->connection() : nullptr;
}

xcb_atom_t atom(xcb_connection_t* c, const QByteArray& name) {
    xcb_intern_atom_reply_t* reply = xcb_intern_atom_reply(
        c, xcb_intern_atom(c, 0, uint16_t(name.size()), name.constData()), nullptr);
    const xcb_atom_t a = reply ? reply->atom : xcb_atom_t(XCB_ATOM_NONE);
    free(reply);
    return a;
}

// The screen number DISPLAY names (":0.1" is screen 1).
int displayScreen() {
    const QByteArray display = qgetenv("DISPLAY");
    const int colon = display.lastIndexOf(':');
    const int dot = display.indexOf('.', colon < 0 ? 0 : colon);
    return dot < 0 ? 0 : display.mid(dot + 1).toInt();
}
#endif

} // namespace

QString noTrayAdvice(const QByteArray& currentDesktop) {
    const QList<QByteArray> desktops = currentDesktop.toLower().split(':');
    if (desktops.contains("gnome"))
        return QCoreApplication::translate(
            "ondulis::NoTrayWindow", "To get one on GNOME, install the AppIndicator extension "
                                     "(gnome-shell-extension-appindicator) and switch it on.");
    if (desktops.contains("kde"))
        return QCoreApplication::translate(
            "ondulis::NoTrayWindow",
            "To get one on KDE Plasma, add the System Tray widget to a panel.");
    if (desktops.contains("xfce"))
        return QCoreApplication::translate(
            "ondulis::NoTrayWindow", "To get one on Xfce, add the Status Tray plugin to a panel.");
    if (desktops.contains("lxqt"))
        return QCoreApplication::translate(
            "ondulis::NoTrayWindow",
            "To get one on LXQt, add the Status Notifier plugin to a panel.");
    return QCoreApplication::translate(
        "ondulis::NoTrayWindow",
        "To get one, add a notification area (system tray) to your panel.");
}

NoTrayWindow::NoTrayWindow(MainWindow& form, const TrayItems& items, QMenu* menu)
    : QWidget(nullptr), items_(items) {
    setObjectName(QStringLiteral("noTrayWindow"));
    setWindowTitle(form.windowTitle());
    setWindowRole(QStringLiteral("no-tray"));
    setWindowIcon(form.windowIcon());
    auto* layout = new QVBoxLayout(this);
    auto* note =
        new QLabel(tr("No system tray was found. %1 The icons move there as soon as it appears.")
                       .arg(noTrayAdvice(qgetenv("XDG_CURRENT_DESKTOP"))),
                   this);
    note->setObjectName(QStringLiteral("noTrayNote"));
    note->setTextFormat(Qt::PlainText);
    note->setWordWrap(true);
    layout->addWidget(note);
    auto* rows = new QGridLayout;
    for (int i = 0; i < 4; ++i) {
        pictures_[i] = new QLabel(this);
        pictures_[i]->setObjectName(QStringLiteral("noTrayPicture%1").arg(i + 1));
        hints_[i] = new QLabel(this);
        hints_[i]->setObjectName(QStringLiteral("noTrayHint%1").arg(i + 1));
        // A name is text, never markup.
        hints_[i]->setTextFormat(Qt::PlainText);
        rows->addWidget(pictures_[i], i, 0);
        rows->addWidget(hints_[i], i, 1);
    }
    rows->setColumnStretch(1, 1);
    layout->addLayout(rows);
    auto* menuButton = new QPushButton(tr("Menu"), this);
    menuButton->setObjectName(QStringLiteral("noTrayMenu"));
    menuButton->setMenu(menu);
    layout->addWidget(menuButton, 0, Qt::AlignRight);
    setMinimumWidth(420);
}

void NoTrayWindow::refresh() {
    for (std::size_t i = 0; i < 4; ++i) {
        const bool shown = items_[i]->isVisible();
        pictures_[i]->setVisible(shown);
        hints_[i]->setVisible(shown);
        pictures_[i]->setPixmap(items_[i]->icon().pixmap(32));
        hints_[i]->setText(items_[i]->toolTip());
    }
    adjustSize();
}

TrayPresence::TrayPresence(MainWindow& form, const TrayItems& items, QMenu* menu)
    : QObject(&form), form_(form), items_(items), menu_(menu) {
    awayTimer_ = new Timer(&form, QStringLiteral("trayAwayTimer"), kTrayAwayMs);
    registrationPause_.setSingleShot(true);
    registrationPause_.setInterval(1000);
    connect(&registrationPause_, &QTimer::timeout, this, &TrayPresence::itemRegistered);
    askAgain_.setSingleShot(true);
    askAgain_.setInterval(kAskAgainMs);
    connect(&askAgain_, &QTimer::timeout, this, [this] { askForHost(kTimedOutTries + 1); });
    xembedOrderCheck_.setInterval(250);
    connect(&xembedOrderCheck_, &QTimer::timeout, this, &TrayPresence::checkXEmbedOrder);
    connect(awayTimer_, &Timer::timeout, this, &TrayPresence::trayStayedAway);
    for (TrayItem* item : items_) {
        connect(item, &TrayItem::iconChanged, this, [this, item] { mirror(item); });
        connect(item, &TrayItem::toolTipChanged, this, [this, item] { mirror(item); });
        connect(item, &TrayItem::titleChanged, this, [this, item] { mirror(item); });
        connect(item, &TrayItem::visibilityChanged, this,
                [this, item] { itemVisibilityChanged(item); });
    }
    if (trayCheckForTests()) {
        place_ = trayCheckForTests()() ? Place::Assumed : Place::Nowhere;
        return;
    }
    if (!sessionBusForTests().isEmpty()) {
        watchBus(sessionBusForTests());
        return;
    }
    if (!desktopPlatform()) {
        place_ = Place::Assumed;
        return;
    }
    findXEmbedTray();
    // Without a bus that answered at start-up, the bus watch may hand one over later. The
    // connection is made once the banner is on screen: the bus holds no window up.
    if (!sessionBusSwitchedOff()) {
        busAnswered_ = false;
        QTimer::singleShot(0, this, [this] {
            watchBus(QString::fromStdString(sessionBusAddress()));
            if (!watcher_) {
                busAnswered_ = true;
                reconsider();
            }
        });
    }
    reconsider();
}

TrayPresence::~TrayPresence() {
    if (filterInstalled_) qApp->removeNativeEventFilter(this);
    for (auto& item : dbusItems_)
        item.reset();
    if (watcher_) QDBusConnection::disconnectFromBus(kWatchConnection);
    delete window_;
}

void TrayPresence::setTrayCheckForTests(std::function<bool()> check) {
    trayCheckForTests() = std::move(check);
}

void TrayPresence::setSessionBusForTests(const QString& address) {
    sessionBusForTests() = address;
}

QRect TrayPresence::trayGeometry() const {
    if (place_ == Place::XEmbed)
        for (QSystemTrayIcon* icon : xembedIcons_)
            if (icon && icon->isVisible() && icon->geometry().isValid()) return icon->geometry();
    if (place_ == Place::StatusNotifier && lastClick_.x() >= 0)
        return QRect(lastClick_, QSize(1, 1));
    return {};
}

// --- The session bus ------------------------------------------------------------------------

void TrayPresence::useSessionBus(const QString& address) {
    if (watcher_ || trayCheckForTests()) return;
    watchBus(address);
}

void TrayPresence::watchBus(const QString& address) {
    if (address.isEmpty()) return;
    QDBusConnection bus = QDBusConnection::connectToBus(address, kWatchConnection);
    if (!bus.isConnected()) {
        std::fprintf(stderr, "Ondulis: cannot reach the session bus for the tray (%s)\n",
                     qPrintable(bus.lastError().message()));
        QDBusConnection::disconnectFromBus(kWatchConnection);
        return;
    }
    busAddress_ = address;
    busAnswered_ = false;
    watcher_ = new QDBusServiceWatcher(kWatcherService, bus,
                                       QDBusServiceWatcher::WatchForOwnerChange, this);
    connect(watcher_, &QDBusServiceWatcher::serviceOwnerChanged, this,
            [this](const QString&, const QString&, const QString& newOwner) {
                watcherOwnerChanged(newOwner);
            });
    itemNames_ =
        new QDBusServiceWatcher(QString(), bus, QDBusServiceWatcher::WatchForOwnerChange, this);
    connect(itemNames_, &QDBusServiceWatcher::serviceOwnerChanged, this,
            [this](const QString& service, const QString& oldOwner, const QString& newOwner) {
                if (newOwner.isEmpty()) itemNameLost(service, oldOwner);
            });
    bus.connect(kWatcherService, kWatcherPath, kWatcherService,
                QStringLiteral("StatusNotifierHostRegistered"), this, SLOT(hostRegistered()));
    bus.connect(kWatcherService, kWatcherPath, kWatcherService,
                QStringLiteral("StatusNotifierHostUnregistered"), this, SLOT(hostUnregistered()));
    askForWatcher();
}

void TrayPresence::askForWatcher() {
    QDBusMessage hasOwner = QDBusMessage::createMethodCall(
        QStringLiteral("org.freedesktop.DBus"), QStringLiteral("/org/freedesktop/DBus"),
        QStringLiteral("org.freedesktop.DBus"), QStringLiteral("NameHasOwner"));
    hasOwner << kWatcherService;
    const quint64 asked = ++generation_;
    auto* call = new QDBusPendingCallWatcher(
        QDBusConnection(kWatchConnection).asyncCall(hasOwner, kCallDeadlineMs), this);
    connect(call, &QDBusPendingCallWatcher::finished, this,
            [this, asked](QDBusPendingCallWatcher* c) {
                c->deleteLater();
                if (asked != generation_) return;
                const QDBusPendingReply<bool> owned = *c;
                if (owned.isValid() && owned.value()) {
                    askForHost();
                    return;
                }
                busAnswered_ = true;
                hostThere_ = false;
                reconsider();
            });
}

void TrayPresence::askForHost(int tries) {
    QDBusMessage get = QDBusMessage::createMethodCall(
        kWatcherService, kWatcherPath, QStringLiteral("org.freedesktop.DBus.Properties"),
        QStringLiteral("Get"));
    get << kWatcherService << QStringLiteral("IsStatusNotifierHostRegistered");
    askAgain_.stop();
    const quint64 asked = ++generation_;
    auto* call = new QDBusPendingCallWatcher(
        QDBusConnection(kWatchConnection)
            .asyncCall(get, tries <= kTimedOutTries ? kCallDeadlineMs : kSlowCallDeadlineMs),
        this);
    connect(call, &QDBusPendingCallWatcher::finished, this,
            [this, asked, tries](QDBusPendingCallWatcher* c) {
                c->deleteLater();
                if (asked != generation_) return;
                const QDBusPendingReply<QDBusVariant> reply = *c;
                const bool timedOut =
                    reply.isError() && reply.error().type() == QDBusError::NoReply;
                if (timedOut && tries < kTimedOutTries) {
                    askForHost(tries + 1);
                    return;
                }
                watcherSilent_ = timedOut;
                if (timedOut) {
                    if (!silenceSaid_)
                        std::fprintf(stderr,
                                     "Ondulis: the tray watcher (%s) does not answer; asking it "
                                     "again every %d s\n",
                                     qPrintable(kWatcherService), kAskAgainMs / 1000);
                    silenceSaid_ = true;
                    askAgain_.start();
                }
                busAnswered_ = true;
                hostThere_ = reply.isValid() && reply.value().variant().toBool();
                reconsider();
            });
}

void TrayPresence::watcherOwnerChanged(const QString& newOwner) {
    // A watcher that goes forgets the items; one that restarts has to hear of them again.
    if (place_ == Place::StatusNotifier) leave(Place::StatusNotifier);
    hostThere_ = false;
    watcherSilent_ = false;
    askAgain_.stop();
    if (newOwner.isEmpty()) {
        ++generation_;
        busAnswered_ = true;
        reconsider();
        return;
    }
    askForHost();
}

void TrayPresence::hostRegistered() {
    if (hostThere_) return;
    askForHost();
}

void TrayPresence::hostUnregistered() {
    askForHost();
}

// --- The X display's tray --------------------------------------------------------------------

void TrayPresence::findXEmbedTray() {
#ifdef ONDULIS_HAVE_XCB
    xcb_connection_t* c = xcbConnection();
    if (!c) return;
    if (!filterInstalled_) {
        managerAtom_ = atom(c, "MANAGER");
        qApp->installNativeEventFilter(this);
        filterInstalled_ = true;
    }
    const xcb_atom_t selection =
        atom(c, QByteArrayLiteral("_NET_SYSTEM_TRAY_S") + QByteArray::number(displayScreen()));
    xcb_get_selection_owner_reply_t* reply =
        xcb_get_selection_owner_reply(c, xcb_get_selection_owner(c, selection), nullptr);
    xembedOwner_ = reply ? reply->owner : 0;
    free(reply);
    xembedThere_ = xembedOwner_ != 0;
    if (xembedThere_) {
        // Told when the tray's window goes (the panel ends or crashes).
        const uint32_t mask = XCB_EVENT_MASK_STRUCTURE_NOTIFY;
        xcb_change_window_attributes(c, xembedOwner_, XCB_CW_EVENT_MASK, &mask);
        xcb_flush(c);
    }
#endif
}

bool TrayPresence::nativeEventFilter(const QByteArray& eventType, void* message, qintptr*) {
#ifdef ONDULIS_HAVE_XCB
    if (eventType != "xcb_generic_event_t") return false;
    auto* event = static_cast<xcb_generic_event_t*>(message);
    const uint8_t type = event->response_type & 0x7f;
    if (type == XCB_CLIENT_MESSAGE &&
        reinterpret_cast<xcb_client_message_event_t*>(event)->type == managerAtom_)
        QTimer::singleShot(0, this, &TrayPresence::xembedTrayArrived);
    if (type == XCB_DESTROY_NOTIFY && xembedOwner_ != 0 &&
        reinterpret_cast<xcb_destroy_notify_event_t*>(event)->window == xembedOwner_)
        QTimer::singleShot(0, this, &TrayPresence::xembedTrayArrived); // looks again: gone
#else
    Q_UNUSED(eventType);
    Q_UNUSED(message);
#endif
    return false;
}

void TrayPresence::xembedTrayArrived() {
    findXEmbedTray();
    reconsider();
}

// --- Choosing a place ------------------------------------------------------------------------

void TrayPresence::reconsider() {
    // Qt decides once per process between its own D-Bus tray and XEmbed, when it is first asked.
    // Asked now, while the bus says there is no StatusNotifier tray, it settles on XEmbed: a tray
    // that offers both and comes later (GNOME's extension) must not get Qt's D-Bus icons from
    // the XEmbed side before its watcher is seen. Qt asks the watcher itself and waits 25 s for
    // one that does not answer: then Qt is not asked, and no XEmbed icon made, until it does.
    const bool qtMayAsk = qtTrayChoiceSettled || !watcherSilent_;
    if (!qtTrayChoiceSettled && busAnswered_ && !hostThere_ && !watcherSilent_ &&
        !trayCheckForTests() && QGuiApplication::platformName() == QLatin1String("xcb")) {
        qtTrayChoiceSettled = true;
        QSystemTrayIcon::isSystemTrayAvailable();
    }
    Place wanted = place_;
    if (trayCheckForTests()) {
        wanted = trayCheckForTests()() ? Place::Assumed : Place::Nowhere;
    } else if (place_ != Place::Assumed) {
        if (hostThere_) wanted = Place::StatusNotifier;
        // Qt decides once per process between its own D-Bus tray and XEmbed, when the first
        // icon is made: only make one once the bus said there is no StatusNotifier tray.
        else if (!busAnswered_)
            wanted = Place::Unknown;
        else if (xembedThere_ && qtMayAsk)
            wanted = Place::XEmbed;
        else
            wanted = Place::Nowhere;
    }
    if (wanted == place_) {
        // A watcher that restarted is told of the items again.
        if (place_ == Place::StatusNotifier) registerItems();
        return;
    }
    leave(place_);
    enter(wanted);
}

void TrayPresence::leave(Place place) {
    if (place == Place::StatusNotifier) {
        toRegister_.clear();
        registering_ = false;
        ++registration_;
        disconnect(waitingForRead_);
        registrationPause_.stop();
        for (auto& item : dbusItems_) {
            if (item && itemNames_) itemNames_->removeWatchedService(item->serviceName());
            item.reset();
        }
    }
    if (place == Place::XEmbed) showXEmbedIcons(false);
    place_ = Place::Unknown;
}

void TrayPresence::enter(Place place) {
    place_ = place;
    if (place == Place::Unknown) return;
    if (place == Place::Nowhere) {
        // At start-up the window comes with today's powers; a tray that goes away later gets a
        // moment to come back (a panel restarting, an extension reloaded).
        if (!updated_) return;
        if (everPlaced_)
            awayTimer_->setEnabled(true);
        else
            enterNoTray();
        return;
    }
    awayTimer_->setEnabled(false);
    everPlaced_ = true;
    leaveNoTray();
    if (place == Place::StatusNotifier) registerItems();
    if (place == Place::XEmbed) showXEmbedIcons(true);
}

void TrayPresence::trayStayedAway() {
    awayTimer_->setEnabled(false);
    if (place_ == Place::Nowhere) enterNoTray();
}

void TrayPresence::registerItems() {
    for (TrayItem* item : items_)
        if (item->isVisible()) addStatusNotifierItem(item);
}

void TrayPresence::addStatusNotifierItem(TrayItem* item) {
    auto& slot = dbusItems_[std::size_t(item->number() - 1)];
    if (!slot) {
        slot = std::make_unique<StatusNotifierItem>(busAddress_, item->number(), item->id(), menu_);
        if (!slot->isConnected()) {
            std::fprintf(stderr, "Ondulis: cannot put tray item %d on the session bus\n",
                         item->number());
            slot.reset();
            return;
        }
        dbusItemOwners_[std::size_t(item->number() - 1)] = slot->connection().baseService();
        if (itemNames_) itemNames_->addWatchedService(slot->serviceName());
        connect(slot.get(), &StatusNotifierItem::menuRequested, this, [this](const QPoint& at) {
            // The tray gives screen pixels; a scaled program counts in its own.
            const QScreen* screen = QGuiApplication::primaryScreen();
            const qreal ratio = screen ? screen->devicePixelRatio() : 1.0;
            const QPoint point =
                at == QPoint(0, 0) ? QCursor::pos() : (QPointF(at) / ratio).toPoint();
            lastClick_ = point;
            emit menuRequested(point);
        });
        mirror(item);
    }
    if (!toRegister_.contains(item)) toRegister_ << item;
    // Items shown together register together, in order, once the showing is done.
    QTimer::singleShot(0, this, &TrayPresence::registerNextItem);
}

void TrayPresence::registerNextItem() {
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
    StatusNotifierItem* dbusItem = dbusItems_[std::size_t(item->number() - 1)].get();
    if (!dbusItem) {
        registerNextItem();
        return;
    }
    registering_ = true;
    const quint64 round = ++registration_;
    QDBusMessage add =
        QDBusMessage::createMethodCall(kWatcherService, kWatcherPath, kWatcherService,
                                       QStringLiteral("RegisterStatusNotifierItem"));
    add << dbusItem->serviceName();
    auto* call =
        new QDBusPendingCallWatcher(dbusItem->connection().asyncCall(add, kCallDeadlineMs), this);
    const quint64 asked = generation_;
    connect(call, &QDBusPendingCallWatcher::finished, this,
            [this, asked, round, number = item->number()](QDBusPendingCallWatcher* c) {
                c->deleteLater();
                // The tray left, or this registration's time ran out and the next one is on.
                if (round != registration_) return;
                if (c->isError() && asked == generation_)
                    std::fprintf(stderr, "Ondulis: the tray did not take item %d (%s)\n", number,
                                 qPrintable(c->error().message()));
                StatusNotifierItem* d = dbusItems_[std::size_t(number - 1)].get();
                if (c->isError() || !d || d->readByTray()) {
                    itemRegistered();
                    return;
                }
                // Trays add an item once they have read it, and read them in parallel: the
                // next one waits until this one is read (a second at most), so the order holds.
                registrationPause_.start();
                waitingForRead_ = connect(d, &StatusNotifierItem::firstRead, this, [this, round] {
                    if (round == registration_) itemRegistered();
                });
            });
}

void TrayPresence::itemRegistered() {
    if (!registering_) return;
    registrationPause_.stop();
    disconnect(waitingForRead_);
    ++registration_;
    registering_ = false;
    registerNextItem();
}

void TrayPresence::dropStatusNotifierItem(TrayItem* item) {
    toRegister_.removeAll(item);
    // The tray forgets an item whose connection closes.
    auto& slot = dbusItems_[std::size_t(item->number() - 1)];
    if (slot && itemNames_) itemNames_->removeWatchedService(slot->serviceName());
    slot.reset();
}

void TrayPresence::itemNameLost(const QString& service, const QString& oldOwner) {
    for (TrayItem* item : items_) {
        auto& slot = dbusItems_[std::size_t(item->number() - 1)];
        if (!slot || slot->serviceName() != service ||
            dbusItemOwners_[std::size_t(item->number() - 1)] != oldOwner)
            continue;
        // The bus closed the item's connection (an answer it would not carry, a bus restarting):
        // the tray forgot it. A moment later it is made and registered again.
        std::fprintf(stderr,
                     "Ondulis: tray item %d lost its session bus connection; making it "
                     "again\n",
                     item->number());
        itemNames_->removeWatchedService(service);
        toRegister_.removeAll(item);
        slot.reset();
        QTimer::singleShot(1000, this, [this, item] {
            if (place_ == Place::StatusNotifier && item->isVisible()) addStatusNotifierItem(item);
        });
    }
}

void TrayPresence::showXEmbedIcons(bool shown) {
    if (shown) {
        dockXEmbedIcons();
        return;
    }
    xembedOrderCheck_.stop();
    for (QSystemTrayIcon* icon : xembedIcons_)
        if (icon) icon->setVisible(false);
}

void TrayPresence::dockXEmbedIcons() {
    // An XEmbed tray places each icon as it docks (and Qt docks them again in the order they
    // were made when the tray restarts): every shown icon is made anew, in the order that leaves
    // them left to right in the cycles' order.
    for (QSystemTrayIcon*& icon : xembedIcons_) {
        delete icon;
        icon = nullptr;
    }
    TrayItems order = items_;
    std::sort(order.begin(), order.end(), [this](const TrayItem* a, const TrayItem* b) {
        return xembedNewestLeft_ ? a->number() > b->number() : a->number() < b->number();
    });
    for (TrayItem* item : order) {
        if (!item->isVisible()) continue;
        QSystemTrayIcon*& icon = xembedIcons_[std::size_t(item->number() - 1)];
        icon = new QSystemTrayIcon(this);
        icon->setContextMenu(menu_);
        connect(icon, &QSystemTrayIcon::activated, this,
                [this](QSystemTrayIcon::ActivationReason r) {
                    if (r == QSystemTrayIcon::Trigger) emit menuRequested(QCursor::pos());
                });
        mirror(item);
        icon->setVisible(true);
    }
    xembedOrderLooks_ = 0;
    if (!xembedOrderChecked_) xembedOrderCheck_.start();
}

void TrayPresence::checkXEmbedOrder() {
    // Once the tray has placed them: icons that stand right to left mean a tray that adds at
    // the other end; they dock again the other way round, once.
    QList<int> xs;      // in the cycles' order
    bool docked = true; // an icon not yet in the tray stands at the screen's corner
    for (QSystemTrayIcon* icon : xembedIcons_) {
        if (!icon) continue;
        const QRect at = icon->geometry();
        docked = docked && at.isValid() && at.topLeft() != QPoint(0, 0);
        xs << at.x();
    }
    const bool placed =
        docked && xs.size() >= 2 && QSet<int>(xs.begin(), xs.end()).size() == xs.size();
    if (!placed) {
        // Not docked yet, or a single icon: nothing to learn from.
        if (++xembedOrderLooks_ >= 40 || xs.size() < 2) xembedOrderCheck_.stop();
        return;
    }
    xembedOrderCheck_.stop();
    xembedOrderChecked_ = true;
    if (std::is_sorted(xs.begin(), xs.end(), std::greater<int>())) {
        xembedNewestLeft_ = !xembedNewestLeft_;
        dockXEmbedIcons();
    }
}

void TrayPresence::itemVisibilityChanged(TrayItem* item) {
    if (place_ == Place::StatusNotifier) {
        if (item->isVisible())
            addStatusNotifierItem(item);
        else
            dropStatusNotifierItem(item);
    }
    if (place_ == Place::XEmbed) dockXEmbedIcons();
    if (noTray_ && window_) window_->refresh();
}

void TrayPresence::mirror(TrayItem* item) {
    const std::size_t i = std::size_t(item->number() - 1);
    if (StatusNotifierItem* d = dbusItems_[i].get()) {
        d->setTitle(item->title());
        d->setToolTip(item->toolTip());
        if (d->icon().cacheKey() != item->icon().cacheKey()) d->setIcon(item->icon());
    }
    if (QSystemTrayIcon* icon = xembedIcons_[i]) {
        if (icon->icon().cacheKey() != item->icon().cacheKey()) icon->setIcon(item->icon());
        icon->setToolTip(item->toolTip());
    }
}

// --- The window while no tray is there -------------------------------------------------------

void TrayPresence::iconsUpdated() {
    updated_ = true;
    if (trayCheckForTests()) reconsider();
    if (place_ == Place::Nowhere && !noTray_ && !awayTimer_->enabled()) {
        if (everPlaced_)
            awayTimer_->setEnabled(true);
        else
            enterNoTray();
    }
    if (noTray_ && window_) window_->refresh();
}

void TrayPresence::enterNoTray() {
    if (!window_) window_ = new NoTrayWindow(form_, items_, menu_);
    window_->refresh();
    if (noTray_) return;
    noTray_ = true;
    window_->show();
}

void TrayPresence::leaveNoTray() {
    if (!noTray_) return;
    noTray_ = false;
    if (window_) window_->hide();
}

void TrayPresence::showOnRequest() {
    if (noTray_ && window_) {
        window_->refresh();
        window_->showNormal();
        window_->raise();
        window_->activateWindow();
        return;
    }
    // During start-up the banner is on screen: today's power follows it. While the setup or a
    // computation holds the window, today's power waits and the window comes forward.
    if (form_.banner().loading()) return form_.banner().showTodayAfterLoading();
    form_.shell().present(PanelId::Today);
    if (form_.isVisible()) {
        form_.raise();
        form_.activateWindow();
    }
}

} // namespace ondulis
