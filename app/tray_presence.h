// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Keeps today's power in sight when no system tray is there to hold the icons: a plain window
// shows it, and the icons move to a tray as soon as one appears.
#include <QAbstractNativeEventFilter>
#include <QLabel>
#include <QObject>
#include <QWidget>
#include <functional>

class QDBusServiceWatcher;

namespace ondulis {

class MainWindow;

// How to get a tray on the desktop XDG_CURRENT_DESKTOP names (a list separated by ":").
QString noTrayAdvice(const QByteArray& currentDesktop);

// An ordinary window with today's power (each visible icon's picture and hint), a line on how
// to get a tray, and the tray menu.
class NoTrayWindow : public QWidget {
    Q_OBJECT
public:
    explicit NoTrayWindow(MainWindow& form);
    void refresh();

private:
    MainWindow& form_;
    QLabel* pictures_[4] = {};
    QLabel* hints_[4] = {};
};

class TrayPresence : public QObject, public QAbstractNativeEventFilter {
    Q_OBJECT
public:
    // Made before the tray icons, so that its view of the D-Bus tray is the one Qt takes.
    explicit TrayPresence(MainWindow& form);
    ~TrayPresence() override;
    // After the icons got new pictures and hints: are they in a tray? If not, show them in a
    // window and watch for a tray.
    void iconsUpdated();
    // A later start asked this copy to show itself.
    void showOnRequest();
    // A StatusNotifier tray (or the session bus) came after Qt chose: start again in place, once
    // the window (which may hold a setup being typed) is hidden. The reason is said on stderr.
    void restartWhenHidden(const QString& reason);
    bool noTray() const { return noTray_; }
    NoTrayWindow* window() const { return window_; }

    // Tests decide whether a tray is there (the offscreen platform never has one and is left
    // alone otherwise).
    static void setTrayCheckForTests(std::function<bool()> check);

    bool nativeEventFilter(const QByteArray& eventType, void* message, qintptr* result) override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private slots:
    void statusNotifierHostRegistered();

private:
    static bool trayAvailable();
    static bool statusNotifierHostRegisteredNow();
    void enterNoTray();
    void leaveNoTray();
    void checkTray();

    MainWindow& form_;
    bool dbusTrayAtStart_ = false;
    bool noTray_ = false;
    bool restartPending_ = false;
    QString restartReason_;
    bool filterInstalled_ = false;
    unsigned managerAtom_ = 0;
    NoTrayWindow* window_ = nullptr;
    QDBusServiceWatcher* watcher_ = nullptr;
};

} // namespace ondulis
