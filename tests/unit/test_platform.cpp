// SPDX-License-Identifier: GPL-3.0-or-later
// The platform choice made before the application object exists, over the environments a
// desktop session can hand the program.
#include <QHash>
#include <QtTest>

#include "toolkit/platform.h"

using namespace ondulis;

namespace {
using Environment = QHash<QByteArray, QByteArray>;

// "NAME=value,NAME=value"; "NAME=" sets an empty variable.
Environment environmentFrom(const QString& text) {
    // Empty parts are skipped, so an empty text gives an empty environment. Each pair is cut at
    // its first '=', so a value may hold further '=' signs but no comma. A name given twice keeps
    // its last value.
    Environment env;
    for (const QString& pair : text.split(',', Qt::SkipEmptyParts)) {
        const qsizetype eq = pair.indexOf('=');
        env.insert(pair.left(eq).toLatin1(), pair.mid(eq + 1).toLatin1());
    }
    return env;
}
} // namespace

// Each test takes its rows from the _data function of the same name, so a new case is a new row.
// The environment is handed to preferredPlatform through a lookup; the process environment is not
// changed.
class PlatformTest : public QObject {
    Q_OBJECT
private slots:
    void chosenPlatform_data();
    void chosenPlatform();
    void platformAllowances_data();
    void platformAllowances();
};

void PlatformTest::chosenPlatform_data() {
    QTest::addColumn<QString>("environment");
    QTest::addColumn<QByteArray>("expected"); // empty: Qt's own choice

    QTest::newRow("X11 session") << "DISPLAY=:0,XDG_SESSION_TYPE=x11" << QByteArray();
    QTest::newRow("nothing known about the session") << "DISPLAY=:0" << QByteArray();
    QTest::newRow("no display at all") << "" << QByteArray();
    // WAYLAND_DISPLAY or the session type is enough on its own to mark a Wayland session. With an
    // X11 display to reach as well, xcb is expected.
    QTest::newRow("Wayland display with Xwayland")
        << "WAYLAND_DISPLAY=wayland-0,DISPLAY=:0" << QByteArray("xcb");
    QTest::newRow("Wayland session type with Xwayland")
        << "XDG_SESSION_TYPE=wayland,DISPLAY=:1" << QByteArray("xcb");
    QTest::newRow("session type written in capitals")
        << "XDG_SESSION_TYPE=Wayland,DISPLAY=:1" << QByteArray("xcb");
    QTest::newRow("GNOME on Wayland with Xwayland")
        << "XDG_SESSION_TYPE=wayland,XDG_CURRENT_DESKTOP=GNOME,WAYLAND_DISPLAY=wayland-0,"
           "DISPLAY=:0"
        << QByteArray("xcb");
    QTest::newRow("Wayland without X11 runs natively")
        << "WAYLAND_DISPLAY=wayland-0,XDG_SESSION_TYPE=wayland" << QByteArray("wayland");
    // DISPLAY is present but empty here, so a test for mere presence would give xcb instead.
    QTest::newRow("empty DISPLAY is no X11")
        << "WAYLAND_DISPLAY=wayland-0,DISPLAY=" << QByteArray("wayland");
    QTest::newRow("session type alone, no display to reach")
        << "XDG_SESSION_TYPE=wayland" << QByteArray();
    QTest::newRow("empty WAYLAND_DISPLAY is no Wayland session")
        << "WAYLAND_DISPLAY=,DISPLAY=:0" << QByteArray();
    // An explicit choice gives an empty result, not the chosen name: Qt reads QT_QPA_PLATFORM
    // itself.
    QTest::newRow("user chose Wayland") << "QT_QPA_PLATFORM=wayland,WAYLAND_DISPLAY=wayland-0,"
                                           "DISPLAY=:0"
                                        << QByteArray();
    QTest::newRow("user chose X11 without Xwayland")
        << "QT_QPA_PLATFORM=xcb,WAYLAND_DISPLAY=wayland-0" << QByteArray();
    QTest::newRow("empty QT_QPA_PLATFORM counts as unset")
        << "QT_QPA_PLATFORM=,WAYLAND_DISPLAY=wayland-0,DISPLAY=:0" << QByteArray("xcb");
}

void PlatformTest::chosenPlatform() {
    QFETCH(QString, environment);
    QFETCH(QByteArray, expected);
    const Environment env = environmentFrom(environment);
    // A name missing from the hash comes back as an empty byte array, so the lookup makes unset
    // and empty variables look alike.
    const QByteArray chosen =
        preferredPlatform([&](const char* name) { return env.value(QByteArray(name)); });
    QCOMPARE(chosen, expected);
}

void PlatformTest::platformAllowances_data() {
    QTest::addColumn<QString>("platform");
    QTest::addColumn<bool>("opacity");
    QTest::addColumn<bool>("ownPopups");
    QTest::newRow("X11") << "xcb" << true << true;
    QTest::newRow("Wayland") << "wayland" << false << false;
    // Plugin names with a suffix must get the same answers as plain "wayland".
    QTest::newRow("Wayland with EGL") << "wayland-egl" << false << false;
    QTest::newRow("off screen") << "offscreen" << true << true;
    // The one row where the two answers differ, so it shows a mix-up between the two functions.
    QTest::newRow("frame buffer") << "linuxfb" << false << true;
}

void PlatformTest::platformAllowances() {
    QFETCH(QString, platform);
    QFETCH(bool, opacity);
    QFETCH(bool, ownPopups);
    QCOMPARE(hasWindowOpacity(platform), opacity);
    QCOMPARE(placesPopups(platform), ownPopups);
}

QTEST_GUILESS_MAIN(PlatformTest)
#include "test_platform.moc"
