// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/tray_presence.h"

#include <QApplication>
#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QDBusReply>
#include <QDBusServiceWatcher>
#include <QDBusVariant>
#include <QGridLayout>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>
#include <cstdio>
#ifdef ONDULIS_HAVE_XCB
#include <xcb/xcb.h>
#endif

#include "app/main_window.h"
#include "app/startup_banner.h"
#include "app/today_panel.h"
#include "app/tray_icons.h"

namespace ondulis {

namespace {

const QString kWatcherService = QStringLiteral("org.kde.StatusNotifierWatcher");
const QString kWatcherPath = QStringLiteral("/StatusNotifierWatcher");
const QString kLateTray =
    QStringLiteral("a StatusNotifier tray appeared; starting again to join it");
// Every call at start-up has a short deadline: a watcher that never answers must not hold the
// program up (Qt's own default is 25 s).
constexpr int kCallDeadlineMs = 500;

// An empty function means that no test check is set. Once set, it takes the place of the bus and X
// findings, and its answer picks between Place::Assumed and Place::Nowhere.
std::function<bool()>& trayCheckForTests() {
    static std::function<bool()> check;
    return check;
}

// Platforms without a desktop (the offscreen one of the tests) have nobody to show anything to.
bool desktopPlatform() {
    const QString p = QGuiApplication::platformName();
    return p != QLatin1String("offscreen") && p != QLatin1String("minimal");
}

} // namespace

// The variable holds a colon-separated list, and whole entries are compared: "ubuntu:GNOME"
// becomes "ubuntu" and "gnome" and gets the GNOME advice. With several known desktops in the list
// the first test here wins. The context is spelled out because a free function has no tr() of its
// own.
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

NoTrayWindow::NoTrayWindow(MainWindow& form) : QWidget(nullptr), form_(form) {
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
    auto* menu = new QPushButton(tr("Menu"), this);
    menu->setObjectName(QStringLiteral("noTrayMenu"));
    menu->setMenu(form.tray().menu());
    layout->addWidget(menu, 0, Qt::AlignRight);
    setMinimumWidth(420);
}

void NoTrayWindow::refresh() {
    QSystemTrayIcon* icons[4] = {form_.tray().icon(0), form_.tray().icon(1), form_.tray().icon(2),
                                 form_.tray().icon(3)};
    for (int i = 0; i < 4; ++i) {
        const bool shown = icons[i]->isVisible();
        pictures_[i]->setVisible(shown);
        hints_[i]->setVisible(shown);
        pictures_[i]->setPixmap(icons[i]->icon().pixmap(32));
        hints_[i]->setText(icons[i]->toolTip());
    }
    adjustSize();
}

TrayPresence::TrayPresence(MainWindow& form) : QObject(&form), form_(form) {
    // Qt asks once per process whether a D-Bus tray is there, when the first icon is made, and
    // keeps the answer; asked here just before, this is the same answer.
    if (desktopPlatform()) dbusTrayAtStart_ = statusNotifierHostRegisteredNow();
}

TrayPresence::~TrayPresence() {
    if (filterInstalled_) qApp->removeNativeEventFilter(this);
    delete window_;
}

void TrayPresence::setTrayCheckForTests(std::function<bool()> check) {
    trayCheckForTests() = std::move(check);
}

bool TrayPresence::trayAvailable() {
    if (trayCheckForTests()) return trayCheckForTests()();
    return !desktopPlatform() || QSystemTrayIcon::isSystemTrayAvailable();
}

bool TrayPresence::statusNotifierHostRegisteredNow() {
    QDBusConnection bus = QDBusConnection::sessionBus();
    if (!bus.isConnected()) return false;
    QDBusMessage hasOwner = QDBusMessage::createMethodCall(
        QStringLiteral("org.freedesktop.DBus"), QStringLiteral("/org/freedesktop/DBus"),
        QStringLiteral("org.freedesktop.DBus"), QStringLiteral("NameHasOwner"));
    hasOwner << kWatcherService;
    const QDBusReply<bool> owned = bus.call(hasOwner, QDBus::Block, kCallDeadlineMs);
    if (!owned.isValid() || !owned.value()) return false;
    QDBusMessage get = QDBusMessage::createMethodCall(
        kWatcherService, kWatcherPath, QStringLiteral("org.freedesktop.DBus.Properties"),
        QStringLiteral("Get"));
    get << kWatcherService << QStringLiteral("IsStatusNotifierHostRegistered");
    const QDBusReply<QDBusVariant> reply = bus.call(get, QDBus::Block, kCallDeadlineMs);
    return reply.isValid() && reply.value().variant().toBool();
}

void TrayPresence::iconsUpdated() {
    if (trayAvailable()) {
        leaveNoTray();
        return;
    }
    // A D-Bus tray that came after Qt made up its mind: only a new start puts the icons there.
    if (!trayCheckForTests() && !dbusTrayAtStart_ && statusNotifierHostRegisteredNow()) {
        restartWhenHidden(kLateTray);
        return;
    }
    enterNoTray();
    window_->refresh();
}

void TrayPresence::enterNoTray() {
    if (noTray_) return;
    noTray_ = true;
    if (!window_) window_ = new NoTrayWindow(form_);
    window_->refresh();
    window_->show();
    if (trayCheckForTests()) return;
#ifdef ONDULIS_HAVE_XCB
    // An XEmbed tray announces itself with a MANAGER message to the root window; Qt embeds the
    // icons by itself, this only puts the window away.
    if (auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>()) {
        xcb_connection_t* c = x11->connection();
        const char name[] = "MANAGER";
        xcb_intern_atom_reply_t* reply =
            xcb_intern_atom_reply(c, xcb_intern_atom(c, 0, sizeof name - 1, name), nullptr);
        if (reply) {
            managerAtom_ = reply->atom;
            free(reply);
            qApp->installNativeEventFilter(this);
            filterInstalled_ = true;
        }
    }
#endif
    if (!dbusTrayAtStart_) {
        QDBusConnection bus = QDBusConnection::sessionBus();
        if (bus.isConnected()) {
            watcher_ = new QDBusServiceWatcher(kWatcherService, bus,
                                               QDBusServiceWatcher::WatchForRegistration, this);
            connect(watcher_, &QDBusServiceWatcher::serviceRegistered, this,
                    &TrayPresence::statusNotifierHostRegistered);
            bus.connect(kWatcherService, kWatcherPath, kWatcherService,
                        QStringLiteral("StatusNotifierHostRegistered"), this,
                        SLOT(statusNotifierHostRegistered()));
            // It may have come while the watch was being set up.
            statusNotifierHostRegistered();
        }
    }
}

void TrayPresence::leaveNoTray() {
    if (!noTray_) return;
    noTray_ = false;
    if (window_) window_->hide();
    if (filterInstalled_) qApp->removeNativeEventFilter(this);
    filterInstalled_ = false;
    if (watcher_) {
        QDBusConnection bus = QDBusConnection::sessionBus();
        bus.disconnect(kWatcherService, kWatcherPath, kWatcherService,
                       QStringLiteral("StatusNotifierHostRegistered"), this,
                       SLOT(statusNotifierHostRegistered()));
        delete watcher_;
        watcher_ = nullptr;
    }
}

bool TrayPresence::nativeEventFilter(const QByteArray& eventType, void* message, qintptr*) {
#ifdef ONDULIS_HAVE_XCB
    if (eventType != "xcb_generic_event_t") return false;
    auto* event = static_cast<xcb_generic_event_t*>(message);
    if ((event->response_type & 0x7f) == XCB_CLIENT_MESSAGE &&
        reinterpret_cast<xcb_client_message_event_t*>(event)->type == managerAtom_)
        QTimer::singleShot(0, this, &TrayPresence::checkTray);
#else
    Q_UNUSED(eventType);
    Q_UNUSED(message);
#endif
    return false;
}

void TrayPresence::checkTray() {
    if (noTray_ && trayAvailable()) leaveNoTray();
}

void TrayPresence::statusNotifierHostRegistered() {
    if (!noTray_ || trayAvailable() || !statusNotifierHostRegisteredNow()) return;
    restartWhenHidden(kLateTray);
}

void TrayPresence::restartWhenHidden(const QString& reason) {
    if (!form_.restartProgram) return;
    restartReason_ = reason;
    // What is open in the window (a setup being typed) is not on disk yet: wait until it
    // closes. Nothing else is lost, the settings live in their file.
    if (form_.isVisible()) {
        if (!restartPending_) form_.installEventFilter(this);
        restartPending_ = true;
        return;
    }
    std::fprintf(stderr, "Ondulis: %s\n", qPrintable(restartReason_));
    form_.restartProgram();
}

bool TrayPresence::eventFilter(QObject* watched, QEvent* event) {
    if (watched == &form_ && event->type() == QEvent::Hide && restartPending_) {
        restartPending_ = false;
        form_.removeEventFilter(this);
        QTimer::singleShot(0, this, [this] { restartWhenHidden(restartReason_); });
    }
    return QObject::eventFilter(watched, event);
}

// Brings something to the front when the user asks for the program: the no-tray window if it is in
// use, otherwise today's power. showNormal() also brings back a minimized window.
void TrayPresence::showOnRequest() {
    if (noTray_ && window_) {
        window_->refresh();
        window_->showNormal();
        window_->raise();
        window_->activateWindow();
        return;
    }
    // During start-up the banner is on screen; while the setup or a computation holds the
    // window, today's power waits and the window comes forward.
    if (form_.banner().loading()) return;
    form_.today().showPanel();
    // The main window is raised just when it is already visible; a hidden one stays hidden.
    if (form_.isVisible()) {
        form_.raise();
        form_.activateWindow();
    }
}

} // namespace ondulis
