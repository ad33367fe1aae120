// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// One running copy per settings file. The lock and the local socket live in a folder only the
// user can write and are named after the settings file's canonical path, so the same file
// reached through a symlinked folder is one copy.
#include <QLockFile>
#include <QSocketNotifier>
#include <QString>
#include <QTimer>
#include <functional>
#include <memory>

#include "toolkit/panel_id.h"

namespace ondulis {

// $XDG_RUNTIME_DIR when it is a folder of the user's that nobody else can write, else
// privateCacheFolder(). Empty, with the reason in *error, when neither can be had.
QString privateRuntimeFolder(QString* error = nullptr);

// <cache>/ondulis made (or tightened to) 0700; empty, with the reason in *error, when it cannot.
QString privateCacheFolder(QString* error = nullptr);

// The settings file's canonical path; for a file not written yet, its folder's canonical path
// plus its name.
QString canonicalSettingsPath(const QString& settingsFile);

// "<folder>/ondulis-<hash of the canonical path>"; the lock and the socket add their suffixes.
QString instanceBaseName(const QString& folder, const QString& settingsFile);

// Where the copy on this settings file listens: beside its lock, or in the private cache folder
// when that path is too long for a socket address. Empty, with the reason in *error, when no
// path fits.
QString instanceSocketPath(const QString& settingsFile, QString* error = nullptr);

class RunningCopy {
public:
    // Takes the lock of the settings file, breaking a stale one (empty, unreadable, or naming no
    // live process), and listens for later starts. Null when another live copy holds it.
    static std::unique_ptr<RunningCopy> claim(const QString& settingsFile);
    ~RunningCopy();
    // Called when a later start on the same file asks this copy to show a panel (today's power
    // when it named none).
    void onShowRequested(std::function<void(PanelId)> handler);
    // Gives the lock and the socket up.
    void release();
    bool holdsLock() const;

private:
    RunningCopy() = default;
    bool lockAndListen();
    void listen();
    void acceptRequests();
    // Stops accepting for a while: no descriptor to spare.
    void pause();
    void requestRead(PanelId show); // None: no valid request
    QString base_;
    QString settingsFile_;
    QByteArray socketPath_;
    std::unique_ptr<QLockFile> lock_;
    int listener_ = -1; // a Unix socket (QtNetwork would cost more memory than all of this)
    std::unique_ptr<QSocketNotifier> notifier_;
    std::unique_ptr<QTimer> resume_; // ends a pause of the listener
    // Parent of the requests being read; gone with the listener.
    std::unique_ptr<QObject> requests_;
    int pending_ = 0;         // requests being read
    int reserve_ = -1;        // given up to hang up on a client when no descriptor is left
    int descriptorLimit_ = 0; // the soft limit, 0 when there is none
    std::function<void(PanelId)> showHandler_;
};

// How long the running copy reads one request before it hangs up.
inline constexpr int kRequestDeadlineMs = 1000;
// Requests read at once; connections beyond them are hung up on when accepted.
inline constexpr int kMaxPendingRequests = 16;
// How long the listener rests when the descriptors run out.
inline constexpr int kListenerPauseMs = 1000;
// Descriptors below the limit that accepting never takes.
inline constexpr int kDescriptorsKept = 16;

// Asks the copy running on this settings file to show a panel (today's power by default); true
// once it answered. Connecting, sending and the answer share the one deadline.
bool askRunningCopyToShow(const QString& settingsFile, PanelId panel, int timeoutMs = 5000);
bool askRunningCopyToShow(const QString& settingsFile, int timeoutMs = 5000);

} // namespace ondulis
