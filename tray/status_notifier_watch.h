// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Watches the session bus for a StatusNotifier tray: whether the watcher is there, whether a
// tray host has registered with it, and the bus names of the program's own items. Every
// question has a deadline and none blocks; a watcher that lets its questions time out is asked
// again from time to time.
#include <QObject>
#include <QString>
#include <QTimer>

class QDBusServiceWatcher;

namespace ondulis {

namespace watcher {
// The watcher's bus name (also its interface) and object path.
inline constexpr char kService[] = "org.kde.StatusNotifierWatcher";
inline constexpr char kPath[] = "/StatusNotifierWatcher";
// Every call has a deadline and none blocks; a panel that is busy starting gets a few seconds
// (Qt's own default is 25 s), and a question it let time out is asked again.
inline constexpr int kCallDeadlineMs = 3000;
} // namespace watcher

class StatusNotifierWatch : public QObject {
    Q_OBJECT
public:
    StatusNotifierWatch();
    ~StatusNotifierWatch() override;

    // Connects to the bus at that address and asks for the watcher; false when it cannot.
    bool watch(const QString& address);
    // Watches the session's bus once the event loop runs (a window on screen first: the bus
    // holds none up); until then the question counts as open.
    void watchSessionBusSoon();
    bool watching() const { return watcher_ != nullptr; }
    const QString& address() const { return address_; }

    // The question whether a tray is there has been answered (also when there is no bus).
    bool answered() const { return answered_; }
    // A tray host is registered with the watcher.
    bool hostThere() const { return hostThere_; }
    // The watcher owns its name but let every question time out.
    bool silent() const { return silent_; }
    // Counts the questions: a reply that comes after a newer question carries an older number.
    quint64 generation() const { return generation_; }

    // The items' own bus names: one that goes without being dropped lost its connection.
    void watchItemName(const QString& service);
    void unwatchItemName(const QString& service);

signals:
    // What answered(), hostThere() or silent() say may have changed.
    void changed();
    // The watcher went or another took its name: it no longer knows the items.
    void watcherGone();
    void itemNameLost(const QString& service, const QString& oldOwner);

private slots:
    // Signals of the watcher, connected by name.
    void hostRegistered();
    void hostUnregistered();

private:
    void askForWatcher();
    void askForHost(int tries = 1);
    void hostAnswered(bool timedOut, bool there);
    void watcherOwnerChanged(const QString& newOwner);

    QString address_;
    bool answered_ = true;
    bool hostThere_ = false;
    bool silent_ = false;
    bool silenceSaid_ = false;
    QTimer askAgain_;
    quint64 generation_ = 0;
    QDBusServiceWatcher* watcher_ = nullptr;
    QDBusServiceWatcher* itemNames_ = nullptr;
};

} // namespace ondulis
