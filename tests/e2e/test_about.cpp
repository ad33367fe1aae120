// SPDX-License-Identifier: GPL-3.0-or-later
// The about panel on a real display: its link starts the browser found on the search path with
// the project's address.
#include <QtTest>

#include "harness.h"

using namespace ondulis::e2e;

class AboutTest : public QObject {
    Q_OBJECT
private slots:
    void linkOpensProjectPageInBrowser_data();
    void linkOpensProjectPageInBrowser();
};

void AboutTest::linkOpensProjectPageInBrowser_data() {
    QTest::addColumn<bool>("waylandSession");
    QTest::newRow("an X11 session") << false;
    // The program picks X11 itself there (QT_QPA_PLATFORM for its own run); the programs it
    // starts choose for themselves.
    QTest::newRow("a Wayland session with X11 reachable: the opener gets no platform of ours")
        << true;
}

void AboutTest::linkOpensProjectPageInBrowser() {
    QFETCH(bool, waylandSession);
    // Stand-ins that write down their arguments and the platform they were handed. The desktop's
    // opener (xdg-open, as Qt finds it) comes before any browser the program knows.
    QTemporaryDir bin;
    const QString record = bin.path() + QStringLiteral("/opened.txt");
    for (const char* name : {"firefox", "xdg-open"}) {
        QFile script(bin.path() + QLatin1Char('/') + QString::fromLatin1(name));
        QVERIFY(script.open(QIODevice::WriteOnly));
        script.write("#!/bin/sh\nprintf '%s\\n' \"$@\" \"platform ${QT_QPA_PLATFORM-unset}\" >> "
                     "\"$(dirname \"$0\")/opened.txt\"\n");
        script.close();
        script.setPermissions(script.permissions() | QFile::ExeOwner);
    }
    QProcessEnvironment extra;
    extra.insert(QStringLiteral("PATH"),
                 bin.path() + QLatin1Char(':') + qEnvironmentVariable("PATH"));
    if (waylandSession) extra.insert(QStringLiteral("XDG_SESSION_TYPE"), QStringLiteral("wayland"));

    Program program(QStringLiteral("Ann;1992;03;17;Other Name\"1900;12;31;0;0;1\n"));
    program.start(QStringLiteral("@2013-03-05 14:00:00"), extra);
    QTRY_COMPARE_WITH_TIMEOUT(trayIcons().size(), 4, 20000);
    QTRY_VERIFY_WITH_TIMEOUT(programWindows().isEmpty(), 10000); // the banner is gone

    QVERIFY(chooseTrayMenuItem(QStringLiteral("About")));
    XWindow about;
    QTRY_VERIFY_WITH_TIMEOUT(mappedWindow(QSize(519, 512), &about), 10000);
    QCOMPARE(about.geometry.topLeft(), centredOrigin(about.geometry.size()));
    QVERIFY(!QFile::exists(record));

    const QPoint link = about.geometry.topLeft() + QPoint(519 / 2, 426 + 9);
    click(link.x(), link.y());
    auto opened = [&] {
        QFile f(record);
        return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()) : QString();
    };
    QTRY_COMPARE_WITH_TIMEOUT(opened(), QStringLiteral(ONDULIS_PROJECT_URL "\nplatform unset\n"),
                              10000);
    // The fade ends fully opaque.
    QTRY_COMPARE_WITH_TIMEOUT(windowOpacity(about.id), 255, 20000);

    const QStringList warnings = program.unexpectedWarnings();
    QVERIFY2(warnings.isEmpty(), qPrintable(warnings.join('\n')));
}

QTEST_MAIN(AboutTest)
#include "test_about.moc"
