// SPDX-License-Identifier: GPL-3.0-or-later
#include "harness.h"

#include "model/cycles.h"

#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QDBusMetaType>
#include <QDBusReply>
#include <QDBusVariant>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QIcon>
#include <QPainter>
#include <QRegularExpression>
#include <QScreen>
#include <QTest>
#include <QThread>
#include <QUuid>
#include <algorithm>
#include <cmath>
#include <csignal>
#include <iterator>
#include <sys/types.h>
#include <unistd.h>
#include <xcb/xcb.h>

namespace ondulis::e2e {

namespace {

// Drives the built program from outside, as a user would, and reports what the screen and the
// buses show. Program keeps a copy of the executable with its pictures and runs it under a faked
// clock, while TrayHost and Desktop bring up a panel or a whole desktop shell for its tray icons
// and take it down again when destroyed. The free functions find windows through xwininfo and
// xprop, click and type through xdotool, compare screen grabs with picture files, and ask D-Bus
// about tray items. Most of this happens in other processes, so the code polls for a visible sign
// of progress instead of assuming it. A tray has to be up before the icon functions can find
// anything.
void copyFile(const QString& from, const QString& to) {
    QFile::remove(to);
    if (!QFile::copy(from, to)) qFatal("cannot copy %s to %s", qPrintable(from), qPrintable(to));
    QFile(to).setPermissions(QFile(from).permissions());
}

// Tries the fixed install places in order and takes the first that exists. Program::start()
// preloads the result, so a missing library ends the run here and the program is not tested under
// the real date.
QString libfaketime() {
    for (const char* p : {"/usr/lib/x86_64-linux-gnu/faketime/libfaketime.so.1",
                          "/usr/lib/aarch64-linux-gnu/faketime/libfaketime.so.1",
                          "/usr/lib/faketime/libfaketime.so.1"})
        if (QFile::exists(QString::fromLatin1(p))) return QString::fromLatin1(p);
    // qFatal ends the process, so the return after it is there for the signature alone.
    qFatal("libfaketime is not installed");
    return {};
}

// "22x22+0+0  +1191+1" -> absolute rectangle
QRect parseGeometry(const QString& line) {
    // The first offset pair is relative to the parent window and is matched without being
    // captured; the second pair is absolute and becomes groups 3 and 4.
    static const QRegularExpression re(
        QStringLiteral(R"((\d+)x(\d+)[+-]-?\d+[+-]-?\d+\s+([+-]-?\d+)([+-]-?\d+))"));
    const auto m = re.match(line);
    // A line without a geometry gives a null rectangle, not an error.
    if (!m.hasMatch()) return {};
    // For "22x22+0+0  +1191+1" this is x 1191, y 1, width 22, height 22.
    return QRect(m.captured(3).toInt(), m.captured(4).toInt(), m.captured(1).toInt(),
                 m.captured(2).toInt());
}

// The tray menu's items from top to bottom.
const char* const kTrayMenu[] = {"Today's power", "Graphic", "Statistic", "Setup birthdays",
                                 "Config",        "About",   "Quit"};

// Polls until the condition holds or the time is up; events keep running meanwhile.
template <typename Condition> bool waitFor(Condition condition, int milliseconds = 30000) {
    QDeadlineTimer deadline(milliseconds);
    while (!condition()) {
        if (deadline.hasExpired()) return false;
        QTest::qWait(50);
    }
    return true;
}

// xwininfo's list of the root's children or of the whole tree. A window destroyed while it
// walks them stops it with an error and half a list: it is read again then.
QString windowList(const QString& depth) {
    QString text;
    int status = 0;
    waitFor([&] {
        text = run(QStringLiteral("xwininfo"), {QStringLiteral("-root"), depth}, &status);
        return status == 0;
    });
    return text;
}

// Taken before and after an action, two such lists show which windows came or went.
QStringList windowIds(const QList<XWindow>& windows) {
    QStringList ids;
    for (const XWindow& w : windows)
        ids << w.id;
    return ids;
}

// xwininfo -tree shows nesting by leading spaces, so this number tells how deep a window sits in
// the tree.
int indentOf(const QString& line) {
    int i = 0;
    while (i < line.size() && line[i] == ' ')
        ++i;
    return i;
}

} // namespace

// Builds the folder the program will run in: the executable, the icobio pictures beside it and, if
// asked for, a settings file. start() runs the copy, so the build folder stays as it was.
Program::Program(const QString& settingsLine) {
    const QString program = qEnvironmentVariable("ONDULIS_PROGRAM");
    if (program.isEmpty()) qFatal("ONDULIS_PROGRAM is not set");
    const QString from = QFileInfo(program).absolutePath();
    copyFile(program, dir_.path() + QStringLiteral("/ondulis"));
    QDir().mkpath(dir_.path() + QStringLiteral("/icobio"));
    for (const QString& f : QDir(from + QStringLiteral("/icobio")).entryList(QDir::Files))
        copyFile(from + QStringLiteral("/icobio/") + f,
                 dir_.path() + QStringLiteral("/icobio/") + f);
    // A null string means no settings file at all, while an empty string that is not null still
    // creates an empty one.
    if (!settingsLine.isNull()) {
        QFile f(dir_.path() + QStringLiteral("/ondulis.ini"));
        f.open(QIODevice::WriteOnly);
        f.write(settingsLine.toUtf8());
    }
}

Program::~Program() {
    stop();
}

void Program::start(const QString& fakeTime, const QProcessEnvironment& extra,
                    const QStringList& unset, const QStringList& arguments) {
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("LD_PRELOAD"), libfaketime());
    env.insert(QStringLiteral("FAKETIME"), fakeTime);
    env.insert(QStringLiteral("FAKETIME_DONT_FAKE_MONOTONIC"), QStringLiteral("1"));
    env.insert(QStringLiteral("XDG_CONFIG_HOME"), dir_.path() + QStringLiteral("/config"));
    env.remove(QStringLiteral("QT_QPA_PLATFORM"));
    env.insert(extra);
    for (const QString& name : unset)
        env.remove(name);
    env_ = env;
    proc_.setProcessEnvironment(env);
    proc_.setWorkingDirectory(dir_.path());
    if (launcher_.isEmpty()) {
        proc_.setProgram(dir_.path() + QStringLiteral("/ondulis"));
        proc_.setArguments(arguments);
    } else {
        proc_.setProgram(launcher_.first());
        proc_.setArguments(launcher_.mid(1)
                           << dir_.path() + QStringLiteral("/ondulis") << arguments);
    }
    proc_.start();
    if (!proc_.waitForStarted(30000)) qFatal("the program did not start");
    pid_ = proc_.processId();
    display_ = env.value(QStringLiteral("DISPLAY"));
}

int Program::startAgain(const QStringList& arguments, QString* output) {
    QProcess later;
    later.setProcessEnvironment(env_);
    later.setWorkingDirectory(dir_.path());
    later.setProcessChannelMode(QProcess::MergedChannels);
    later.start(dir_.path() + QStringLiteral("/ondulis"), arguments);
    const bool ended = later.waitForFinished(60000);
    if (!ended) {
        later.kill();
        later.waitForFinished(10000);
    }
    if (output) *output = QString::fromLocal8Bit(later.readAll());
    return ended && later.exitStatus() == QProcess::NormalExit ? later.exitCode() : -1;
}

void Program::stop() {
    if (proc_.state() != QProcess::NotRunning) {
        proc_.terminate();
        if (!proc_.waitForFinished(30000)) {
            qWarning("the program did not end on SIGTERM; killed");
            proc_.kill();
            proc_.waitForFinished(30000);
        }
    }
    // The display server destroys a client's windows when it notices the connection closed,
    // which on a busy machine can come after the process is reaped.
    if (pid_ > 0 && !display_.isEmpty() &&
        !waitFor([this] { return windowsOfProcess(display_, pid_) == 0; }, 30000))
        qWarning("windows of the ended program %lld are still on %s", pid_, qPrintable(display_));
    pid_ = 0;
}

QString Program::settings() const {
    QFile f(dir_.path() + QStringLiteral("/ondulis.ini"));
    // A file that cannot be opened, such as one the program has not written yet, reads as an empty
    // text.
    if (!f.open(QIODevice::ReadOnly)) return QString();
    return QString::fromUtf8(f.readAll());
}

QString Program::picture(const QString& name) const {
    return dir_.path() + QStringLiteral("/icobio/") + name + QStringLiteral(".ico");
}

QString Program::stderrText() {
    // Reading empties the process's buffer, so each new piece is added to err_. The result is
    // everything read so far, including output from earlier starts of this Program.
    err_ += QString::fromLocal8Bit(proc_.readAllStandardError());
    return err_;
}

// Keeps the lines of stderr that contain none of the expected texts. The match is by substring, so
// an empty string among the expected ones would hide every line.
QStringList Program::unexpectedWarnings(const QStringList& expected) {
    QStringList out;
    for (const QString& line : stderrText().split('\n', Qt::SkipEmptyParts)) {
        bool known = false;
        for (const QString& e : expected)
            known = known || line.contains(e);
        if (!known) out << line;
    }
    return out;
}

// Runs a command to its end, or for 30 seconds at most, and returns its standard output. No events
// are handled meanwhile. A command that cannot start gives an empty text, which the callers read
// as nothing found.
QString run(const QString& program, const QStringList& args, int* exitCode) {
    QProcess p;
    p.start(program, args);
    p.waitForFinished(30000);
    if (exitCode) *exitCode = p.exitCode();
    return QString::fromLocal8Bit(p.readAllStandardOutput());
}

QImage screenshot() {
    // Window 0 stands for the whole screen, so pixel positions match the absolute geometries that
    // xwininfo reports. The fixed format makes grabs comparable with images painted here.
    return QGuiApplication::primaryScreen()->grabWindow(0).toImage().convertToFormat(
        QImage::Format_RGB32);
}

QList<XWindow> programWindows() {
    QStringList ids;
    const QStringList lines = windowList(QStringLiteral("-children")).split('\n');
    for (const QString& line : lines)
        if (line.contains(QStringLiteral("(\"ondulis\" \"ondulis\")")))
            ids << line.trimmed().section(' ', 0, 0);
    // A window manager puts the managed windows into frames of its own and lists them.
    const QString clients =
        run(QStringLiteral("xprop"), {QStringLiteral("-root"), QStringLiteral("_NET_CLIENT_LIST")});
    static const QRegularExpression hex(QStringLiteral("0x[0-9a-f]+"));
    for (auto it = hex.globalMatch(clients.section('#', 1)); it.hasNext();) {
        const QString id = it.next().captured();
        if (!ids.contains(id) && xprop(id, QStringLiteral("WM_CLASS"))
                                     .endsWith(QStringLiteral("\"ondulis\", \"ondulis\"")))
            ids << id;
    }
    QList<XWindow> out;
    for (const QString& id : ids) {
        const QString info = run(QStringLiteral("xwininfo"), {QStringLiteral("-id"), id});
        if (!info.contains(QStringLiteral("IsViewable"))) continue;
        static const QRegularExpression abs(QStringLiteral(
            R"(Absolute upper-left X:\s+(-?\d+)[\s\S]*Absolute upper-left Y:\s+(-?\d+)[\s\S]*Width:\s+(\d+)[\s\S]*Height:\s+(\d+))"));
        const auto m = abs.match(info);
        if (!m.hasMatch()) continue;
        out << XWindow{id, QRect(m.captured(1).toInt(), m.captured(2).toInt(),
                                 m.captured(3).toInt(), m.captured(4).toInt())};
    }
    return out;
}

QList<XWindow> trayIcons() {
    QList<XWindow> out;
    const QStringList lines = windowList(QStringLiteral("-tree")).split('\n');
    int panelIndent = -1;
    for (const QString& line : lines) {
        if (line.trimmed().isEmpty()) continue;
        if (line.contains(QStringLiteral("(\"panel\" \"trayer\")"))) {
            panelIndent = indentOf(line);
            continue;
        }
        if (panelIndent < 0) continue;
        if (indentOf(line) <= panelIndent && line.trimmed().startsWith(QStringLiteral("0x"))) {
            panelIndent = -1;
            continue;
        }
        if (line.contains(QStringLiteral("(\"ondulis\" \"ondulis\")")))
            out << XWindow{line.trimmed().section(' ', 0, 0), parseGeometry(line)};
    }
    std::sort(out.begin(), out.end(),
              [](const XWindow& a, const XWindow& b) { return a.geometry.x() < b.geometry.x(); });
    return out;
}

// Returns xprop's whole line, name and type included. When the property is absent the text has no
// '=', and callers use that as their test.
QString xprop(const QString& windowId, const QString& property) {
    return run(QStringLiteral("xprop"), {QStringLiteral("-id"), windowId, property}).trimmed();
}

int windowOpacity(const QString& windowId) {
    const QString text = xprop(windowId, QStringLiteral("_NET_WM_WINDOW_OPACITY"));
    const int eq = text.indexOf('=');
    // A window without the property is fully opaque.
    if (eq < 0) return 255;
    const quint64 raw = text.mid(eq + 1).trimmed().toULongLong();
    // Scales the 32-bit range to 0..255: 4294967295 becomes 255 and 2147483648 becomes 128.
    return static_cast<int>(std::lround(raw * 255.0 / 0xFFFFFFFFull));
}

// Identifies a window by its exact size and takes the first match. found may be null and is left
// alone when nothing matches.
bool mappedWindow(const QSize& size, XWindow* found) {
    for (const XWindow& w : programWindows()) {
        if (w.geometry.size() != size) continue;
        if (found) *found = w;
        return true;
    }
    return false;
}

bool shownWindow(const QSize& size, XWindow* found) {
    XWindow w;
    // Full opacity is required as well, so a window that is still translucent does not count as
    // shown. Polling this therefore also waits for a fade to end.
    if (!mappedWindow(size, &w) || windowOpacity(w.id) != 255) return false;
    if (found) *found = w;
    return true;
}

QPoint centredOrigin(const QSize& size) {
    const QRect screen = QGuiApplication::primaryScreen()->geometry();
    // On a 1280x800 screen a 400x300 window belongs at (440, 250). Halves are cut off: a width of
    // 401 gives x 439.
    return QPoint((screen.width() - size.width()) / 2, (screen.height() - size.height()) / 2);
}

QString colourName(QRgb colour) {
    // The mask drops the alpha byte and the padding keeps leading zeros, so 0xFF00A0FF becomes
    // "#00a0ff", with lower-case digits.
    return QStringLiteral("#%1").arg(colour & 0xFFFFFF, 6, 16, QLatin1Char('0'));
}

// Cuts the window's rectangle out of a screen grab, so anything lying on top of the window is in
// the picture too.
QImage grab(const XWindow& window) {
    return screenshot().copy(window.geometry);
}

qint64 cpuTicks(qint64 pid) {
    QFile f(QStringLiteral("/proc/%1/stat").arg(pid));
    if (!f.open(QIODevice::ReadOnly)) return -1;
    const QByteArray stat = f.readAll();
    // Fields 14 and 15, counted after the command name, which may hold spaces.
    const QList<QByteArray> fields = stat.mid(stat.lastIndexOf(')') + 2).split(' ');
    return fields.value(11).toLongLong() + fields.value(12).toLongLong();
}

QImage settledGrab(const Program& program, const XWindow& window, int milliseconds) {
    QDeadlineTimer deadline(milliseconds);
    QImage before = grab(window);
    qint64 ticks = cpuTicks(program.pid());
    while (!deadline.hasExpired()) {
        QTest::qWait(250);
        const QImage now = grab(window);
        const qint64 used = cpuTicks(program.pid());
        // A tick or two is timers' upkeep; drawing or computing takes far more.
        if (now == before && ticks >= 0 && used - ticks <= 2) return now;
        before = now;
        ticks = used;
    }
    return QImage();
}

int windowsOfProcess(const QString& display, qint64 pid) {
    xcb_connection_t* c = xcb_connect(display.toLocal8Bit().constData(), nullptr);
    if (xcb_connection_has_error(c)) {
        xcb_disconnect(c);
        return 0; // the display itself is gone
    }
    const char name[] = "_NET_WM_PID";
    xcb_intern_atom_reply_t* atomReply =
        xcb_intern_atom_reply(c, xcb_intern_atom(c, 1, uint16_t(sizeof name - 1), name), nullptr);
    const xcb_atom_t pidAtom = atomReply ? atomReply->atom : xcb_atom_t(XCB_ATOM_NONE);
    free(atomReply);
    int count = 0;
    if (pidAtom != XCB_ATOM_NONE) {
        QList<xcb_window_t> level;
        for (auto it = xcb_setup_roots_iterator(xcb_get_setup(c)); it.rem; xcb_screen_next(&it))
            level << it.data->root;
        // Level by level, every request of a level sent before its replies are read.
        while (!level.isEmpty()) {
            QList<xcb_query_tree_cookie_t> trees;
            QList<xcb_get_property_cookie_t> pids;
            for (xcb_window_t w : level) {
                trees << xcb_query_tree(c, w);
                pids << xcb_get_property(c, 0, w, pidAtom, XCB_ATOM_CARDINAL, 0, 1);
            }
            QList<xcb_window_t> next;
            for (int i = 0; i < level.size(); ++i) {
                if (xcb_get_property_reply_t* r = xcb_get_property_reply(c, pids[i], nullptr)) {
                    if (r->format == 32 && xcb_get_property_value_length(r) == 4 &&
                        *static_cast<const quint32*>(xcb_get_property_value(r)) == quint32(pid))
                        ++count;
                    free(r);
                }
                if (xcb_query_tree_reply_t* r = xcb_query_tree_reply(c, trees[i], nullptr)) {
                    const xcb_window_t* children = xcb_query_tree_children(r);
                    for (int k = 0; k < xcb_query_tree_children_length(r); ++k)
                        next << children[k];
                    free(r);
                }
            }
            level = next;
        }
    }
    xcb_disconnect(c);
    return count;
}

bool clickForNewWindow(const QPoint& at, int button, XWindow* opened) {
    const QStringList before = windowIds(programWindows());
    click(at.x(), at.y(), button);
    *opened = XWindow{};
    return waitFor(
        [&] {
            for (const XWindow& w : programWindows())
                if (!before.contains(w.id)) *opened = w;
            return !opened->id.isEmpty();
        },
        30000);
}

bool openTrayMenu(XWindow* menu) {
    QList<XWindow> icons;
    if (!waitFor([&] { return !(icons = trayIcons()).isEmpty(); }, 30000)) {
        qWarning("no tray icon to open the menu from");
        return false;
    }
    if (!clickForNewWindow(icons.first().geometry.center(), 3, menu)) {
        QStringList seen;
        for (const XWindow& w : programWindows())
            seen << QStringLiteral("%1 %2x%3+%4+%5")
                        .arg(w.id)
                        .arg(w.geometry.width())
                        .arg(w.geometry.height())
                        .arg(w.geometry.x())
                        .arg(w.geometry.y());
        qWarning("no menu came after a right click at (%d, %d) on the tray icon %s; the program's "
                 "windows: %s",
                 icons.first().geometry.center().x(), icons.first().geometry.center().y(),
                 qPrintable(icons.first().id), qPrintable(seen.join(QStringLiteral(", "))));
        return false;
    }
    // Clicks go by where the items are: wait until the menu stands still and is drawn.
    XWindow last = *menu;
    QImage lastPicture = grab(last);
    const bool stable = waitFor(
        [&] {
            XWindow now;
            bool there = false;
            for (const XWindow& w : programWindows())
                if (w.id == last.id) {
                    now = w;
                    there = true;
                }
            if (!there) return false;
            const QImage picture = grab(now);
            const bool same = now.geometry == last.geometry && picture == lastPicture;
            last = now;
            lastPicture = picture;
            return same;
        },
        30000);
    if (!stable) {
        qWarning("the tray menu %s did not settle", qPrintable(last.id));
        return false;
    }
    *menu = last;
    return true;
}

bool chooseTrayMenuItem(const QString& caption) {
    int index = -1;
    for (int i = 0; i < int(std::size(kTrayMenu)); ++i)
        if (caption == QString::fromUtf8(kTrayMenu[i])) index = i;
    if (index < 0) qFatal("no tray menu item %s", qPrintable(caption));
    XWindow menu;
    if (!openTrayMenu(&menu)) return false;
    // The items are text rows of one height that fill the menu.
    const QRect r = menu.geometry;
    const int rows = int(std::size(kTrayMenu));
    click(r.center().x(), r.top() + (2 * index + 1) * r.height() / (2 * rows));
    if (waitFor([&] { return !windowIds(programWindows()).contains(menu.id); }, 30000)) return true;
    qWarning("the tray menu stayed open after a click on %s", qPrintable(caption));
    return false;
}

// xdotool prints the id in decimal; it is turned into the hex form used by programWindows() so
// that the two can be compared as text.
QString focusedWindow() {
    bool ok = false;
    const qulonglong id = run(QStringLiteral("xdotool"), {QStringLiteral("getwindowfocus")})
                              .trimmed()
                              .toULongLong(&ok);
    // 0 and 1 are X's special focus values, none and pointer root, and not windows.
    return ok && id > 1 ? QStringLiteral("0x") + QString::number(id, 16) : QString();
}

bool typeInto(const QPoint& field, const QString& text) {
    click(field.x(), field.y());
    // Keys that arrive before the window has the focus are lost.
    if (!waitFor([] { return windowIds(programWindows()).contains(focusedWindow()); }, 30000))
        return false;
    key(QStringLiteral("ctrl+a"));
    typeText(text);
    return true;
}

// Moves and clicks in one xdotool call, in absolute screen coordinates; button 3 is the right one.
void click(int x, int y, int button) {
    run(QStringLiteral("xdotool"),
        {QStringLiteral("mousemove"), QString::number(x), QString::number(y),
         QStringLiteral("click"), QString::number(button)});
}

void typeText(const QString& text) {
    // The pause of 30 ms between keys gives the receiving window time to keep up.
    run(QStringLiteral("xdotool"),
        {QStringLiteral("type"), QStringLiteral("--delay"), QStringLiteral("30"), text});
}

void key(const QString& keys) {
    run(QStringLiteral("xdotool"), {QStringLiteral("key"), keys});
}

// Paints every candidate at the icon's size and returns the base name of the one whose pixels
// differ least from the screen. The caller has to judge by difference whether the best is good
// enough, since some file wins even when none fits.
QString closestPicture(const XWindow& icon, const QStringList& icoFiles, double* difference) {
    const QImage shot = screenshot().copy(icon.geometry);
    QString best;
    // Larger than any possible mean, which is at most 255, so the first comparison replaces it.
    // With no files it is what the caller gets, along with an empty name.
    double bestDiff = 1e9;
    for (const QString& file : icoFiles) {
        QImage expected(icon.geometry.size(), QImage::Format_RGB32);
        // Transparent parts of a picture show this black, so they match an icon drawn on a dark
        // ground.
        expected.fill(Qt::black);
        {
            // The inner block ends the painter before the image's pixels are read.
            QPainter p(&expected);
            QIcon(file).paint(&p, expected.rect());
        }
        double sum = 0;
        for (int y = 0; y < shot.height(); ++y)
            for (int x = 0; x < shot.width(); ++x) {
                const QRgb a = shot.pixel(x, y);
                const QRgb b = expected.pixel(x, y);
                sum += std::abs(qRed(a) - qRed(b)) + std::abs(qGreen(a) - qGreen(b)) +
                       std::abs(qBlue(a) - qBlue(b));
            }
        // The mean difference per colour channel: 0 for equal images, 255 for black against white.
        const double diff = sum / (3.0 * shot.width() * shot.height());
        if (diff < bestDiff) {
            bestDiff = diff;
            best = QFileInfo(file).completeBaseName();
        }
    }
    if (difference) *difference = bestDiff;
    return best;
}

QStringList trayPicturesAmong(const QString& icobioFolder) {
    QStringList candidates;
    for (const char* stem : kPictureStems) {
        // Eleven pictures for each stem, levels 0 to 10, and the "all" picture that is used when
        // the program shows one icon.
        for (int l = 0; l <= 10; ++l)
            candidates << icobioFolder + QLatin1Char('/') + QString::fromLatin1(stem) +
                              QString::number(l) + QStringLiteral(".ico");
        candidates << icobioFolder + QLatin1Char('/') + QString::fromLatin1(stem) +
                          QStringLiteral("all.ico");
    }
    QStringList names;
    for (const XWindow& icon : trayIcons()) {
        double diff = 0;
        const QString name = closestPicture(icon, candidates, &diff);
        // Below 8 of 255 the picture counts as recognised. A 22x22 icon has 1452 channel values,
        // so a total difference of 14520 gives 10 and a "?". The mark keeps one entry per icon, so
        // the positions still line up.
        names << (diff < 8 ? name : QStringLiteral("?"));
    }
    return names;
}

QStringList expectedTrayPictures(double birthday, double day, bool oneIcon) {
    const Powers p = powersOn(birthday, day);
    if (oneIcon) {
        int picked = 0;
        for (int i = 1; i < 4; ++i)
            if (p.value[i] > p.value[picked]) picked = i;
        return {QString::fromLatin1(kPictureStems[picked]) + QStringLiteral("all")};
    }
    QStringList expected;
    for (int i = 0; i < 4; ++i)
        expected << QString::fromLatin1(kPictureStems[i]) + QString::number(level(p.value[i]));
    return expected;
}

QStringList trayPictures(const Program& program) {
    return trayPicturesAmong(program.folder() + QStringLiteral("/icobio"));
}

namespace {

// A StatusNotifier tray is up: its watcher answers and has a host.
bool statusNotifierHostRegistered() {
    QDBusMessage get = QDBusMessage::createMethodCall(
        QStringLiteral("org.kde.StatusNotifierWatcher"), QStringLiteral("/StatusNotifierWatcher"),
        QStringLiteral("org.freedesktop.DBus.Properties"), QStringLiteral("Get"));
    get << QStringLiteral("org.kde.StatusNotifierWatcher")
        << QStringLiteral("IsStatusNotifierHostRegistered");
    const QDBusReply<QDBusVariant> reply = QDBusConnection::sessionBus().call(get);
    // Get wraps its value in a variant, which is unwrapped here. If no watcher answers, the reply
    // is invalid and the result is false, so this can be polled while the tray is still starting.
    return reply.isValid() && reply.value().variant().toBool();
}

} // namespace

TrayHost::~TrayHost() {
    stop();
}

bool TrayHost::start(Kind kind) {
    if (kind == XEmbed) {
        // On a busy machine trayer sometimes fails to open the display; start it again then.
        for (int attempt = 0; attempt < 3; ++attempt) {
            proc_.start(
                QStringLiteral("trayer"),
                {QStringLiteral("--edge"), QStringLiteral("top"), QStringLiteral("--align"),
                 QStringLiteral("right"), QStringLiteral("--widthtype"), QStringLiteral("request"),
                 QStringLiteral("--height"), QStringLiteral("24"), QStringLiteral("--transparent"),
                 QStringLiteral("false"), QStringLiteral("--tint"), QStringLiteral("0x202020"),
                 QStringLiteral("--SetDockType"), QStringLiteral("true")});
            if (waitFor([this] {
                    return proc_.state() == QProcess::NotRunning ||
                           windowList(QStringLiteral("-tree"))
                               .contains(QStringLiteral("(\"panel\" \"trayer\")"));
                }) &&
                proc_.state() == QProcess::Running)
                return true;
            stop();
        }
        return false;
    }
    const QString config = home_.path() + QStringLiteral("/config");
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("HOME"), home_.path());
    env.insert(QStringLiteral("XDG_CONFIG_HOME"), config);
    env.insert(QStringLiteral("XDG_CACHE_HOME"), home_.path() + QStringLiteral("/cache"));
    env.insert(QStringLiteral("XDG_DATA_HOME"), home_.path() + QStringLiteral("/data"));
    env.remove(QStringLiteral("QT_QPA_PLATFORM"));
    if (kind == Xfce) return startXfce(env);
    // The panel with one plugin, the status notifier area, which is also the watcher.
    QDir().mkpath(config + QStringLiteral("/lxqt"));
    QFile conf(config + QStringLiteral("/lxqt/panel.conf"));
    if (!conf.open(QIODevice::WriteOnly)) return false;
    conf.write("[General]\npanels=panel1\n\n[panel1]\nplugins=statusnotifier\nposition=Top\n"
               "lockPanel=true\nwidth=100\nwidth-percent=true\n\n"
               "[statusnotifier]\ntype=statusnotifier\nalignment=Right\n");
    conf.close();
    proc_.setProcessEnvironment(env);
    proc_.setProcessChannelMode(QProcess::MergedChannels);
    proc_.setStandardOutputFile(home_.path() + QStringLiteral("/panel.log"));
    proc_.start(QStringLiteral("lxqt-panel"), {});
    return waitFor([this] {
               if (proc_.state() == QProcess::NotRunning) return true;
               return statusNotifierHostRegistered();
           }) &&
           proc_.state() == QProcess::Running;
}

bool TrayHost::startXfce(const QProcessEnvironment& env) {
    // Its default layout, copied where the settings daemon looks, skips the first-start dialog;
    // the layout's tray plugin hosts XEmbed icons and StatusNotifier items alike.
    const QString channels = env.value(QStringLiteral("XDG_CONFIG_HOME")) +
                             QStringLiteral("/xfce4/xfconf/xfce-perchannel-xml");
    QDir().mkpath(channels);
    if (!QFile::copy(QStringLiteral("/etc/xdg/xfce4/panel/default.xml"),
                     channels + QStringLiteral("/xfce4-panel.xml")))
        return false;
    for (QProcess* p : {&settingsDaemon_, &proc_}) {
        p->setProcessEnvironment(env);
        p->setProcessChannelMode(QProcess::MergedChannels);
        p->setStandardOutputFile(home_.path() + QStringLiteral("/xfce.log"), QIODevice::Append);
        // Each in a process group of its own: the panel runs its plugins in helper processes.
        p->setChildProcessModifier([] { ::setpgid(0, 0); });
    }
    ownGroups_ = true;
    settingsDaemon_.start(QStringLiteral("/usr/lib/x86_64-linux-gnu/xfce4/xfconf/xfconfd"), {});
    proc_.start(QStringLiteral("xfce4-panel"), {});
    return waitFor(
               [this] {
                   if (proc_.state() == QProcess::NotRunning) return true;
                   return statusNotifierHostRegistered();
               },
               60000) &&
           proc_.state() == QProcess::Running;
}

void TrayHost::stop() {
    for (QProcess* p : {&proc_, &settingsDaemon_}) {
        if (p->state() == QProcess::NotRunning) continue;
        const qint64 group = p->processId();
        p->terminate();
        if (!p->waitForFinished(30000)) {
            p->kill();
            p->waitForFinished(30000);
        }
        // Xfce's panel runs its plugins in helpers of its group: they go with it.
        if (ownGroups_ && group > 0) ::kill(pid_t(-group), SIGTERM);
        // Its windows (and the tray's selection) go when the display notices it ended.
        const QString display = qEnvironmentVariable("DISPLAY");
        if (group > 0 && !waitFor([&] { return windowsOfProcess(display, group) == 0; }))
            qWarning("windows of the ended tray host %lld are still there", group);
    }
}

// Counts the tray items registered by one process. The watcher lists bus names, so the bus is
// asked for the process behind each name.
int statusNotifierItemsOf(qint64 pid) {
    QDBusConnection bus = QDBusConnection::sessionBus();
    QDBusMessage get = QDBusMessage::createMethodCall(
        QStringLiteral("org.kde.StatusNotifierWatcher"), QStringLiteral("/StatusNotifierWatcher"),
        QStringLiteral("org.freedesktop.DBus.Properties"), QStringLiteral("Get"));
    get << QStringLiteral("org.kde.StatusNotifierWatcher")
        << QStringLiteral("RegisteredStatusNotifierItems");
    const QDBusReply<QDBusVariant> reply = bus.call(get);
    // Without a watcher there are no items to count, so a failed call means 0.
    if (!reply.isValid()) return 0;
    int count = 0;
    // Each entry is the item's bus name, then its object path.
    for (const QString& item : reply.value().variant().toStringList()) {
        // ":1.42/StatusNotifierItem" gives ":1.42"; an entry without a slash is used whole.
        const QDBusReply<uint> owner =
            bus.interface()->servicePid(item.section(QLatin1Char('/'), 0, 0));
        // A name that has left the bus since the list was made gives an invalid reply and is
        // passed over.
        if (owner.isValid() && qint64(owner.value()) == pid) ++count;
    }
    return count;
}

namespace {

// The id by which GNOME Shell knows the extension that provides the tray. startGnome() puts it in
// the settings and setTray() passes it to the shell, so both have to name the same one.
const QString kAppIndicator = QStringLiteral("ubuntu-appindicators@ubuntu.com");

// Asks whether a name has an owner, without starting the service behind it. The start methods poll
// this as the sign that a shell is serving; an error counts as not owned.
bool busNameOwned(const QString& name) {
    const QDBusReply<bool> r = QDBusConnection::sessionBus().interface()->isServiceRegistered(name);
    return r.isValid() && r.value();
}

bool statusNotifierHostThere() {
    QDBusMessage get = QDBusMessage::createMethodCall(
        QStringLiteral("org.kde.StatusNotifierWatcher"), QStringLiteral("/StatusNotifierWatcher"),
        QStringLiteral("org.freedesktop.DBus.Properties"), QStringLiteral("Get"));
    get << QStringLiteral("org.kde.StatusNotifierWatcher")
        << QStringLiteral("IsStatusNotifierHostRegistered");
    const QDBusReply<QDBusVariant> reply = QDBusConnection::sessionBus().call(get);
    // False as long as the watcher is missing or has no host, so the start methods can simply poll
    // it.
    return reply.isValid() && reply.value().variant().toBool();
}

// Processes whose environment carries that variable and value.
QList<pid_t> processesMarked(const QByteArray& entry) {
    QList<pid_t> out;
    // The folders of /proc with a purely numeric name are processes; the others fail the
    // conversion and are skipped.
    for (const QString& name : QDir(QStringLiteral("/proc")).entryList(QDir::Dirs)) {
        bool ok = false;
        const pid_t pid = pid_t(name.toInt(&ok));
        // The harness itself is left out, so sweep() cannot end the test run.
        if (!ok || pid == getpid()) continue;
        QFile f(QStringLiteral("/proc/%1/environ").arg(pid));
        // Processes of other users, and those that ended since the listing, cannot be read and are
        // passed over.
        if (!f.open(QIODevice::ReadOnly)) continue;
        // The entries are separated by zero bytes and compared whole, so a longer value that
        // merely begins like the mark does not match.
        if (f.readAll().split('\0').contains(entry)) out << pid;
    }
    return out;
}

// A zombie has ended and just waits for its parent to collect it. Signals no longer affect it, so
// for sweep() it is as good as gone.
bool zombieOrGone(pid_t pid) {
    QFile f(QStringLiteral("/proc/%1/stat").arg(pid));
    if (!f.open(QIODevice::ReadOnly)) return true;
    const QByteArray stat = f.readAll();
    // The command name stands in parentheses and may hold spaces or a ')' itself, so the last one
    // is searched. In "123 (a) b) Z 1" the state letter is two characters after it.
    const int close = stat.lastIndexOf(')');
    return close < 0 || stat.mid(close + 2, 1) == "Z";
}

} // namespace

// The token is new for each Desktop, so sweep() can tell this run's processes from those of
// another.
Desktop::Desktop(Kind kind)
    : kind_(kind), token_(QUuid::createUuid().toString(QUuid::WithoutBraces)) {}

Desktop::~Desktop() {
    stop();
}

// The environment for the desktop's own processes: the system's, the session entries shared with
// the program, and then the private home and the run's mark.
QProcessEnvironment Desktop::environment() const {
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(programEnvironment());
    env.insert(QStringLiteral("HOME"), home_.path());
    env.insert(QStringLiteral("XDG_CONFIG_HOME"), home_.path() + QStringLiteral("/config"));
    env.insert(QStringLiteral("XDG_DATA_HOME"), home_.path() + QStringLiteral("/data"));
    env.insert(QStringLiteral("XDG_CACHE_HOME"), home_.path() + QStringLiteral("/cache"));
    env.insert(QStringLiteral("ONDULIS_DESKTOP_RUN"), token_);
    // Also removes the xcb that programEnvironment() sets for PlasmaWayland: the program under
    // test runs on Xwayland, while the desktop's own Qt processes use Wayland and get that value
    // just below.
    env.remove(QStringLiteral("QT_QPA_PLATFORM"));
    if (kind_ == PlasmaWayland) {
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("wayland"));
        env.insert(QStringLiteral("KWIN_WAYLAND_NO_PERMISSION_CHECKS"), QStringLiteral("1"));
    }
    if (kind_ == Gnome)
        env.insert(QStringLiteral("DBUS_SYSTEM_BUS_ADDRESS"),
                   QStringLiteral("unix:path=") + home_.path() + QStringLiteral("/system_bus"));
    return env;
}

// Holds just the entries that make a program believe it runs in this desktop; they are meant to be
// laid over a full environment. For PlasmaWayland it is complete only after start(), which finds
// the socket and the display.
QProcessEnvironment Desktop::programEnvironment() const {
    QProcessEnvironment env;
    env.insert(QStringLiteral("XDG_SESSION_TYPE"),
               kind_ == PlasmaWayland ? QStringLiteral("wayland") : QStringLiteral("x11"));
    if (kind_ == Gnome) {
        env.insert(QStringLiteral("XDG_CURRENT_DESKTOP"), QStringLiteral("GNOME"));
    } else {
        env.insert(QStringLiteral("XDG_CURRENT_DESKTOP"), QStringLiteral("KDE"));
        env.insert(QStringLiteral("KDE_FULL_SESSION"), QStringLiteral("true"));
        env.insert(QStringLiteral("KDE_SESSION_VERSION"), QStringLiteral("5"));
    }
    if (kind_ == PlasmaWayland) {
        env.insert(QStringLiteral("WAYLAND_DISPLAY"), waylandSocket_);
        env.insert(QStringLiteral("DISPLAY"), xDisplay_);
        // The program goes through Xwayland even in the Wayland session, so the X tools can still
        // find its windows.
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
    }
    return env;
}

QString Desktop::xDisplay() const {
    return kind_ == PlasmaWayland ? xDisplay_ : qEnvironmentVariable("DISPLAY");
}

// The strip of the screen where the panel is expected. On 1280x800 it is the top 32 rows for GNOME
// and rows 740 to 799 for Plasma.
QRect Desktop::panelArea() const {
    const QRect screen = QGuiApplication::primaryScreen()->geometry();
    if (kind_ == Gnome) return QRect(0, 0, screen.width(), 32);
    return QRect(0, screen.height() - 60, screen.width(), 60);
}

// Joins the notes made here with the log files startProcess() leaves in the home folder, so a
// failed test can show what the shell itself said.
QString Desktop::log() const {
    QString text = log_;
    for (const QString& f : QDir(home_.path()).entryList({QStringLiteral("*.log")}, QDir::Files)) {
        QFile file(home_.path() + QLatin1Char('/') + f);
        if (file.open(QIODevice::ReadOnly))
            text += QStringLiteral("--- %1\n").arg(f) + QString::fromLocal8Bit(file.readAll());
    }
    return text;
}

// Starts one desktop process with its output in a log file named after logName and waits until it
// exists. Whether it is ready for use is for the caller to find out.
bool Desktop::startProcess(QProcess& proc, const QString& program, const QStringList& args,
                           const QString& logName, const QProcessEnvironment* env) {
    // An environment passed in is used as it is; kwin_wayland needs this, as it must start without
    // DISPLAY.
    QProcessEnvironment e = env ? *env : environment();
    if (!env && kind_ == PlasmaWayland && !waylandSocket_.isEmpty()) {
        e.insert(QStringLiteral("WAYLAND_DISPLAY"), waylandSocket_);
        if (!xDisplay_.isEmpty()) e.insert(QStringLiteral("DISPLAY"), xDisplay_);
    }
    proc.setProcessEnvironment(e);
    proc.setWorkingDirectory(home_.path());
    proc.setProcessChannelMode(QProcess::MergedChannels);
    // The file is truncated at each start, so a shell that setTray() starts again begins a new
    // log.
    proc.setStandardOutputFile(home_.path() + QLatin1Char('/') + logName + QStringLiteral(".log"));
    // A group of its own: the helpers it starts end with it.
    proc.setChildProcessModifier([] { setpgid(0, 0); });
    proc.start(program, args);
    if (proc.waitForStarted(10000)) return true;
    log_ += QStringLiteral("%1 did not start: %2\n").arg(program, proc.errorString());
    return false;
}

void Desktop::stopProcess(QProcess& proc) {
    const qint64 pid = proc.processId();
    if (pid <= 0) return;
    ::kill(-pid_t(pid), SIGTERM);
    if (!proc.waitForFinished(30000)) {
        ::kill(-pid_t(pid), SIGKILL);
        proc.waitForFinished(30000);
    }
    // Helpers of the group that outlived their leader.
    ::kill(-pid_t(pid), SIGKILL);
}

void Desktop::sweep() {
    // What the bus started for the shell carries the run's mark through the activation
    // environment.
    const QByteArray mark = "ONDULIS_DESKTOP_RUN=" + token_.toLatin1();
    QList<pid_t> left = processesMarked(mark);
    for (pid_t pid : left)
        ::kill(pid, SIGTERM);
    waitFor(
        [&] {
            return std::all_of(left.begin(), left.end(), [](pid_t p) { return zombieOrGone(p); });
        },
        30000);
    for (pid_t pid : left)
        if (!zombieOrGone(pid)) ::kill(pid, SIGKILL);
}

// Prepares the home folder and the bus, then starts the shell of the chosen kind. trayOn matters
// for GNOME alone; the Plasma kinds come up with their tray.
bool Desktop::start(bool trayOn) {
    if (!home_.isValid()) return false;
    for (const char* d : {"config", "data", "cache"})
        QDir(home_.path()).mkpath(QString::fromLatin1(d));
    // Services the bus starts on the shell's behalf get its home and the run's mark.
    QMap<QString, QString> activation;
    const QProcessEnvironment env = environment();
    for (const QString& name :
         {QStringLiteral("HOME"), QStringLiteral("XDG_CONFIG_HOME"),
          QStringLiteral("XDG_DATA_HOME"), QStringLiteral("XDG_CACHE_HOME"),
          QStringLiteral("XDG_CURRENT_DESKTOP"), QStringLiteral("XDG_SESSION_TYPE"),
          QStringLiteral("ONDULIS_DESKTOP_RUN"), QStringLiteral("DISPLAY"),
          QStringLiteral("DBUS_SYSTEM_BUS_ADDRESS"), QStringLiteral("KDE_FULL_SESSION"),
          QStringLiteral("KDE_SESSION_VERSION")})
        if (env.contains(name)) activation.insert(name, env.value(name));
    // This must reach the bus before a shell runs, because a service the bus has already started
    // keeps its old environment and would escape sweep().
    QDBusMessage update = QDBusMessage::createMethodCall(
        QStringLiteral("org.freedesktop.DBus"), QStringLiteral("/org/freedesktop/DBus"),
        QStringLiteral("org.freedesktop.DBus"), QStringLiteral("UpdateActivationEnvironment"));
    // The map type has to be known to Qt's D-Bus code before it can be sent as an argument.
    qDBusRegisterMetaType<QMap<QString, QString>>();
    update << QVariant::fromValue(activation);
    const QDBusMessage reply = QDBusConnection::sessionBus().call(update);
    if (reply.type() == QDBusMessage::ErrorMessage) {
        log_ += QStringLiteral("activation environment: %1\n").arg(reply.errorMessage());
        return false;
    }
    const bool up = kind_ == Gnome    ? startGnome(trayOn)
                    : kind_ == Plasma ? startPlasma()
                                      : startPlasmaWayland();
    // A start that fails halfway leaves nothing running. The notes in log_ stay, so the caller can
    // still read the reason.
    if (!up) stop();
    return up;
}

bool Desktop::startGnome(bool trayOn) {
    // A stand-in system bus: the shell asks it about the session and gets errors it copes with.
    const QString systemBus = home_.path() + QStringLiteral("/system_bus");
    if (!startProcess(systemBus_, QStringLiteral("dbus-daemon"),
                      {QStringLiteral("--session"), QStringLiteral("--nofork"),
                       QStringLiteral("--address=unix:path=") + systemBus},
                      QStringLiteral("system-bus")) ||
        !waitFor([&] { return QFile::exists(systemBus); })) {
        log_ += QStringLiteral("the stand-in system bus did not come up\n");
        return false;
    }
    const QList<QStringList> settings = {
        {QStringLiteral("org.gnome.shell"), QStringLiteral("disable-user-extensions"),
         QStringLiteral("false")},
        {QStringLiteral("org.gnome.shell"), QStringLiteral("enabled-extensions"),
         trayOn ? QStringLiteral("['%1']").arg(kAppIndicator) : QStringLiteral("[]")},
        {QStringLiteral("org.gnome.shell"), QStringLiteral("welcome-dialog-last-shown-version"),
         QStringLiteral("'999'")},
        {QStringLiteral("org.gnome.desktop.interface"), QStringLiteral("enable-hot-corners"),
         QStringLiteral("false")}};
    for (const QStringList& s : settings) {
        QProcess gsettings;
        if (!startProcess(gsettings, QStringLiteral("gsettings"), QStringList{"set"} + s,
                          QStringLiteral("gsettings")) ||
            !gsettings.waitForFinished(20000) || gsettings.exitCode() != 0) {
            log_ += QStringLiteral("gsettings set %1 failed\n").arg(s.join(' '));
            return false;
        }
    }
    // Without a system bus of the login manager the shell stops at start: hide the folder that
    // says there is one.
    auto* shell = new QProcess;
    procs_ << shell;
    if (!startProcess(*shell, QStringLiteral("unshare"),
                      {QStringLiteral("-m"), QStringLiteral("--propagation"),
                       QStringLiteral("private"), QStringLiteral("sh"), QStringLiteral("-c"),
                       QStringLiteral("if [ -d /run/systemd ]; then mount -t tmpfs none "
                                      "/run/systemd || exit 1; fi; exec gnome-shell --x11 "
                                      "--replace")},
                      QStringLiteral("gnome-shell")))
        return false;
    const bool up = waitFor(
        [&] {
            return shell->state() == QProcess::NotRunning ||
                   (busNameOwned(QStringLiteral("org.gnome.Shell")) &&
                    (!trayOn || statusNotifierHostThere()));
        },
        90000);
    if (!up || shell->state() != QProcess::Running) {
        log_ += QStringLiteral("gnome-shell did not come up\n");
        return false;
    }
    // The shell opens in the overview; the top bar is the same either way, but leave it. Escape
    // is taken once the opening animation has run: press it until the overview has gone.
    auto overviewActive = [] {
        QDBusMessage get = QDBusMessage::createMethodCall(
            QStringLiteral("org.gnome.Shell"), QStringLiteral("/org/gnome/Shell"),
            QStringLiteral("org.freedesktop.DBus.Properties"), QStringLiteral("Get"));
        get << QStringLiteral("org.gnome.Shell") << QStringLiteral("OverviewActive");
        const QDBusReply<QDBusVariant> reply = QDBusConnection::sessionBus().call(get);
        return !reply.isValid() || reply.value().variant().toBool();
    };
    const bool left = waitFor(
        [&] {
            if (!overviewActive()) return true;
            key(QStringLiteral("Escape"));
            return waitFor([&] { return !overviewActive(); }, 2000);
        },
        60000);
    if (!left) {
        log_ += QStringLiteral("gnome-shell stayed in its overview\n");
        return false;
    }
    return true;
}

// The window manager comes first, taking over from one that may be running, and the tray services
// follow once it owns its bus name.
bool Desktop::startPlasma() {
    auto* kwin = new QProcess;
    procs_ << kwin;
    if (!startProcess(*kwin, QStringLiteral("kwin_x11"), {QStringLiteral("--replace")},
                      QStringLiteral("kwin")) ||
        !waitFor(
            [&] {
                return kwin->state() == QProcess::NotRunning ||
                       busNameOwned(QStringLiteral("org.kde.KWin"));
            },
            60000) ||
        kwin->state() != QProcess::Running) {
        log_ += QStringLiteral("kwin_x11 did not come up\n");
        return false;
    }
    return startKdedAndPlasmashell();
}

bool Desktop::startPlasmaWayland() {
    // The installed kwin_wayland carries a capability a container may not grant; a copy has none.
    const QString kwinCopy = home_.path() + QStringLiteral("/kwin_wayland");
    if (!QFile::copy(QStringLiteral("/usr/bin/kwin_wayland"), kwinCopy)) {
        log_ += QStringLiteral("cannot copy kwin_wayland\n");
        return false;
    }
    // The copy has to be executable for its owner, or it could not be started.
    QFile(kwinCopy).setPermissions(QFile(kwinCopy).permissions() | QFileDevice::ExeOwner);
    // kwin starts this once its Xwayland serves, with that display in DISPLAY.
    const QString displayFile = home_.path() + QStringLiteral("/xdisplay");
    const QString script = home_.path() + QStringLiteral("/xwayland-up.sh");
    {
        // The block closes the file, so the script is completely written before kwin runs it.
        QFile f(script);
        if (!f.open(QIODevice::WriteOnly)) return false;
        f.write("#!/bin/sh\necho \"$DISPLAY\" > '" + displayFile.toLocal8Bit() + "'\n");
    }
    QFile(script).setPermissions(QFile(script).permissions() | QFileDevice::ExeOwner);
    // The process id keeps the socket names of harnesses running side by side apart.
    waylandSocket_ = QStringLiteral("wayland-ondulis-%1").arg(QCoreApplication::applicationPid());
    auto* kwin = new QProcess;
    procs_ << kwin;
    // Taken after the socket name is set and before the X display is known; that display comes
    // from kwin itself.
    QProcessEnvironment kwinEnv = environment();
    kwinEnv.remove(QStringLiteral("DISPLAY"));
    if (!startProcess(*kwin, kwinCopy,
                      {QStringLiteral("--virtual"), QStringLiteral("--xwayland"),
                       QStringLiteral("--width"), QStringLiteral("1280"),
                       QStringLiteral("--height"), QStringLiteral("800"),
                       QStringLiteral("--socket"), waylandSocket_, script},
                      QStringLiteral("kwin_wayland"), &kwinEnv) ||
        !waitFor(
            [&] {
                QFile f(displayFile);
                // The shell creates the file before echo fills it, so its existence is not enough:
                // the text has to start like a display, such as ":1".
                return kwin->state() == QProcess::NotRunning ||
                       (f.open(QIODevice::ReadOnly) && f.readAll().trimmed().startsWith(':'));
            },
            60000) ||
        kwin->state() != QProcess::Running) {
        log_ += QStringLiteral("kwin_wayland's Xwayland did not come up\n");
        return false;
    }
    QFile f(displayFile);
    f.open(QIODevice::ReadOnly);
    // From here on programEnvironment() hands this display to the program, and xDisplay() returns
    // it.
    xDisplay_ = QString::fromLocal8Bit(f.readAll().trimmed());
    return startKdedAndPlasmashell();
}

bool Desktop::startKdedAndPlasmashell() {
    // The watcher is kded5's; plasmashell does not always have the bus start it.
    auto* kded = new QProcess;
    procs_ << kded;
    // plasmashell registers its tray with the watcher, so the watcher's name must be on the bus
    // before the shell starts.
    if (!startProcess(*kded, QStringLiteral("kded5"), {}, QStringLiteral("kded5")) ||
        !waitFor(
            [&] {
                return kded->state() == QProcess::NotRunning ||
                       busNameOwned(QStringLiteral("org.kde.StatusNotifierWatcher"));
            },
            60000) ||
        kded->state() != QProcess::Running) {
        log_ += QStringLiteral("kded5's watcher did not come up\n");
        return false;
    }
    // Owned by procs_ like the others; the extra pointer lets setTray() stop and restart this one
    // shell.
    plasmashell_ = new QProcess;
    procs_ << plasmashell_;
    return startPlasmashell();
}

// Starts plasmashell and waits until its tray is registered as a host. It serves the first start
// and later ones, which reuse the same QProcess.
bool Desktop::startPlasmashell() {
    if (!startProcess(*plasmashell_, QStringLiteral("plasmashell"), {},
                      QStringLiteral("plasmashell")) ||
        !waitFor(
            [&] {
                return plasmashell_->state() == QProcess::NotRunning || statusNotifierHostThere();
            },
            90000) ||
        plasmashell_->state() != QProcess::Running) {
        log_ += QStringLiteral("plasmashell's tray did not come up\n");
        return false;
    }
    return true;
}

// Switches the tray on or off in a running desktop, so it needs a successful start() before it. In
// Plasma the tray goes and comes with the whole shell; in GNOME the shell stays and its extension
// is switched.
bool Desktop::setTray(bool on) {
    if (kind_ != Gnome) {
        if (on) return startPlasmashell();
        stopProcess(*plasmashell_);
        return true;
    }
    QDBusMessage call = QDBusMessage::createMethodCall(
        QStringLiteral("org.gnome.Shell"), QStringLiteral("/org/gnome/Shell"),
        QStringLiteral("org.gnome.Shell.Extensions"),
        on ? QStringLiteral("EnableExtension") : QStringLiteral("DisableExtension"));
    call << kAppIndicator;
    const QDBusReply<bool> reply = QDBusConnection::sessionBus().call(call);
    if (!reply.isValid()) log_ += reply.error().message() + QLatin1Char('\n');
    // This is the shell's own answer to the request. It does not wait for the tray to appear or
    // vanish, so a caller has to poll for that.
    return reply.isValid() && reply.value();
}

void Desktop::stop() {
    // The shells first, in reverse order, then the helpers the bus started for them.
    for (auto it = procs_.rbegin(); it != procs_.rend(); ++it) {
        // Stops the whole process group before the object is deleted; the QProcess destructor
        // alone would end just the leader.
        stopProcess(**it);
        delete *it;
    }
    procs_.clear();
    // It pointed to one of the objects just deleted.
    plasmashell_ = nullptr;
    stopProcess(systemBus_);
    sweep();
}

// Lists the tray items of one process with the id and title each reports. An empty list also
// stands for a missing watcher.
QList<StatusNotifierEntry> statusNotifierEntriesOf(qint64 pid) {
    QDBusConnection bus = QDBusConnection::sessionBus();
    QDBusMessage get = QDBusMessage::createMethodCall(
        QStringLiteral("org.kde.StatusNotifierWatcher"), QStringLiteral("/StatusNotifierWatcher"),
        QStringLiteral("org.freedesktop.DBus.Properties"), QStringLiteral("Get"));
    get << QStringLiteral("org.kde.StatusNotifierWatcher")
        << QStringLiteral("RegisteredStatusNotifierItems");
    const QDBusReply<QDBusVariant> reply = bus.call(get);
    QList<StatusNotifierEntry> out;
    if (!reply.isValid()) return out;
    for (const QString& item : reply.value().variant().toStringList()) {
        // GNOME's extension lists the bus name and path; others the bus name alone.
        const QString service = item.section(QLatin1Char('/'), 0, 0);
        const QDBusReply<uint> owner = bus.interface()->servicePid(service);
        if (!owner.isValid() || qint64(owner.value()) != pid) continue;
        // Asks the item itself, at the usual object path whatever path the entry listed. A failed
        // call gives an empty text, so the item stays in the list.
        auto property = [&](const QString& name) {
            QDBusMessage m = QDBusMessage::createMethodCall(
                service, QStringLiteral("/StatusNotifierItem"),
                QStringLiteral("org.freedesktop.DBus.Properties"), QStringLiteral("Get"));
            m << QStringLiteral("org.kde.StatusNotifierItem") << name;
            const QDBusReply<QDBusVariant> r = bus.call(m);
            return r.isValid() ? r.value().variant().toString() : QString();
        };
        out << StatusNotifierEntry{service, property(QStringLiteral("Id")),
                                   property(QStringLiteral("Title"))};
    }
    return out;
}

QList<XWindow> xembedIcons() {
    QList<XWindow> out;
    const QStringList lines = windowList(QStringLiteral("-tree")).split('\n');
    int rootChildIndent = -1;
    for (const QString& line : lines) {
        if (rootChildIndent < 0 && line.trimmed().startsWith(QStringLiteral("0x")))
            rootChildIndent = indentOf(line);
        if (!line.contains(QStringLiteral("(\"ondulis\" \"ondulis\")"))) continue;
        // Qt marks every window of its own with _XEMBED_INFO; an icon is small and sits inside
        // a window of the tray.
        const XWindow w{line.trimmed().section(' ', 0, 0), parseGeometry(line)};
        if (indentOf(line) <= rootChildIndent || w.geometry.width() > 64 ||
            w.geometry.height() > 64)
            continue;
        const QString& id = w.id;
        if (!xprop(id, QStringLiteral("_XEMBED_INFO")).contains('=')) continue;
        if (!run(QStringLiteral("xwininfo"), {QStringLiteral("-id"), id})
                 .contains(QStringLiteral("IsViewable")))
            continue;
        out << w;
    }
    return out;
}

// Finds where each cycle's colour shows in an area by averaging the positions of its pixels. It
// gives at most one spot per cycle, so two patches of one colour yield a single centre between
// them.
QList<ColourSpot> cycleColours(const QImage& shot, const QRect& area) {
    // The tray pictures' bar colours, in cycle order.
    const char* const names[4] = {"emotional", "intellectual", "physical", "intuitive"};
    // Sorts a pixel into red, yellow, green or magenta, or -1. Channels from 90 to 180 belong to
    // no class, which leaves out blended edges: (200, 40, 40) is 0, but (200, 120, 40) is -1.
    auto cycleOf = [](QRgb c) {
        const int r = qRed(c), g = qGreen(c), b = qBlue(c);
        if (r > 180 && g < 90 && b < 90) return 0;
        if (r > 180 && g > 180 && b < 90) return 1;
        if (r < 90 && g > 180 && b < 90) return 2;
        if (r > 180 && g < 90 && b > 180) return 3;
        return -1;
    };
    qint64 sumX[4] = {}, sumY[4] = {}, count[4] = {};
    // Keeps the loops inside the image, since pixel() needs valid positions. An area wholly
    // outside it gives no spots.
    const QRect r = area.intersected(shot.rect());
    // QRect's bottom and right are the last row and column inside it, hence <=.
    for (int y = r.top(); y <= r.bottom(); ++y)
        for (int x = r.left(); x <= r.right(); ++x) {
            const int c = cycleOf(shot.pixel(x, y));
            if (c < 0) continue;
            sumX[c] += x;
            sumY[c] += y;
            ++count[c];
        }
    QList<ColourSpot> out;
    // Fewer than six pixels are taken for stray ones. Six pixels at x 10 to 12 and y 5 to 6 give
    // 66 / 6 = 11 and 33 / 6 = 5, cut to whole pixels.
    for (int c = 0; c < 4; ++c)
        if (count[c] >= 6)
            out << ColourSpot{QString::fromLatin1(names[c]),
                              QPoint(int(sumX[c] / count[c]), int(sumY[c] / count[c]))};
    // Left to right, so that the names can be compared with the order of the icons on the screen.
    std::sort(out.begin(), out.end(),
              [](const ColourSpot& a, const ColourSpot& b) { return a.centre.x() < b.centre.x(); });
    return out;
}

QStringList cycleNames(const QList<ColourSpot>& spots) {
    QStringList out;
    for (const ColourSpot& s : spots)
        out << s.cycle;
    return out;
}

bool roleWindow(const QString& role, XWindow* found) {
    for (const XWindow& w : programWindows()) {
        // The opening quote is part of the match, so the role "main" does not match a window whose
        // role is "domain".
        if (!xprop(w.id, QStringLiteral("WM_WINDOW_ROLE"))
                 .endsWith(QStringLiteral("\"") + role + QStringLiteral("\"")))
            continue;
        if (found) *found = w;
        return true;
    }
    return false;
}

// Asks a window to close the way a window manager's close button does, so the program can react as
// it would for a user. It returns at once; callers have to wait for the window to go.
void closeWindow(const QString& windowId) {
    // Null unless the harness itself runs on the X11 platform, as the request goes through its own
    // connection.
    auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    if (!x11) qFatal("closeWindow needs the X display");
    xcb_connection_t* c = x11->connection();
    auto atom = [c](const char* name) {
        // The reply is allocated for the caller, who has to free it; free() accepts the null of a
        // failed request.
        xcb_intern_atom_reply_t* r =
            xcb_intern_atom_reply(c, xcb_intern_atom(c, 0, uint16_t(strlen(name)), name), nullptr);
        const xcb_atom_t a = r ? r->atom : xcb_atom_t(XCB_ATOM_NONE);
        free(r);
        return a;
    };
    // Zeroed, so the data fields that are not set below go out as 0.
    xcb_client_message_event_t event{};
    event.response_type = XCB_CLIENT_MESSAGE;
    // The data counts as 32-bit values, which is how the protocol atom and the time are stored
    // below.
    event.format = 32;
    // Base 16 accepts the 0x prefix, so "0x1400007" becomes 20971527.
    event.window = xcb_window_t(windowId.toUInt(nullptr, 16));
    event.type = atom("WM_PROTOCOLS");
    event.data.data32[0] = atom("WM_DELETE_WINDOW");
    event.data.data32[1] = XCB_CURRENT_TIME;
    // With an empty event mask the server delivers the event to the client that created the
    // window, which is the program.
    xcb_send_event(c, 0, event.window, XCB_EVENT_MASK_NO_EVENT,
                   reinterpret_cast<const char*>(&event));
    // xcb buffers requests; without the flush this one could stay in the harness.
    xcb_flush(c);
}

} // namespace ondulis::e2e
