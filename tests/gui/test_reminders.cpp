// SPDX-License-Identifier: GPL-3.0-or-later
// The critical-day reminder against a stand-in notification server on a private session bus:
// which days send one and what it says, the restart the same day, the switch, the clicks that
// show today's power, a desktop without a server or with one that never answers, and the
// portal inside a sandbox.
#include <QFile>
#include <QProcess>
#include <QtTest>

#include "../e2e/notification_server.h"
#include "guitest.h"
#include "model/datetime.h"
#include "tray/desktop_notifier.h"

using namespace ondulis;
using namespace ondulis::test;

namespace {

const QString kAnn = QStringLiteral("Ann;1980;06;15;Bob\"1975;06;02;0;0;1\n");
const QString kAnnAndBob = QStringLiteral("Ann;1980;06;15;Bob\"1975;06;02;1;0;1\n");
const QByteArray kOn = "[Reminders]\ncriticalDays=true\n";
// Later days critical for Ann alone (intellectual, a cycle no row's reminder names): what the
// rollover after each row brings. That it comes next shows nothing else was sent before it.
const DateTime kLaterDay = fromCivil(2014, 1, 8, 9, 0, 0);
const DateTime kLastDay = fromCivil(2014, 1, 24, 9, 0, 0);
const QString kProbeEnd = QStringLiteral(": Intellectual crosses 50 % today");

QString preferencesPath(const WindowFixture& fx) {
    return fx.folder.filePath(QStringLiteral("ondulis-preferences.ini"));
}

void writePreferences(const WindowFixture& fx, const QByteArray& content) {
    QFile f(preferencesPath(fx));
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write(content);
}

QByteArray preferencesText(const WindowFixture& fx) {
    QFile f(preferencesPath(fx));
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

QStringList bodies(const StandInNotificationServer& server) {
    QStringList out;
    for (const ReceivedNotification& n : server.notifications())
        out << n.body;
    return out;
}

// The day changes while the program runs: the minute's day check finds it.
void rollOver(WindowFixture& fx, DateTime to) {
    fx.clock = to;
    fire(*fx.window, ids::banner::dayCheckTimer);
}

} // namespace

class RemindersTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();
    void init();
    void cleanup();
    void oneReminderOnACriticalDay_data();
    void oneReminderOnACriticalDay();
    void theSwitchInTheConfigurationTurnsItOn();
    void itsClicksShowTodaysPower_data();
    void itsClicksShowTodaysPower();
    void withoutAServerNothingIsLostAndNothingIsSaid();
    void aServerThatNeverAnswersHoldsNothingUp();
    void insideASandboxThePortalTakesIt();

private:
    QProcess bus_;
    QString address_;
    std::unique_ptr<StandInNotificationServer> server_;
};

void RemindersTest::initTestCase() {
    bus_.start(QStringLiteral("dbus-daemon"),
               {QStringLiteral("--session"), QStringLiteral("--nofork"),
                QStringLiteral("--print-address=1"),
                QStringLiteral("--address=unix:tmpdir=") + QDir::tempPath()});
    QVERIFY2(bus_.waitForStarted(), "dbus-daemon did not start");
    QTRY_VERIFY(bus_.canReadLine());
    address_ = QString::fromUtf8(bus_.readLine()).trimmed();
    // The program's notifications go to the session bus it was given.
    qputenv("DBUS_SESSION_BUS_ADDRESS", address_.toUtf8());
}

void RemindersTest::cleanupTestCase() {
    bus_.terminate();
    bus_.waitForFinished();
}

void RemindersTest::init() {
    server_ = std::make_unique<StandInNotificationServer>(address_);
    QVERIFY(server_->registered());
}

void RemindersTest::cleanup() {
    server_.reset();
}

void RemindersTest::oneReminderOnACriticalDay_data() {
    QTest::addColumn<QString>("line");
    QTest::addColumn<DateTime>("day");
    QTest::addColumn<QByteArray>("preferences");
    QTest::addColumn<QString>("body");                         // empty: no reminder
    const DateTime critical = fromCivil(2013, 3, 5, 14, 0, 0); // Ann: intuitive
    QTest::newRow("a critical day")
        << kAnn << critical << kOn << QStringLiteral("Ann: Intuitive crosses 50 % today");
    QTest::newRow("a day that is not")
        << kAnn << fromCivil(2013, 3, 4, 14, 0, 0) << kOn << QString();
    QTest::newRow("a double critical day")
        << kAnn << fromCivil(2013, 3, 24, 8, 0, 0) << kOn
        << QStringLiteral("Ann: Emotional and intuitive cross 50 % today (double)");
    QTest::newRow("a triple critical day")
        << kAnn << fromCivil(2013, 12, 15, 8, 0, 0) << kOn
        << QStringLiteral("Ann: Emotional, physical and intuitive cross 50 % today (triple)");
    // 04/03/2013 is critical for Bob (emotional) only.
    QTest::newRow("person 2's day while comparing")
        << kAnnAndBob << fromCivil(2013, 3, 4, 14, 0, 0) << kOn
        << QStringLiteral("Bob: Emotional crosses 50 % today");
    QTest::newRow("person 2's day, comparison off")
        << kAnn << fromCivil(2013, 3, 4, 14, 0, 0) << kOn << QString();
    QTest::newRow("both persons' day: one reminder naming both")
        << kAnnAndBob << fromCivil(2013, 3, 3, 14, 0, 0) << kOn
        << QStringLiteral("Ann: Physical crosses 50 % today\nBob: Physical crosses 50 % today");
    QTest::newRow("a restart the same day") << kAnn << critical << kOn + "lastNotified=2013-03-05\n"
                                            << QString();
    QTest::newRow("reminded yesterday") << kAnn << critical << kOn + "lastNotified=2013-03-04\n"
                                        << QStringLiteral("Ann: Intuitive crosses 50 % today");
    QTest::newRow("switched off") << kAnn << critical
                                  << QByteArray("[Reminders]\ncriticalDays=false\n") << QString();
    QTest::newRow("no preferences yet: off") << kAnn << critical << QByteArray() << QString();
    // Servers read markup in the body: a name keeps its characters.
    QTest::newRow("a name with markup characters")
        << QStringLiteral("Tom & <b>Jerry</b>;1980;06;15;Bob\"1975;06;02;0;0;1\n") << critical
        << kOn
        << QStringLiteral("Tom &amp; &lt;b&gt;Jerry&lt;/b&gt;: Intuitive crosses 50 % today");
}

void RemindersTest::oneReminderOnACriticalDay() {
    QFETCH(QString, line);
    QFETCH(DateTime, day);
    QFETCH(QByteArray, preferences);
    QFETCH(QString, body);
    WindowFixture fx(line, day);
    if (!preferences.isNull()) writePreferences(fx, preferences);
    fx.settle();
    if (!body.isEmpty()) {
        QTRY_COMPARE(server_->notifications().size(), 1);
        const ReceivedNotification& n = server_->notifications().first();
        QCOMPARE(n.appName, QStringLiteral("Ondulis"));
        QCOMPARE(n.appIcon, QStringLiteral("org.ondulis.Ondulis"));
        QCOMPARE(n.summary, QStringLiteral("Critical day"));
        QCOMPARE(n.body, body);
        QCOMPARE(n.replacesId, 0u);
        QCOMPARE(n.hints.value(QStringLiteral("desktop-entry")).toString(),
                 QStringLiteral("org.ondulis.Ondulis"));
        QCOMPARE(n.hints.value(QStringLiteral("urgency")).metaType(), QMetaType::fromType<uchar>());
        QCOMPARE(n.hints.value(QStringLiteral("urgency")).toInt(), 1);
        QCOMPARE(n.actions,
                 QStringList({QStringLiteral("default"), QString(), QStringLiteral("show-today"),
                              QStringLiteral("Open today's power")}));
        const Ymd d = decodeDate(day);
        QTRY_VERIFY2(preferencesText(fx).contains(
                         QStringLiteral("lastNotified=%1")
                             .arg(QDate(d.year, d.month, d.day).toString(Qt::ISODate))
                             .toUtf8()),
                     preferencesText(fx).constData());
    }
    // The same day again (the minute's check) sends nothing more, and the next critical day
    // brings its own: that it comes next shows nothing else was sent before it.
    fire(*fx.window, ids::banner::dayCheckTimer);
    QStringList expected;
    if (!body.isEmpty()) expected << body;
    rollOver(fx, kLaterDay);
    if (!preferences.contains("criticalDays=true")) {
        writePreferences(fx, kOn);
        rollOver(fx, kLastDay);
    }
    // The probe comes last: whatever came before it has come.
    QTRY_VERIFY(!server_->notifications().isEmpty() &&
                server_->notifications().last().body.endsWith(kProbeEnd));
    QStringList got = bodies(*server_);
    got.removeLast();
    QCOMPARE(got, expected);
}

void RemindersTest::theSwitchInTheConfigurationTurnsItOn() {
    WindowFixture fx(kAnn, fromCivil(2013, 3, 4, 14, 0, 0));
    fx.settle();
    const QString line = fx.readSettings();
    openPanel(*fx.window, ids::config::panel);
    QWidget& panel = panelNamed(*fx.window, ids::config::panel);
    auto* box = control<QCheckBox>(panel, ids::config::remindersBox);
    QVERIFY(box->isVisible());
    QVERIFY(!box->isChecked()); // off at first
    QCOMPARE(box->text(), QStringLiteral("Remind me on critical days"));
    // Under the line above, inside the panel, clear of the buttons.
    QVERIFY(box->geometry().top() >
            control<QCheckBox>(panel, ids::config::oneIconBox)->geometry().bottom());
    QVERIFY(box->parentWidget()->rect().contains(box->geometry()));
    box->click();
    press(panel, ids::config::okButton);
    fadeToEnd(*fx.window);
    QVERIFY2(preferencesText(fx).contains("criticalDays=true"), preferencesText(fx).constData());
    QCOMPARE(fx.readSettings(), line); // the settings line keeps its exact format
    rollOver(fx, fromCivil(2013, 3, 5, 0, 1, 0));
    QTRY_COMPARE(bodies(*server_),
                 QStringList{QStringLiteral("Ann: Intuitive crosses 50 % today")});
    // Shown as kept; Cancel leaves it, OK writes it off.
    openPanel(*fx.window, ids::config::panel);
    QVERIFY(box->isChecked());
    box->click();
    press(panel, ids::config::cancelButton);
    fadeToEnd(*fx.window);
    QVERIFY(preferencesText(fx).contains("criticalDays=true"));
    openPanel(*fx.window, ids::config::panel);
    QVERIFY(box->isChecked());
    box->click();
    press(panel, ids::config::okButton);
    fadeToEnd(*fx.window);
    QVERIFY2(preferencesText(fx).contains("criticalDays=false"), preferencesText(fx).constData());
}

void RemindersTest::itsClicksShowTodaysPower_data() {
    QTest::addColumn<int>("idOffset"); // from the reminder's id
    QTest::addColumn<QString>("key");
    QTest::addColumn<bool>("shows");
    QTest::newRow("a click on it") << 0 << QStringLiteral("default") << true;
    QTest::newRow("its \"Open today's power\"") << 0 << QStringLiteral("show-today") << true;
    QTest::newRow("another notification's click") << 1 << QStringLiteral("default") << false;
    QTest::newRow("an action it does not have") << 0 << QStringLiteral("snooze") << false;
}

void RemindersTest::itsClicksShowTodaysPower() {
    QFETCH(int, idOffset);
    QFETCH(QString, key);
    QFETCH(bool, shows);
    WindowFixture fx(kAnn, fromCivil(2013, 3, 5, 14, 0, 0));
    writePreferences(fx, kOn);
    fx.settle();
    QTRY_COMPARE(server_->notifications().size(), 1);
    const quint32 id = server_->notifications().first().id;
    QWidget* today = &panelNamed(*fx.window, ids::today::panel);
    QVERIFY(!today->isVisible());
    server_->invokeAction(id + quint32(idOffset), key);
    if (shows) {
        QTRY_VERIFY(today->isVisible());
        fadeToEnd(*fx.window);
        QCOMPARE(fx.window->windowOpacity(), 1.0);
        // Done with: the server is asked to close it.
        QTRY_COMPARE(server_->closeRequests(), QStringList{QString::number(id)});
    } else {
        QTest::qWait(300);
        QVERIFY(!today->isVisible());
        QVERIFY(server_->closeRequests().isEmpty());
    }
}

void RemindersTest::withoutAServerNothingIsLostAndNothingIsSaid() {
    server_.reset();
    QTest::failOnWarning(QRegularExpression(QStringLiteral(".*")));
    WindowFixture fx(kAnn, fromCivil(2013, 3, 5, 14, 0, 0));
    writePreferences(fx, kOn);
    MessageBoxAnswerer boxes;
    fx.settle();
    QTest::qWait(500); // the bus says at once that nobody serves the name
    QCOMPARE(preferencesText(fx), kOn);
    QVERIFY(boxes.texts.isEmpty());
    // A server that comes later gets the day's reminder at the next start.
    server_ = std::make_unique<StandInNotificationServer>(address_);
    QVERIFY(server_->registered());
    fx.window.reset();
    fx.settle();
    QTRY_COMPARE(bodies(*server_),
                 QStringList{QStringLiteral("Ann: Intuitive crosses 50 % today")});
}

void RemindersTest::aServerThatNeverAnswersHoldsNothingUp() {
    server_.reset();
    server_ = std::make_unique<StandInNotificationServer>(
        address_, StandInNotificationServer::Service::Notifications,
        StandInNotificationServer::Answer::Never);
    QVERIFY(server_->registered());
    WindowFixture fx(kAnn, fromCivil(2013, 3, 5, 14, 0, 0));
    writePreferences(fx, kOn);
    fx.settle();
    QTRY_COMPARE(server_->notifications().size(), 1);
    // While the call waits for its answer, the window goes on.
    openPanel(*fx.window, ids::today::panel);
    QVERIFY(panelNamed(*fx.window, ids::today::panel).isVisible());
    QCOMPARE(preferencesText(fx), kOn); // not taken: a later start tries again
    server_.reset();
    server_ = std::make_unique<StandInNotificationServer>(address_);
    QVERIFY(server_->registered());
    fx.window.reset();
    fx.settle();
    QTRY_COMPARE(server_->notifications().size(), 1);
    QTRY_VERIFY(preferencesText(fx).contains("lastNotified=2013-03-05"));
}

void RemindersTest::insideASandboxThePortalTakesIt() {
    server_.reset();
    QTemporaryDir root;
    const QString marker = root.filePath(QStringLiteral(".flatpak-info"));
    QFile(marker).open(QIODevice::WriteOnly);
    DesktopNotifier::setSandboxMarkerForTests(marker);
    const auto restore = qScopeGuard(
        [] { DesktopNotifier::setSandboxMarkerForTests(QStringLiteral("/.flatpak-info")); });
    StandInNotificationServer portal(address_, StandInNotificationServer::Service::Portal);
    QVERIFY(portal.registered());
    WindowFixture fx(kAnn, fromCivil(2013, 3, 5, 14, 0, 0));
    writePreferences(fx, kOn);
    fx.settle();
    QTRY_COMPARE(portal.portalNotifications().size(), 1);
    const ReceivedPortalNotification& n = portal.portalNotifications().first();
    QCOMPARE(n.notification.value(QStringLiteral("title")).toString(),
             QStringLiteral("Critical day"));
    // Plain text: the portal takes no markup in "body".
    QCOMPARE(n.notification.value(QStringLiteral("body")).toString(),
             QStringLiteral("Ann: Intuitive crosses 50 % today"));
    QCOMPARE(n.notification.value(QStringLiteral("priority")).toString(), QStringLiteral("normal"));
    const QString action = n.notification.value(QStringLiteral("default-action")).toString();
    QVERIFY(!action.isEmpty());
    QCOMPARE(n.buttons(),
             (QList<QPair<QString, QString>>{{QStringLiteral("Open today's power"), action}}));
    QTRY_VERIFY(preferencesText(fx).contains("lastNotified=2013-03-05"));
    portal.invokePortalAction(n.id, action);
    QTRY_VERIFY(panelNamed(*fx.window, ids::today::panel).isVisible());
    QTRY_COMPARE(portal.closeRequests(), QStringList{n.id});
}

QTEST_MAIN(RemindersTest)
#include "test_reminders.moc"
