// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Drives the real program on the X display named by DISPLAY (Xvfb with the trayer tray host,
// started by with_display.sh).
#include <QImage>
#include <QProcess>
#include <QProcessEnvironment>
#include <QRect>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

namespace ondulis::e2e {

class Program {
public:
    // Copies the program and its pictures into a temporary folder; a non-null settings line is
    // written there as ondulis.ini.
    explicit Program(const QString& settingsLine = QString());
    ~Program();
    // Starts it under libfaketime from the given start point, e.g. "@2013-03-05 14:00:00"; the
    // clock runs on from there. Variables in extra are added to (or replace) its environment;
    // those named in unset are taken out of it.
    void start(const QString& fakeTime, const QProcessEnvironment& extra = {},
               const QStringList& unset = {}, const QStringList& arguments = {});
    // A later start of the same copy in the environment of the last start(), with those
    // arguments; returns its exit status once it ended (-1 when it did not within a minute),
    // with what it wrote in *output (stdout and stderr).
    int startAgain(const QStringList& arguments, QString* output = nullptr);
    // A command the program is started through (a sandbox), its arguments before the program's.
    void setLauncher(const QStringList& launcher) { launcher_ = launcher; }
    // Ends it if it still runs; returns once it is reaped and its X display holds no window of
    // it any more, so that the next program started sees none of this one's windows.
    void stop();
    QString folder() const { return dir_.path(); }
    QString settings() const;
    QString picture(const QString& name) const; // path of icobio/<name>.ico
    // Everything the program wrote on stderr so far.
    QString stderrText();
    // stderr lines that are neither known harmless nor expected by the test.
    QStringList unexpectedWarnings(const QStringList& expected = {});
    QProcess& process() { return proc_; }
    qint64 pid() const { return pid_; } // of the last start, also once it ended

private:
    QTemporaryDir dir_;
    QProcess proc_;
    QString err_;
    QProcessEnvironment env_; // of the last start
    qint64 pid_ = 0;          // kept after it ends: its windows are looked for by it
    QString display_;         // the X display it was started on, empty when none
    QStringList launcher_;
};

struct XWindow {
    QString id;
    QRect geometry; // absolute
};

QString run(const QString& program, const QStringList& args, int* exitCode = nullptr);
QImage screenshot();
// The program's mapped top-level windows (not the tray icons).
QList<XWindow> programWindows();
// The tray host's embedded icon windows of the program, left to right.
QList<XWindow> trayIcons();
QString xprop(const QString& windowId, const QString& property);
// The window's opacity 0..255 read from _NET_WM_WINDOW_OPACITY (255 when the property is absent).
int windowOpacity(const QString& windowId);
// The program's mapped top-level window of that size; false while there is none.
bool mappedWindow(const QSize& size, XWindow* found = nullptr);
// The same, fully faded in (opacity 255).
bool shownWindow(const QSize& size, XWindow* found = nullptr);
// Where a window of that size stands when centred on the screen (truncating division).
QPoint centredOrigin(const QSize& size);
// "#rrggbb", for messages that name a pixel's colour.
QString colourName(QRgb colour);
// What a window shows now, cut from a screenshot.
QImage grab(const XWindow& window);
// What the window shows once the program has drawn it: the picture no longer changes and the
// program is idle (a computation or an animation still running uses processor time). A null
// image when it did not settle within the time.
QImage settledGrab(const Program& program, const XWindow& window, int milliseconds = 30000);
// The process's processor time so far (user and system) in clock ticks; -1 when it is gone.
qint64 cpuTicks(qint64 pid);
// The windows on that X display that carry the process id (_NET_WM_PID), mapped or not.
int windowsOfProcess(const QString& display, qint64 pid);
// Opens the tray menu with a right click on the first tray icon; false when it did not open.
bool openTrayMenu(XWindow* menu);
// Clicks there and waits for the program to map a window it did not have (a menu); false when
// none came.
bool clickForNewWindow(const QPoint& at, int button, XWindow* opened);
// Opens the tray menu with a right click on the first tray icon and clicks the item; false
// when the menu did not open or did not close again.
bool chooseTrayMenuItem(const QString& caption);
// The window that has the keyboard focus ("0x..."), empty when none or the pointer root.
QString focusedWindow();
// Clicks a text field, waits until the program's window has the keyboard focus, selects the
// field's text and types over it; false when the focus never came.
bool typeInto(const QPoint& field, const QString& text);
void click(int x, int y, int button = 1);
void typeText(const QString& text);
void key(const QString& keys);
// Which of the given ICO files a tray icon window shows now: renders each the way the tray icon
// paints itself and returns the closest, with its mean channel difference.
QString closestPicture(const XWindow& icon, const QStringList& icoFiles,
                       double* difference = nullptr);

// A tray host started and stopped by the test itself, on a display started without one
// (with_display.sh --tray-host=none).
class TrayHost {
public:
    enum Kind { XEmbed, StatusNotifier, Xfce };
    ~TrayHost();
    // trayer, lxqt-panel with only its status notifier area, or Xfce's panel with its default
    // layout (its tray takes both kinds); the D-Bus ones on the session bus with a throw-away
    // home for their configuration. False when it did not come up.
    bool start(Kind kind);
    void stop();

private:
    bool startXfce(const QProcessEnvironment& env);
    QProcess proc_;
    QProcess settingsDaemon_; // xfconfd, which Xfce's panel reads its layout from
    bool ownGroups_ = false;  // started as process groups of their own
    QTemporaryDir home_;
};

// A whole desktop shell on the test's session bus, with its helpers, started and stopped by the
// test: GNOME Shell (X11 compositor on the test's display, its AppIndicator extension as the
// tray), KDE Plasma on X11 (kwin_x11, kded5's watcher and plasmashell's panel on the test's
// display) or KDE Plasma on Wayland (kwin_wayland's virtual screen with an Xwayland display of
// its own). Each start gets a throw-away home; stop() ends the shells' process groups and
// everything they had the bus start for them.
class Desktop {
public:
    enum Kind { Gnome, Plasma, PlasmaWayland };
    explicit Desktop(Kind kind);
    ~Desktop();
    // Brings the shell up until its tray serves (GNOME: with the extension switched on or
    // off); false with the reason in log() when it did not come up.
    bool start(bool trayOn = true);
    void stop();
    // Takes the tray away or brings it back: GNOME switches the AppIndicator extension through
    // the shell's Extensions API; Plasma ends plasmashell (the watcher, kded5's, stays) or
    // starts it again.
    bool setTray(bool on);
    // What a program started on this desktop adds to its environment (on Wayland: an X11
    // program on the desktop's Xwayland).
    QProcessEnvironment programEnvironment() const;
    // The X display the desktop's programs use (":1"); on X11 the test's own.
    QString xDisplay() const;
    // Where the shell draws its panel with the tray (GNOME's top bar, Plasma's bottom panel).
    QRect panelArea() const;
    QString log() const;

private:
    bool startProcess(QProcess& proc, const QString& program, const QStringList& args,
                      const QString& logName, const QProcessEnvironment* env = nullptr);
    void stopProcess(QProcess& proc);
    void sweep();
    bool startGnome(bool trayOn);
    bool startPlasma();
    bool startPlasmaWayland();
    bool startKdedAndPlasmashell();
    bool startPlasmashell();
    QProcessEnvironment environment() const;

    Kind kind_;
    QTemporaryDir home_;
    QString token_; // marks every process of this run, also those the bus starts
    QProcess systemBus_;
    QList<QProcess*> procs_;
    QProcess* plasmashell_ = nullptr;
    QString log_;
    QString xDisplay_;
    QString waylandSocket_;
};

// The desktop's StatusNotifierItems of the process, in the watcher's order: bus name and Id.
struct StatusNotifierEntry {
    QString service;
    QString id;
    QString title;
};
QList<StatusNotifierEntry> statusNotifierEntriesOf(qint64 pid);
// The program's icons docked in any XEmbed tray: small mapped windows inside another window.
QList<XWindow> xembedIcons();
// Where a cycle's tray colour shows in a part of the screen: the middle of its pixels.
struct ColourSpot {
    QString cycle; // "emotional", "intellectual", "physical", "intuitive"
    QPoint centre;
};
// The cycles whose tray colour shows in that part of the screen, left to right.
QList<ColourSpot> cycleColours(const QImage& shot, const QRect& area);
QStringList cycleNames(const QList<ColourSpot>& spots);

// How many StatusNotifierItems the process has registered with the watcher on the session bus.
int statusNotifierItemsOf(qint64 pid);
// The program's mapped window of that X window role ("no-tray": the window shown while no tray
// is there); false while there is none.
bool roleWindow(const QString& role, XWindow* found = nullptr);
// Asks the window to close, as a window manager's close button does (WM_DELETE_WINDOW).
void closeWindow(const QString& windowId);

// The stems of the tray pictures in cycle order.
inline const char* const kPictureStems[4] = {"emo", "int", "phy", "intui"};
// The pictures the program's tray icons show now, left to right ("emo6", "intall"; "?" where
// none of the 48 pictures in that icobio folder is close).
QStringList trayPicturesAmong(const QString& icobioFolder);
// The same among the program's own pictures.
QStringList trayPictures(const Program& program);
// What trayPictures should read for that birthday on that day: the four level pictures left to
// right in the cycles' order, or in one-icon mode the strongest cycle's (the earlier cycle on a
// tie).
QStringList expectedTrayPictures(double birthday, double day, bool oneIcon);

} // namespace ondulis::e2e
