// SPDX-License-Identifier: GPL-3.0-or-later
// The user's autostart entry: its place, its Exec line for any program path, and the user's own
// switch-off recognised.
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>

#include "settings/autostart_entry.h"

using namespace ondulis;

class AutostartEntryTest : public QObject {
    Q_OBJECT
private slots:
    void entryPath_data();
    void entryPath();
    void execArgument_data();
    void execArgument();
    void entryValidates_data();
    void entryValidates();
    void hidden_data();
    void hidden();
};

void AutostartEntryTest::entryPath_data() {
    QTest::addColumn<QByteArray>("xdgConfigHome"); // "-": unset
    QTest::addColumn<QByteArray>("home");
    QTest::addColumn<QString>("expected");
    const QString name = QStringLiteral("/autostart/org.ondulis.Ondulis.desktop");
    QTest::newRow("XDG_CONFIG_HOME set")
        << QByteArray("/x/cfg") << QByteArray("/home/ann") << QStringLiteral("/x/cfg") + name;
    QTest::newRow("XDG_CONFIG_HOME unset: ~/.config")
        << QByteArray("-") << QByteArray("/home/ann") << QStringLiteral("/home/ann/.config") + name;
    QTest::newRow("empty XDG_CONFIG_HOME is unset")
        << QByteArray("") << QByteArray("/home/ann") << QStringLiteral("/home/ann/.config") + name;
    QTest::newRow("relative XDG_CONFIG_HOME is ignored")
        << QByteArray("cfg") << QByteArray("/home/ann")
        << QStringLiteral("/home/ann/.config") + name;
    QTest::newRow("no folder at all") << QByteArray("-") << QByteArray("-") << QString();
}

void AutostartEntryTest::entryPath() {
    QFETCH(QByteArray, xdgConfigHome);
    QFETCH(QByteArray, home);
    QFETCH(QString, expected);
    const char* config = xdgConfigHome == "-" ? nullptr : xdgConfigHome.constData();
    const char* homeDir = home == "-" ? nullptr : home.constData();
    QCOMPARE(QString::fromStdString(autostartEntryPath(config, homeDir)), expected);
}

void AutostartEntryTest::execArgument_data() {
    QTest::addColumn<QString>("path");
    QTest::addColumn<QString>("expected"); // as it stands in the file
    QTest::newRow("plain path as it is") << "/usr/bin/ondulis"
                                         << "/usr/bin/ondulis";
    QTest::newRow("space quoted") << "/home/ann/My Programs/ondulis"
                                  << "\"/home/ann/My Programs/ondulis\"";
    QTest::newRow("dollar escaped inside quotes") << "/opt/a$b/ondulis"
                                                  << "\"/opt/a\\\\$b/ondulis\"";
    QTest::newRow("double quote escaped") << "/opt/a\"b/ondulis"
                                          << "\"/opt/a\\\\\"b/ondulis\"";
    QTest::newRow("backslash escaped") << "/opt/a\\b/ondulis"
                                       << "\"/opt/a\\\\\\b/ondulis\"";
    QTest::newRow("percent doubled, no field code") << "/opt/100%/ondulis"
                                                    << "/opt/100%%/ondulis";
    QTest::newRow("reserved character quoted") << "/opt/a&b/ondulis"
                                               << "\"/opt/a&b/ondulis\"";
    QTest::newRow("line break cannot be written") << "/opt/a\nb/ondulis" << QString();
}

void AutostartEntryTest::execArgument() {
    QFETCH(QString, path);
    QFETCH(QString, expected);
    QCOMPARE(QString::fromStdString(desktopExecArgument(path.toStdString())), expected);
}

void AutostartEntryTest::entryValidates_data() {
    QTest::addColumn<QString>("path");
    QTest::newRow("installed") << "/usr/bin/ondulis";
    QTest::newRow("unpacked under a folder with spaces and a quote")
        << "/home/ann/My \"Programs\"/ondulis";
}

// The desktop's own validator reads the entry as the desktops will.
void AutostartEntryTest::entryValidates() {
    QFETCH(QString, path);
    const QString validator =
        QStandardPaths::findExecutable(QStringLiteral("desktop-file-validate"));
    if (validator.isEmpty()) QSKIP("desktop-file-validate is not installed (desktop-file-utils)");
    const std::string text = autostartEntryText(path.toStdString());
    QVERIFY(!text.empty());
    QTemporaryDir dir;
    QFile file(dir.filePath(QStringLiteral("org.ondulis.Ondulis.desktop")));
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(text.data(), static_cast<qint64>(text.size()));
    file.close();
    QProcess check;
    check.setProcessChannelMode(QProcess::MergedChannels);
    check.start(validator, {file.fileName()});
    QVERIFY(check.waitForFinished(30000));
    const QString out = QString::fromUtf8(check.readAll());
    QVERIFY2(check.exitCode() == 0 && out.trimmed().isEmpty(), qPrintable(out));
    QVERIFY(!entryIsHidden(text));
}

void AutostartEntryTest::hidden_data() {
    QTest::addColumn<QString>("entry");
    QTest::addColumn<bool>("hidden");
    QTest::newRow("the user's two lines") << "[Desktop Entry]\nHidden=true\n" << true;
    QTest::newRow("spaces round the equals sign") << "[Desktop Entry]\nHidden = true\n" << true;
    QTest::newRow("CRLF line ends") << "[Desktop Entry]\r\nHidden=true\r\n" << true;
    QTest::newRow("after other keys and a comment")
        << "# mine\n[Desktop Entry]\nType=Application\nExec=ondulis\nHidden=true\n"
        << true;
    QTest::newRow("Hidden=false starts it") << "[Desktop Entry]\nHidden=false\n" << false;
    QTest::newRow("no Hidden key") << "[Desktop Entry]\nExec=ondulis\n" << false;
    QTest::newRow("Hidden in another group does not count")
        << "[Desktop Entry]\nExec=ondulis\n[Desktop Action x]\nHidden=true\n"
        << false;
    QTest::newRow("commented out") << "[Desktop Entry]\n#Hidden=true\n" << false;
    QTest::newRow("a longer key is another key") << "[Desktop Entry]\nHiddenX=true\n" << false;
}

void AutostartEntryTest::hidden() {
    QFETCH(QString, entry);
    QFETCH(bool, hidden);
    QCOMPARE(entryIsHidden(entry.toStdString()), hidden);
}

QTEST_APPLESS_MAIN(AutostartEntryTest)
#include "test_autostart_entry.moc"
