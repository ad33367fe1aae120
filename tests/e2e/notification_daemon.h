// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A real notification server from the distribution, dunst, on the test's display and session
// bus (with_display.sh): what the program's notifications look like to a desktop.
#include <QList>
#include <QMap>
#include <QProcess>
#include <QString>
#include <QTemporaryDir>
#include <QVariantMap>

namespace ondulis::e2e {

class Dunst {
public:
    ~Dunst();
    // Starts it with its built-in configuration (none of the user's) and waits until it owns
    // org.freedesktop.Notifications; false with the reason in log() when it did not.
    bool start();
    void stop();
    // Each notification as dunst printed it on arrival (its -print option), in order: field ->
    // value ("appname", "summary", "body", "icon", "desktop_entry", "urgency", "timeout" ...;
    // "actions" holds "key=label" entries joined by "\n").
    QList<QMap<QString, QString>> received() const;
    // How many it shows now (dunstctl count displayed).
    int displayed() const;
    // The notifications that went away, newest first, as dunstctl history lists them: field ->
    // value ("summary", "body", "appname", "default_action_name", "id" ...).
    QList<QVariantMap> history() const;
    // What a click on the first notification shown does (dunstctl action 0): its default action.
    bool clickFirst() const;
    // Closes every notification shown (dunstctl close-all); they go to the history.
    bool closeAll() const;
    QString log() const;

private:
    QProcess proc_;
    QTemporaryDir home_;
    QString log_;
};

} // namespace ondulis::e2e
