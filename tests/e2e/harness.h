#pragma once
// Drives the real program on the X display named by DISPLAY (Xvfb with the trayer tray host,
// started by with_display.sh).
#include <QImage>
#include <QProcess>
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
    // clock runs on from there.
    void start(const QString& fakeTime);
    void stop();
    QString folder() const { return dir_.path(); }
    QString settings() const;
    QString picture(const QString& name) const; // path of icobio/<name>.ico
    // Everything the program wrote on stderr so far.
    QString stderrText();
    // stderr lines that are neither known harmless nor expected by the test.
    QStringList unexpectedWarnings(const QStringList& expected = {});
    QProcess& process() { return proc_; }

private:
    QTemporaryDir dir_;
    QProcess proc_;
    QString err_;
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
void click(int x, int y, int button = 1);
void typeText(const QString& text);
void key(const QString& keys);
// Which of the given ICO files a tray icon window shows now: renders each the way the tray icon
// paints itself and returns the closest, with its mean channel difference.
QString closestPicture(const XWindow& icon, const QStringList& icoFiles,
                       double* difference = nullptr);

} // namespace ondulis::e2e
