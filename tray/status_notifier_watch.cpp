// SPDX-License-Identifier: GPL-3.0-or-later
#include "tray/status_notifier_watch.h"

#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>
#include <QDBusServiceWatcher>
#include <QDBusVariant>
#include <cstdio>

#include "tray/session_bus.h"

namespace ondulis {

namespace {

const QString kWatchConnection = QStringLiteral("ondulis-tray-watch");
constexpr int kTimedOutTries = 3;
// A watcher that let those go by is slow or stuck: it gets longer and is asked again now and
// then, until it answers.
constexpr int kSlowCallDeadlineMs = 10000;
constexpr int kAskAgainMs = 10000;

QString watcherService() {
    return QString::fromLatin1(watcher::kService);
}

} // namespace

StatusNotifierWatch::StatusNotifierWatch() {
    askAgain_.setSingleShot(true);
    askAgain_.setInterval(kAskAgainMs);
    connect(&askAgain_, &QTimer::timeout, this, [this] { askForHost(kTimedOutTries + 1); });
}

StatusNotifierWatch::~StatusNotifierWatch() {
    if (watcher_) QDBusConnection::disconnectFromBus(kWatchConnection);
}

void StatusNotifierWatch::watchSessionBusSoon() {
    answered_ = false;
    QTimer::singleShot(0, this, [this] {
        watch(QString::fromStdString(sessionBusAddress()));
        if (!watcher_) {
            answered_ = true;
            emit changed();
        }
    });
}

bool StatusNotifierWatch::watch(const QString& address) {
    if (address.isEmpty()) return false;
    QDBusConnection bus = QDBusConnection::connectToBus(address, kWatchConnection);
    if (!bus.isConnected()) {
        std::fprintf(stderr, "Ondulis: cannot reach the session bus for the tray (%s)\n",
                     qPrintable(bus.lastError().message()));
        QDBusConnection::disconnectFromBus(kWatchConnection);
        return false;
    }
    address_ = address;
    answered_ = false;
    watcher_ = new QDBusServiceWatcher(watcherService(), bus,
                                       QDBusServiceWatcher::WatchForOwnerChange, this);
    connect(watcher_, &QDBusServiceWatcher::serviceOwnerChanged, this,
            [this](const QString&, const QString&, const QString& newOwner) {
                watcherOwnerChanged(newOwner);
            });
    itemNames_ =
        new QDBusServiceWatcher(QString(), bus, QDBusServiceWatcher::WatchForOwnerChange, this);
    connect(itemNames_, &QDBusServiceWatcher::serviceOwnerChanged, this,
            [this](const QString& service, const QString& oldOwner, const QString& newOwner) {
                if (newOwner.isEmpty()) emit itemNameLost(service, oldOwner);
            });
    bus.connect(watcherService(), QString::fromLatin1(watcher::kPath), watcherService(),
                QStringLiteral("StatusNotifierHostRegistered"), this, SLOT(hostRegistered()));
    bus.connect(watcherService(), QString::fromLatin1(watcher::kPath), watcherService(),
                QStringLiteral("StatusNotifierHostUnregistered"), this, SLOT(hostUnregistered()));
    askForWatcher();
    return true;
}

void StatusNotifierWatch::watchItemName(const QString& service) {
    if (itemNames_) itemNames_->addWatchedService(service);
}

void StatusNotifierWatch::unwatchItemName(const QString& service) {
    if (itemNames_) itemNames_->removeWatchedService(service);
}

void StatusNotifierWatch::askForWatcher() {
    QDBusMessage hasOwner = QDBusMessage::createMethodCall(
        QStringLiteral("org.freedesktop.DBus"), QStringLiteral("/org/freedesktop/DBus"),
        QStringLiteral("org.freedesktop.DBus"), QStringLiteral("NameHasOwner"));
    hasOwner << watcherService();
    const quint64 asked = ++generation_;
    auto* call = new QDBusPendingCallWatcher(
        QDBusConnection(kWatchConnection).asyncCall(hasOwner, watcher::kCallDeadlineMs), this);
    connect(call, &QDBusPendingCallWatcher::finished, this,
            [this, asked](QDBusPendingCallWatcher* c) {
                c->deleteLater();
                if (asked != generation_) return;
                const QDBusPendingReply<bool> owned = *c;
                if (owned.isValid() && owned.value()) {
                    askForHost();
                    return;
                }
                answered_ = true;
                hostThere_ = false;
                emit changed();
            });
}

void StatusNotifierWatch::askForHost(int tries) {
    QDBusMessage get = QDBusMessage::createMethodCall(
        watcherService(), QString::fromLatin1(watcher::kPath),
        QStringLiteral("org.freedesktop.DBus.Properties"), QStringLiteral("Get"));
    get << watcherService() << QStringLiteral("IsStatusNotifierHostRegistered");
    askAgain_.stop();
    const quint64 asked = ++generation_;
    auto* call = new QDBusPendingCallWatcher(QDBusConnection(kWatchConnection)
                                                 .asyncCall(get, tries <= kTimedOutTries
                                                                     ? watcher::kCallDeadlineMs
                                                                     : kSlowCallDeadlineMs),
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
                hostAnswered(timedOut, reply.isValid() && reply.value().variant().toBool());
            });
}

void StatusNotifierWatch::hostAnswered(bool timedOut, bool there) {
    silent_ = timedOut;
    if (timedOut) {
        if (!silenceSaid_)
            std::fprintf(stderr,
                         "Ondulis: the tray watcher (%s) does not answer; asking it again every "
                         "%d s\n",
                         watcher::kService, kAskAgainMs / 1000);
        silenceSaid_ = true;
        askAgain_.start();
    }
    answered_ = true;
    hostThere_ = there;
    emit changed();
}

void StatusNotifierWatch::watcherOwnerChanged(const QString& newOwner) {
    // A watcher that goes forgets the items; one that restarts has to hear of them again.
    emit watcherGone();
    hostThere_ = false;
    silent_ = false;
    askAgain_.stop();
    if (newOwner.isEmpty()) {
        ++generation_;
        answered_ = true;
        emit changed();
        return;
    }
    askForHost();
}

void StatusNotifierWatch::hostRegistered() {
    if (hostThere_) return;
    askForHost();
}

void StatusNotifierWatch::hostUnregistered() {
    askForHost();
}

} // namespace ondulis
