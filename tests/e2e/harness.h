#pragma once
// Drives the real program on the X display given by DISPLAY (Xvfb with a tray host).
#include <QImage>
#include <QProcess>
#include <QRect>
#include <QString>
#include <QTemporaryDir>

namespace ondulis::e2e {

struct WindowInfo {
    QString id;
    QRect geometry;
};

class Program {
public:
    // Copies the program and its pictures into a temporary folder, with the given settings line.
    explicit Program(const QString& settingsLine = QString());
    ~Program();
    // Starts it with libfaketime at the given start point, e.g. "@2013-03-05 14:00:00".
    void start(const QString& fakeTime);
    QString folder() const { return dir_.path(); }
    QString settings() const;
    QString stderrText();
    QProcess& process() { return proc_; }

private:
    QTemporaryDir dir_;
    QProcess proc_;
    QString err_;
};

QString run(const QString& program, const QStringList& args, int* exitCode = nullptr);
QImage screenshot();
QRect screenRect();
// Visible top-level windows whose name is exactly the given one.
QList<WindowInfo> windowsNamed(const QString& name);
// The tray host's embedded icon windows, left to right.
QList<QRect> trayIcons();
QString xprop(const QString& windowId, const QString& property);
void click(int x, int y, int button = 1);
void typeText(const QString& text);
void key(const QString& keys);

} // namespace ondulis::e2e
