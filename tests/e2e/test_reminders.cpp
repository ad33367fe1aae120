// SPDX-License-Identifier: GPL-3.0-or-later
// The real program on a desktop with a notification server: the reminder of a critical day at
// the day's rollover (the clock under libfaketime, a stand-in server on the test's bus), and
// with dunst, a server from the distribution, whose click on the notification shows today's
// power.
#include <QFile>
#include <QStandardPaths>
#include <QtTest>

#include "harness.h"
#include "notification_daemon.h"
#include "notification_server.h"

using namespace ondulis;
using namespace ondulis::e2e;
using ondulis::test::StandInNotificationServer;

namespace {

// Critical for Ann: 05/03/2013 (intuitive); 04/03/2013 is not.
const QString kAnn = QStringLiteral("Ann;1980;06;15;Bob\"1975;06;02;0;0;1\n");
const QSize kTodayPanel(655, 284);

void switchRemindersOn(const Program& program) {
    QFile f(program.folder() + QStringLiteral("/ondulis-preferences.ini"));
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write("[Reminders]\ncriticalDays=true\n");
}

QString preferences(const Program& program) {
    QFile f(program.folder() + QStringLiteral("/ondulis-preferences.ini"));
    return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()) : QString();
}

} // namespace

class RemindersTest : public QObject {
    Q_OBJECT
private slots:
    void theRolloverBringsTheNewDaysReminder();
    void dunstShowsTheReminderAndItsClickShowsTodaysPower();
};

void RemindersTest::theRolloverBringsTheNewDaysReminder() {
    StandInNotificationServer server(qEnvironmentVariable("DBUS_SESSION_BUS_ADDRESS"));
    QVERIFY(server.registered());
    Program program(kAnn);
    switchRemindersOn(program);
    // The 4th, twenty seconds before midnight: the start finds no critical day; the day check
    // (every minute) finds the 5th.
    program.start(QStringLiteral("@2013-03-04 23:59:40"));
    QTRY_VERIFY_WITH_TIMEOUT(programWindows().isEmpty(), 20000); // the banner came and went
    QVERIFY(server.notifications().isEmpty());
    QTRY_COMPARE_WITH_TIMEOUT(server.notifications().size(), 1, 120000);
    const auto& n = server.notifications().first();
    QCOMPARE(n.summary, QStringLiteral("Critical day"));
    QCOMPARE(n.body, QStringLiteral("Ann: Intuitive crosses 50 % today"));
    QTRY_VERIFY(preferences(program).contains(QStringLiteral("lastNotified=2013-03-05")));
    // Its button shows today's power of the new day.
    server.invokeAction(n.id, QStringLiteral("show-today"));
    QTRY_VERIFY_WITH_TIMEOUT(shownWindow(kTodayPanel), 20000);
    QCOMPARE(server.notifications().size(), 1);
    const QStringList warnings = program.unexpectedWarnings();
    QVERIFY2(warnings.isEmpty(), qPrintable(warnings.join('\n')));
}

void RemindersTest::dunstShowsTheReminderAndItsClickShowsTodaysPower() {
    // dunstctl reads the history through busctl (systemd's).
    for (const char* tool : {"dunst", "dunstctl", "busctl"})
        if (QStandardPaths::findExecutable(QString::fromLatin1(tool)).isEmpty())
            QSKIP(qPrintable(QStringLiteral("%1 is not installed").arg(QLatin1String(tool))));
    Dunst dunst;
    QVERIFY2(dunst.start(), qPrintable(dunst.log()));
    Program program(kAnn);
    switchRemindersOn(program);
    program.start(QStringLiteral("@2013-03-05 14:00:00"));
    QTRY_COMPARE_WITH_TIMEOUT(dunst.received().size(), 1, 30000);
    const QMap<QString, QString> n = dunst.received().first();
    QCOMPARE(n.value(QStringLiteral("appname")), QStringLiteral("Ondulis"));
    QCOMPARE(n.value(QStringLiteral("summary")), QStringLiteral("Critical day"));
    QCOMPARE(n.value(QStringLiteral("body")), QStringLiteral("Ann: Intuitive crosses 50 % today"));
    QCOMPARE(n.value(QStringLiteral("desktop_entry")), QStringLiteral("org.ondulis.Ondulis"));
    QCOMPARE(n.value(QStringLiteral("urgency")), QStringLiteral("NORMAL"));
    QCOMPARE(n.value(QStringLiteral("actions")),
             QStringLiteral("default=\nshow-today=Open today's power"));
    QTRY_VERIFY_WITH_TIMEOUT(programWindows().isEmpty(), 20000);
    QTRY_COMPARE(dunst.displayed(), 1);
    // A click on the notification runs its default action: today's power comes, and dunst
    // keeps the notification in its history.
    QVERIFY(dunst.clickFirst());
    QTRY_VERIFY_WITH_TIMEOUT(shownWindow(kTodayPanel), 20000);
    QTRY_COMPARE(dunst.displayed(), 0);
    const QList<QVariantMap> history = dunst.history();
    QCOMPARE(history.size(), 1);
    QCOMPARE(history.first().value(QStringLiteral("summary")).toString(),
             QStringLiteral("Critical day"));
    const QStringList warnings = program.unexpectedWarnings();
    QVERIFY2(warnings.isEmpty(), qPrintable(warnings.join('\n')));
}

QTEST_MAIN(RemindersTest)
#include "test_reminders.moc"
