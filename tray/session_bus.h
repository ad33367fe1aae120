// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Whether the session bus answers, found out before the application object exists. Qt waits
// without limit for a bus that accepts and never answers (its accessibility bridge connects at
// the first label), 25 s for a tray watcher that never answers (when it decides between a D-Bus
// and an XEmbed tray) and twice 25 s for an accessibility bus that never answers. Without a bus
// that answers, a run goes without D-Bus; without an accessibility bus that answers, without
// the accessibility bridge.
#include <QObject>
#include <QTimer>
#include <functional>
#include <memory>
#include <string>

class QThread;

namespace ondulis {

enum class BusReply {
    Answers,
    Silent,      // connected, but no answer before the deadline
    Unreachable, // nothing there (refused, missing): libdbus gives up at once as well
    NotTried,    // an address kind not tried here (tcp, launchd, ...): left to libdbus
};

struct SessionBusCheck {
    BusReply bus = BusReply::NotTried;
    // The StatusNotifierWatcher asked to introspect itself; an error reply (no watcher) answers
    // too. NotTried unless the bus answered.
    BusReply watcher = BusReply::NotTried;
    // org.a11y.Bus asked for its address (not started when it is not running: then the bus's
    // error reply answers). NotTried unless the bus answered.
    BusReply accessibility = BusReply::NotTried;
    std::string address; // the one tried
    std::string detail;  // what went wrong, for the message
};

// Connects to the first address of the list that can be reached (as libdbus does),
// authenticates, says Hello, asks the accessibility bus for its address and the tray watcher to
// introspect itself, each after the reply to the one before (matched by serial); the bus gets
// timeoutMs, the accessibility bus and the watcher timeoutMs more.
SessionBusCheck checkSessionBus(const std::string& addresses, int timeoutMs = 1000);

// The address libdbus would use without DBUS_SESSION_BUS_ADDRESS: $XDG_RUNTIME_DIR/bus when it
// is a socket of this user's; empty when there is none (libdbus would then start a bus of its
// own through dbus-launch, which this program never wants).
std::string defaultSessionBusAddress();

// Before the application object: decides whether this run uses the session bus. Without a bus,
// or with a bus that does not answer, D-Bus is switched off for the run (the tray is then
// XEmbed's and there is no accessibility bridge) and the reason is said once on stderr; a slow
// tray watcher is left to the tray. An accessibility bus that does not answer switches the
// accessibility bridge off for the run, also said on stderr. Returns the check that decided;
// bus == Silent means "look again later".
SessionBusCheck chooseSessionBus();
// True when chooseSessionBus() switched D-Bus off.
bool sessionBusSwitchedOff();
// The address the session gave (or the default one), also while this run goes without D-Bus.
std::string sessionBusAddress();

// Looks again, every interval and off the user-interface thread, at a bus that did not answer;
// calls the handler once when it does.
class SessionBusWatch : public QObject {
    Q_OBJECT
public:
    SessionBusWatch(std::string addresses, int intervalMs, std::function<void()> onAnswer,
                    QObject* parent = nullptr);
    ~SessionBusWatch() override;

private:
    void lookAgain();
    void looked(bool answers);

    std::string addresses_;
    std::function<void()> onAnswer_;
    QTimer timer_;
    QThread* worker_ = nullptr;
};

} // namespace ondulis
