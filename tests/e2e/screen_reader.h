// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Orca, the desktop's screen reader, on the test's display and session bus: a window manager
// (kwin_x11), the accessibility bus and Orca itself, started and stopped by the test. What Orca
// speaks is read from its debug log, which records every utterance whether or not a voice
// sounds it; its speech goes to a silent stand-in server (silent_speech.py), so the messages
// Orca keeps back while speech is off are recorded too.
#include <QProcess>
#include <QProcessEnvironment>
#include <QSocketNotifier>
#include <QStringList>
#include <QTemporaryDir>
#include <memory>

namespace ondulis::e2e {

class ScreenReader {
public:
    ScreenReader();
    ~ScreenReader();
    // Brings the window manager, the accessibility bus and Orca up; false with the reason in
    // log() when one of them did not come up or is not installed.
    bool start();
    void stop();
    // What a program to be read needs in its environment.
    static QProcessEnvironment programEnvironment();
    // Every utterance since start() (or the last forget()), in order.
    QStringList spoken();
    // Forgets what was spoken so far: the next waits look only at what comes after.
    void forget();
    // Waits until an utterance since the last forget() contains the text (case-sensitive);
    // false when none did before the deadline.
    bool waitToHear(const QString& text, int milliseconds = 20000);
    // The utterances since the last forget(), one per line, for failure messages.
    QString heard();
    // What went wrong at start, and the tail of Orca's own log.
    QString log() const;

private:
    bool startWindowManager();
    bool startAccessibilityBus();
    bool startOrca();
    void readLog();
    void stopOrca();
    void stopRegistry();

    QTemporaryDir home_;
    QProcess windowManager_;
    QProcess busLauncher_;
    QProcess orca_; // unshare, whose child is Orca in a process namespace of its own
    int ptyMaster_ = -1;
    int ptySlave_ = -1;
    std::unique_ptr<QSocketNotifier> logNotifier_;
    QByteArray partialLine_;
    QStringList spoken_;
    qsizetype forgotten_ = 0;
    QStringList orcaLines_; // the last lines of Orca's log, for log()
    QString log_;
};

} // namespace ondulis::e2e
