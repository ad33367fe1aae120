// SPDX-License-Identifier: GPL-3.0-or-later
#include "tray/tray_presence.h"

#include <QGuiApplication>
#include <QSystemTrayIcon>
#include <QTimer>

#include "toolkit/widgets.h"
#include "tray/session_bus.h"

namespace ondulis {

namespace {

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

} // namespace

TrayPresence::TrayPresence(QWidget& programWindow, const TrayItems& items, QMenu* menu)
    : QObject(&programWindow), programWindow_(programWindow), items_(items), menu_(menu),
      statusNotifierItems_(watch_, items, menu), xembed_(items, menu) {
    awayTimer_ = new Timer(&programWindow, QStringLiteral("trayAwayTimer"), kTrayAwayMs);
    connectParts();
    startLooking();
}

TrayPresence::~TrayPresence() {
    delete noTrayWindow_;
}

void TrayPresence::connectParts() {
    connect(awayTimer_, &Timer::timeout, this, &TrayPresence::trayStayedAway);
    connect(&watch_, &StatusNotifierWatch::changed, this, &TrayPresence::reconsider);
    connect(&watch_, &StatusNotifierWatch::watcherGone, this, [this] {
        if (place_ == Place::StatusNotifier) leave(Place::StatusNotifier);
    });
    connect(&xembed_, &XEmbedDocking::trayChanged, this, &TrayPresence::reconsider);
    connect(&statusNotifierItems_, &StatusNotifierItems::menuRequested, this,
            [this](const QPoint& at) {
                lastClick_ = at;
                emit menuRequested(at);
            });
    connect(&xembed_, &XEmbedDocking::menuRequested, this, &TrayPresence::menuRequested);
    for (TrayItem* item : items_) {
        connect(item, &TrayItem::iconChanged, this, [this, item] { mirror(item); });
        connect(item, &TrayItem::toolTipChanged, this, [this, item] { mirror(item); });
        connect(item, &TrayItem::titleChanged, this, [this, item] { mirror(item); });
        connect(item, &TrayItem::visibilityChanged, this,
                [this, item] { itemVisibilityChanged(item); });
    }
}

void TrayPresence::startLooking() {
    if (trayCheckForTests()) {
        place_ = trayCheckForTests()() ? Place::Assumed : Place::Nowhere;
        return;
    }
    if (!sessionBusForTests().isEmpty()) {
        watch_.watch(sessionBusForTests());
        return;
    }
    if (!desktopPlatform()) {
        place_ = Place::Assumed;
        return;
    }
    xembed_.findTray();
    // Without a bus that answered at start-up, the bus watch may hand one over later.
    if (!sessionBusSwitchedOff()) watch_.watchSessionBusSoon();
    reconsider();
}

void TrayPresence::setTrayCheckForTests(std::function<bool()> check) {
    trayCheckForTests() = std::move(check);
}

void TrayPresence::setSessionBusForTests(const QString& address) {
    sessionBusForTests() = address;
}

QRect TrayPresence::trayGeometry() const {
    if (place_ == Place::XEmbed) return xembed_.iconGeometry();
    if (place_ == Place::StatusNotifier && lastClick_.x() >= 0)
        return QRect(lastClick_, QSize(1, 1));
    return {};
}

void TrayPresence::useSessionBus(const QString& address) {
    if (watch_.watching() || trayCheckForTests()) return;
    watch_.watch(address);
}

// --- Choosing a place ------------------------------------------------------------------------

void TrayPresence::reconsider() {
    // Qt decides once per process between its own D-Bus tray and XEmbed, when it is first asked.
    // Asked now, while the bus says there is no StatusNotifier tray, it settles on XEmbed: a tray
    // that offers both and comes later (GNOME's extension) must not get Qt's D-Bus icons from
    // the XEmbed side before its watcher is seen. Qt asks the watcher itself and waits 25 s for
    // one that does not answer: then Qt is not asked, and no XEmbed icon made, until it does.
    if (!qtTrayChoiceSettled && watch_.answered() && !watch_.hostThere() && !watch_.silent() &&
        !trayCheckForTests() && QGuiApplication::platformName() == QLatin1String("xcb")) {
        qtTrayChoiceSettled = true;
        QSystemTrayIcon::isSystemTrayAvailable();
    }
    const Place wanted = wantedPlace();
    if (wanted == place_) {
        // A watcher that restarted is told of the items again.
        if (place_ == Place::StatusNotifier) statusNotifierItems_.registerVisible();
        return;
    }
    leave(place_);
    enter(wanted);
}

TrayPresence::Place TrayPresence::wantedPlace() const {
    if (trayCheckForTests()) return trayCheckForTests()() ? Place::Assumed : Place::Nowhere;
    if (place_ == Place::Assumed) return place_;
    if (watch_.hostThere()) return Place::StatusNotifier;
    // Qt decides once per process between its own D-Bus tray and XEmbed, when the first icon is
    // made: only make one once the bus said there is no StatusNotifier tray.
    if (!watch_.answered()) return Place::Unknown;
    const bool qtMayAsk = qtTrayChoiceSettled || !watch_.silent();
    if (xembed_.trayThere() && qtMayAsk) return Place::XEmbed;
    return Place::Nowhere;
}

void TrayPresence::leave(Place place) {
    if (place == Place::StatusNotifier) statusNotifierItems_.stop();
    if (place == Place::XEmbed) xembed_.showIcons(false);
    place_ = Place::Unknown;
}

void TrayPresence::enter(Place place) {
    place_ = place;
    if (place == Place::Unknown) return;
    if (place == Place::Nowhere) {
        // At start-up the window comes with today's powers; a tray that goes away later gets a
        // moment to come back (a panel restarting, an extension reloaded).
        if (updated_) noTrayFound();
        return;
    }
    awayTimer_->setEnabled(false);
    everPlaced_ = true;
    leaveNoTray();
    if (place == Place::StatusNotifier) statusNotifierItems_.start();
    if (place == Place::XEmbed) xembed_.showIcons(true);
}

void TrayPresence::trayStayedAway() {
    awayTimer_->setEnabled(false);
    if (place_ == Place::Nowhere) enterNoTray();
}

void TrayPresence::itemVisibilityChanged(TrayItem* item) {
    if (place_ == Place::StatusNotifier) {
        if (item->isVisible())
            statusNotifierItems_.add(item);
        else
            statusNotifierItems_.drop(item);
    }
    if (place_ == Place::XEmbed) xembed_.dock();
    if (noTray_ && noTrayWindow_) noTrayWindow_->refresh();
}

void TrayPresence::mirror(TrayItem* item) {
    statusNotifierItems_.mirror(item);
    xembed_.mirror(item);
}

// --- The window while no tray is there -------------------------------------------------------

void TrayPresence::iconsUpdated() {
    updated_ = true;
    if (trayCheckForTests()) reconsider();
    if (place_ == Place::Nowhere && !noTray_ && !awayTimer_->enabled()) noTrayFound();
    if (noTray_ && noTrayWindow_) noTrayWindow_->refresh();
}

void TrayPresence::noTrayFound() {
    if (everPlaced_)
        awayTimer_->setEnabled(true);
    else
        enterNoTray();
}

void TrayPresence::enterNoTray() {
    if (!noTrayWindow_) noTrayWindow_ = new NoTrayWindow(programWindow_, items_, menu_);
    noTrayWindow_->refresh();
    if (noTray_) return;
    noTray_ = true;
    noTrayWindow_->show();
}

void TrayPresence::leaveNoTray() {
    if (!noTray_) return;
    noTray_ = false;
    if (noTrayWindow_) noTrayWindow_->hide();
}

void TrayPresence::showOnRequest() {
    if (noTray_ && noTrayWindow_) {
        noTrayWindow_->refresh();
        noTrayWindow_->showNormal();
        noTrayWindow_->raise();
        noTrayWindow_->activateWindow();
        return;
    }
    // The program's window shows today's power (or follows the start-up banner with it).
    emit todayWanted();
}

} // namespace ondulis
