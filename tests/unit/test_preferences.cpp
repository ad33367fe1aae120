// SPDX-License-Identifier: GPL-3.0-or-later
// The preferences file beside the settings file: what it holds as read, and what a write leaves
// of the rest (the settings line, other groups) and where it cannot be written.
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

#include "settings/preferences.h"

using namespace ondulis;

namespace {

const QByteArray kLine = "Ann;1980;06;15;Bob\"1975;06;02;0;0;1\n";

void write(const QString& path, const QByteArray& bytes) {
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write(bytes);
}

QByteArray read(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

} // namespace

class PreferencesTest : public QObject {
    Q_OBJECT
private slots:
    void readsWhatTheFileHolds_data();
    void readsWhatTheFileHolds();
    void aWriteKeepsTheSettingsLineAndTheOtherKeys();
    void aFolderThatCannotHoldTheFileIsAFailure();
};

void PreferencesTest::readsWhatTheFileHolds_data() {
    QTest::addColumn<QByteArray>("content"); // null: no file
    QTest::addColumn<bool>("reminders");
    QTest::addColumn<QDate>("lastDay");
    QTest::newRow("no file: off, never") << QByteArray() << false << QDate();
    QTest::newRow("as written") << QByteArray(
                                       "[Reminders]\ncriticalDays=true\nlastNotified=2013-03-05\n")
                                << true << QDate(2013, 3, 5);
    QTest::newRow("switched off") << QByteArray("[Reminders]\ncriticalDays=false\n") << false
                                  << QDate();
    QTest::newRow("by hand, with blanks and capitals")
        << QByteArray("[Reminders]\r\ncriticalDays = TRUE \r\nlastNotified = 2013-03-05\r\n")
        << true << QDate(2013, 3, 5);
    QTest::newRow("words that are not true are off, dates that are not ISO are never")
        << QByteArray("[Reminders]\ncriticalDays=yes\nlastNotified=05/03/2013\n") << false
        << QDate();
    QTest::newRow("a day no calendar has")
        << QByteArray("[Reminders]\ncriticalDays=true\nlastNotified=2013-02-30\n") << true
        << QDate();
    QTest::newRow("the keys in another group count for nothing")
        << QByteArray("[General]\ncriticalDays=true\nlastNotified=2013-03-05\n") << false
        << QDate();
}

void PreferencesTest::readsWhatTheFileHolds() {
    QFETCH(QByteArray, content);
    QFETCH(bool, reminders);
    QFETCH(QDate, lastDay);
    QTemporaryDir dir;
    const QString settings = dir.filePath(QStringLiteral("ondulis.ini"));
    const Preferences prefs(settings);
    QCOMPARE(prefs.path(), dir.filePath(QStringLiteral("ondulis-preferences.ini")));
    if (!content.isNull()) write(prefs.path(), content);
    QCOMPARE(prefs.criticalDayReminders(), reminders);
    QCOMPARE(prefs.lastDayReminded(), lastDay);
}

void PreferencesTest::aWriteKeepsTheSettingsLineAndTheOtherKeys() {
    QTemporaryDir dir;
    const QString settings = dir.filePath(QStringLiteral("ondulis.ini"));
    write(settings, kLine);
    Preferences prefs(settings);
    // A file another part of the program (or a later version) wrote first.
    write(prefs.path(), "[Login]\nstartAtLogin=true\n");
    QVERIFY(prefs.setCriticalDayReminders(true));
    QVERIFY(prefs.setLastDayReminded(QDate(2013, 3, 5)));
    QCOMPARE(read(settings), kLine);
    const QByteArray written = read(prefs.path());
    QVERIFY2(written.contains("[Reminders]\ncriticalDays=true\nlastNotified=2013-03-05\n"),
             written.constData());
    QVERIFY2(written.contains("[Login]\nstartAtLogin=true\n"), written.constData());
    QVERIFY(prefs.setCriticalDayReminders(false));
    QCOMPARE(Preferences(settings).criticalDayReminders(), false);
    QCOMPARE(Preferences(settings).lastDayReminded(), QDate(2013, 3, 5));
}

void PreferencesTest::aFolderThatCannotHoldTheFileIsAFailure() {
    QTemporaryDir dir;
    // The settings file's folder is a file: nothing can be made in it.
    write(dir.filePath(QStringLiteral("folder")), "a file");
    Preferences inside(dir.filePath(QStringLiteral("folder/ondulis.ini")));
    QVERIFY(!inside.setCriticalDayReminders(true));
    QCOMPARE(read(dir.filePath(QStringLiteral("folder"))), QByteArray("a file"));
}

QTEST_GUILESS_MAIN(PreferencesTest)
#include "test_preferences.moc"
