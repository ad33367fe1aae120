// SPDX-License-Identifier: GPL-3.0-or-later
#include "tray/xembed_docking.h"

#include <QApplication>
#include <QCursor>
#include <QGuiApplication>
#include <QSet>
#include <QSystemTrayIcon>
#include <algorithm>
#include <functional>
#ifdef ONDULIS_HAVE_XCB
#include <xcb/xcb.h>
#endif

#include "tray/literal_hint.h"

namespace ondulis {

namespace {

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

// The window Qt made for a tray icon shown since the list before was taken.
QWidget* newIconWindow(const QWidgetList& before) {
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->objectName() == QLatin1String("QSystemTrayIconSys") && !before.contains(w)) return w;
    return nullptr;
}

} // namespace

XEmbedDocking::XEmbedDocking(const TrayItems& items, QMenu* menu) : items_(items), menu_(menu) {
    orderCheck_.setInterval(250);
    connect(&orderCheck_, &QTimer::timeout, this, &XEmbedDocking::checkOrder);
    // Longer than a frame of the setup's animation: a picture that stays this long goes to Qt.
    settle_.setInterval(500);
    settle_.setSingleShot(true);
    connect(&settle_, &QTimer::timeout, this, &XEmbedDocking::settle);
}

XEmbedDocking::~XEmbedDocking() {
    if (filterInstalled_) qApp->removeNativeEventFilter(this);
}

QString XEmbedDocking::toolTipOf(const TrayItem& item) {
    return literalHint(item.toolTip());
}

void XEmbedDocking::findTray() {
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
    owner_ = reply ? reply->owner : 0;
    free(reply);
    there_ = owner_ != 0;
    if (there_) {
        // Told when the tray's window goes (the panel ends or crashes).
        const uint32_t mask = XCB_EVENT_MASK_STRUCTURE_NOTIFY;
        xcb_change_window_attributes(c, owner_, XCB_CW_EVENT_MASK, &mask);
        xcb_flush(c);
    }
#endif
}

bool XEmbedDocking::nativeEventFilter(const QByteArray& eventType, void* message, qintptr*) {
#ifdef ONDULIS_HAVE_XCB
    if (eventType != "xcb_generic_event_t") return false;
    auto* event = static_cast<xcb_generic_event_t*>(message);
    const uint8_t type = event->response_type & 0x7f;
    if (type == XCB_CLIENT_MESSAGE &&
        reinterpret_cast<xcb_client_message_event_t*>(event)->type == managerAtom_)
        QTimer::singleShot(0, this, &XEmbedDocking::lookAgain);
    if (type == XCB_DESTROY_NOTIFY && owner_ != 0 &&
        reinterpret_cast<xcb_destroy_notify_event_t*>(event)->window == owner_)
        QTimer::singleShot(0, this, &XEmbedDocking::lookAgain); // looks again: gone
#else
    Q_UNUSED(eventType);
    Q_UNUSED(message);
#endif
    return false;
}

void XEmbedDocking::lookAgain() {
    for (IconWindowDrawing& drawing : drawings_)
        drawing.forgetPlace();
    findTray();
    emit trayChanged();
}

QRect XEmbedDocking::iconGeometry() const {
    for (QSystemTrayIcon* icon : icons_)
        if (icon && icon->isVisible() && icon->geometry().isValid()) return icon->geometry();
    return {};
}

void XEmbedDocking::showIcons(bool shown) {
    if (shown) {
        dock();
        return;
    }
    orderCheck_.stop();
    for (QSystemTrayIcon* icon : icons_)
        if (icon) icon->setVisible(false);
}

void XEmbedDocking::dock() {
    // An XEmbed tray places each icon as it docks (and Qt docks them again in the order they
    // were made when the tray restarts): every shown icon is made anew, in the order that leaves
    // them left to right in the cycles' order.
    for (QSystemTrayIcon*& icon : icons_) {
        delete icon;
        icon = nullptr;
    }
    for (IconWindowDrawing& drawing : drawings_)
        drawing.setWindow(nullptr);
    TrayItems order = items_;
    std::sort(order.begin(), order.end(), [this](const TrayItem* a, const TrayItem* b) {
        return newestLeft_ ? a->number() > b->number() : a->number() < b->number();
    });
    for (TrayItem* item : order) {
        if (!item->isVisible()) continue;
        QSystemTrayIcon*& icon = icons_[std::size_t(item->number() - 1)];
        icon = new QSystemTrayIcon(this);
        icon->setContextMenu(menu_);
        connect(icon, &QSystemTrayIcon::activated, this,
                [this](QSystemTrayIcon::ActivationReason r) {
                    if (r == QSystemTrayIcon::Trigger) emit menuRequested(QCursor::pos());
                });
        mirror(item);
        const QWidgetList before = QApplication::topLevelWidgets();
        icon->setVisible(true);
        QWidget* window = newIconWindow(before);
        if (window) {
            // Its paints, and its exposes that only put Qt's held picture again.
            window->installEventFilter(this);
            if (window->windowHandle()) window->windowHandle()->installEventFilter(this);
        }
        drawings_[std::size_t(item->number() - 1)].setWindow(window);
    }
    orderLooks_ = 0;
    if (!orderChecked_) orderCheck_.start();
}

void XEmbedDocking::checkOrder() {
    // Once the tray has placed them: icons that stand right to left mean a tray that adds at
    // the other end; they dock again the other way round, once.
    QList<int> xs;      // in the cycles' order
    bool docked = true; // an icon not yet in the tray stands at the screen's corner
    for (QSystemTrayIcon* icon : icons_) {
        if (!icon) continue;
        const QRect at = icon->geometry();
        docked = docked && at.isValid() && at.topLeft() != QPoint(0, 0);
        xs << at.x();
    }
    const bool placed =
        docked && xs.size() >= 2 && QSet<int>(xs.begin(), xs.end()).size() == xs.size();
    if (!placed) {
        // Not docked yet, or a single icon: nothing to learn from.
        if (++orderLooks_ >= 40 || xs.size() < 2) orderCheck_.stop();
        return;
    }
    orderCheck_.stop();
    orderChecked_ = true;
    if (std::is_sorted(xs.begin(), xs.end(), std::greater<int>())) {
        newestLeft_ = !newestLeft_;
        dock();
    }
}

void XEmbedDocking::mirror(TrayItem* item) {
    const std::size_t n = std::size_t(item->number() - 1);
    QSystemTrayIcon* icon = icons_[n];
    if (!icon) return;
    IconWindowDrawing& drawing = drawings_[n];
    const QIcon& shown = drawing.pending() ? drawing.picture() : icon->icon();
    if (shown.cacheKey() != item->icon().cacheKey()) {
        if (drawing.draw(item->icon())) {
            settle_.start();
        } else {
            drawing.takePicture();
            icon->setIcon(item->icon());
        }
    }
    icon->setToolTip(toolTipOf(*item));
}

bool XEmbedDocking::eventFilter(QObject* watched, QEvent* event) {
    // A repaint or expose by Qt (the tray resizing or showing the icon) shows the picture from
    // before the ones drawn here: the latest is drawn again once Qt has put its own.
    if (event->type() == QEvent::Paint || event->type() == QEvent::Expose)
        for (std::size_t n = 0; n < drawings_.size(); ++n)
            if (drawings_[n].pending() && drawings_[n].drawsInto(watched))
                QMetaObject::invokeMethod(
                    this, [this, n] { drawAgain(n); }, Qt::QueuedConnection);
    return false;
}

void XEmbedDocking::drawAgain(std::size_t n) {
    IconWindowDrawing& drawing = drawings_[n];
    if (!drawing.pending() || !icons_[n]) return;
    if (!drawing.draw(drawing.picture())) icons_[n]->setIcon(drawing.takePicture());
}

void XEmbedDocking::settle() {
    for (std::size_t n = 0; n < icons_.size(); ++n) {
        if (!icons_[n] || !drawings_[n].pending()) continue;
        const QIcon picture = drawings_[n].takePicture();
        if (picture.cacheKey() != icons_[n]->icon().cacheKey()) icons_[n]->setIcon(picture);
    }
}

} // namespace ondulis
