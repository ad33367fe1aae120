// SPDX-License-Identifier: GPL-3.0-or-later
// The tray items on a StatusNotifier tray, read the way trays read them: a private session bus,
// a stand-in watcher, and calls from a third connection as a tray host makes them.
#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusContext>
#include <QDBusMessage>
#include <QDBusMetaType>
#include <QDBusPendingCall>
#include <QDBusReply>
#include <QDBusServiceWatcher>
#include <QProcess>
#include <QScopeGuard>
#include <QtEndian>
#include <QtTest>
#include <algorithm>

#include "guitest.h"
#include "model/cycles.h"
#include "tray/dbus_tray_types.h"
#include "tray/status_notifier.h"
#include "tray_access.h"

using namespace ondulis;
using namespace ondulis::test;

namespace {

// The tests run at this fixed moment, so nothing depends on the real date. A DateTime counts days,
// so kDay + 1 is the same time on 6 March 2013.
const DateTime kDay = fromCivil(2013, 3, 5, 14, 0, 0);
const QString kAnn = QStringLiteral("Ann;1980;06;15;Bob\"1975;06;02;0;0;1\n");
const QString kWatcherService = QStringLiteral("org.kde.StatusNotifierWatcher");
const QString kItemInterface = QStringLiteral("org.kde.StatusNotifierItem");
const QString kMenuInterface = QStringLiteral("com.canonical.dbusmenu");
// The order must match the cycles' order: word i belongs to item i + 1, so the first Id is
// ondulis-1-emotional.
const char* const kCycleWords[4] = {"emotional", "intellectual", "physical", "intuitive"};

} // namespace

// A watcher as the trays have it: it lists the items registered, in order, and forgets an item
// whose bus name goes away. Given read delays, it reads the n-th item registered that much later
// and lists it once read, as a busy tray does.
class StandInWatcher : public QObject, protected QDBusContext {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.kde.StatusNotifierWatcher")
    Q_PROPERTY(QStringList RegisteredStatusNotifierItems READ items)
    Q_PROPERTY(bool IsStatusNotifierHostRegistered READ hostRegistered)
    Q_PROPERTY(int ProtocolVersion READ protocolVersion)
public:
    StandInWatcher(const QString& address, const QString& connectionName,
                   QList<int> readDelaysMs = {})
        : name_(connectionName), readDelaysMs_(std::move(readDelaysMs)) {
        QDBusConnection bus = QDBusConnection::connectToBus(address, name_);
        names_ = new QDBusServiceWatcher(QString(), bus,
                                         QDBusServiceWatcher::WatchForUnregistration, this);
        connect(names_, &QDBusServiceWatcher::serviceUnregistered, this,
                [this](const QString& service) { items_.removeAll(service); });
        bus.registerObject(QStringLiteral("/StatusNotifierWatcher"), this,
                           QDBusConnection::ExportAllContents);
        registered_ = bus.registerService(kWatcherService);
    }
    ~StandInWatcher() override {
        QDBusConnection(name_).unregisterService(kWatcherService);
        QDBusConnection::disconnectFromBus(name_);
    }
    bool registered() const { return registered_; }
    QStringList items() const { return items_; }
    bool hostRegistered() const { return true; }
    int protocolVersion() const { return 0; }

public slots:
    void RegisterStatusNotifierItem(const QString& service) {
        // As trays do, it reads the new item (without waiting for the answer).
        QDBusMessage get = QDBusMessage::createMethodCall(
            service, QStringLiteral("/StatusNotifierItem"),
            QStringLiteral("org.freedesktop.DBus.Properties"), QStringLiteral("Get"));
        get << kItemInterface << QStringLiteral("Id");
        names_->addWatchedService(service);
        if (!readDelaysMs_.isEmpty()) {
            const int delay = readDelaysMs_[registrations_++ % readDelaysMs_.size()];
            QTimer::singleShot(delay, this, [this, get, service] {
                auto* read =
                    new QDBusPendingCallWatcher(QDBusConnection(name_).asyncCall(get), this);
                connect(read, &QDBusPendingCallWatcher::finished, this,
                        [this, service](QDBusPendingCallWatcher* c) {
                            c->deleteLater();
                            if (!c->isError() && !items_.contains(service)) items_ << service;
                        });
            });
            return;
        }
        QDBusConnection(name_).asyncCall(get);
        if (!items_.contains(service)) items_ << service;
        emit StatusNotifierItemRegistered(service);
    }
    void RegisterStatusNotifierHost(const QString&) {}

signals:
    void StatusNotifierItemRegistered(const QString& service);
    void StatusNotifierItemUnregistered(const QString& service);
    void StatusNotifierHostRegistered();

private:
    QString name_;
    QList<int> readDelaysMs_;
    int registrations_ = 0;
    QDBusServiceWatcher* names_ = nullptr;
    QStringList items_;
    bool registered_ = false;
};

class StatusNotifierTest : public QObject {
    Q_OBJECT
signals:
    // Relayed from the item's D-Bus signals.
    void newIcon();
    void newToolTip();

private slots:
    void initTestCase();
    void cleanupTestCase();
    void cleanup();
    void fourItemsRegisterInOrderEachWithItsOwnIdTitleHintAndPicture();
    void behindASandboxsProxyTheItemsGoByTheirUniqueNames();
    void aNameWithMarkupReachesTheTrayEscapedOnce_data();
    void aNameWithMarkupReachesTheTrayEscapedOnce();
    void itemsKeepTheirOrderOnATrayThatReadsThemLate();
    void aHugeGroupQuestionGetsEachKnownItemOnce();
    void anItemWhoseConnectionDropsIsMadeAndRegisteredAgain();
    void theExportedMenuOpensThePanels();
    void aBurstOfMenuClicksRunsOneActionAtATime_data();
    void aBurstOfMenuClicksRunsOneActionAtATime();
    void activateOpensTheProgramsMenuWhereTheTraySays();
    void oneIconModeLeavesOneItem();
    void aNewDayIsSignalledToTheTray();
    void aRestartedWatcherHearsOfTheItemsAgain();
    void aTrayThatForgetsTheIdAndMenuItReadHearsThemAgain();
    void aTrayAwayForTenSecondsBringsTheWindowAndItsReturnHidesIt();

private slots:
    void itemPropertiesChanged(const QDBusMessage& message) { changes_ << message; }

private:
    QVariant property(const QString& service, const QString& path, const QString& interface,
                      const QString& name);
    QDBusMessage call(const QString& service, const QString& path, const QString& interface,
                      const QString& method, const QVariantList& arguments = {});
    std::unique_ptr<WindowFixture> startWithTray(const QString& line = kAnn,
                                                 const QList<int>& readDelaysMs = {});
    QStringList expectedItems() const;

    QProcess bus_;
    QString address_;
    std::unique_ptr<StandInWatcher> watcher_;
    int watchers_ = 0;
    QList<QDBusMessage> changes_;
};

void StatusNotifierTest::initTestCase() {
    registerDBusTrayTypes();
    // With --nofork the daemon stays the process that bus_ controls, so terminate reaches it.
    // --print-address=1 writes the address to standard output, where readLine finds it.
    bus_.start(QStringLiteral("dbus-daemon"),
               {QStringLiteral("--session"), QStringLiteral("--nofork"),
                QStringLiteral("--print-address=1"),
                QStringLiteral("--address=unix:tmpdir=") + QDir::tempPath()});
    QVERIFY2(bus_.waitForStarted(), "dbus-daemon did not start");
    // A started process may not have printed its address yet; canReadLine turns true only when a
    // whole line is there.
    QTRY_VERIFY(bus_.canReadLine());
    address_ = QString::fromUtf8(bus_.readLine()).trimmed();
    QVERIFY(!address_.isEmpty());
    QVERIFY(QDBusConnection::connectToBus(address_, QStringLiteral("host")).isConnected());
    // Must come before the first window is built, so that its tray presence looks for the watcher
    // on the private bus.
    TrayPresence::setSessionBusForTests(address_);
}

void StatusNotifierTest::cleanupTestCase() {
    TrayPresence::setSessionBusForTests({});
    QDBusConnection::disconnectFromBus(QStringLiteral("host"));
    bus_.terminate();
    bus_.waitForFinished();
}

// Runs after failed tests as well, where a check has returned early. A watcher left over would
// keep the service name and the next startWithTray would return null.
void StatusNotifierTest::cleanup() {
    watcher_.reset();
}

// On an error, or after 5000 ms without an answer, the result is an error message, so callers can
// tell failure by its type.
QDBusMessage StatusNotifierTest::call(const QString& service, const QString& path,
                                      const QString& interface, const QString& method,
                                      const QVariantList& arguments) {
    QDBusMessage m = QDBusMessage::createMethodCall(service, path, interface, method);
    m.setArguments(arguments);
    // The items live on this thread: the call waits with the event loop running.
    return QDBusConnection(QStringLiteral("host")).call(m, QDBus::BlockWithGui, 5000);
}

QVariant StatusNotifierTest::property(const QString& service, const QString& path,
                                      const QString& interface, const QString& name) {
    const QDBusMessage reply =
        call(service, path, QStringLiteral("org.freedesktop.DBus.Properties"),
             QStringLiteral("Get"), {interface, name});
    // A failed read gives an invalid QVariant, so the error text is not taken for the property's
    // value.
    if (reply.type() != QDBusMessage::ReplyMessage) return {};
    return reply.arguments().value(0).value<QDBusVariant>().variant();
}

std::unique_ptr<WindowFixture> StatusNotifierTest::startWithTray(const QString& line,
                                                                 const QList<int>& readDelaysMs) {
    watcher_ = std::make_unique<StandInWatcher>(
        address_, QStringLiteral("watcher%1").arg(++watchers_), readDelaysMs);
    if (!watcher_->registered()) return nullptr;
    auto fx = std::make_unique<WindowFixture>(line, kDay);
    fx->settle();
    return fx;
}

void StatusNotifierTest::fourItemsRegisterInOrderEachWithItsOwnIdTitleHintAndPicture() {
    auto fx = startWithTray();
    QVERIFY(fx);
    MainWindow& w = *fx->window;
    QTRY_COMPARE(watcher_->items().size(), 4);
    QCOMPARE(w.tray().presence().place(), TrayPresence::Place::StatusNotifier);
    QVERIFY(!w.tray().presence().noTray());
    const QString pid = QString::number(QCoreApplication::applicationPid());
    for (int i = 0; i < 4; ++i) {
        const QString service = watcher_->items()[i];
        // Registered one after the other, in the cycles' order.
        QCOMPARE(service, QStringLiteral("org.kde.StatusNotifierItem-%1-%2").arg(pid).arg(i + 1));
        const auto* item = control<TrayItem>(w, ids::tray::icons[i]);
        const QString path = QStringLiteral("/StatusNotifierItem");
        QCOMPARE(property(service, path, kItemInterface, "Id").toString(),
                 QStringLiteral("ondulis-%1-%2").arg(i + 1).arg(kCycleWords[i]));
        const QString title = property(service, path, kItemInterface, "Title").toString();
        QVERIFY2(title.contains(kCycleWords[i]) && title.contains(" %"), qPrintable(title));
        QCOMPARE(property(service, path, kItemInterface, "Status").toString(), "Active");
        QCOMPARE(property(service, path, kItemInterface, "ItemIsMenu").toBool(), false);
        QCOMPARE(property(service, path, kItemInterface, "Menu").value<QDBusObjectPath>().path(),
                 "/MenuBar");
        const auto tip =
            qdbus_cast<DBusToolTip>(property(service, path, kItemInterface, "ToolTip"));
        QCOMPARE(tip.text, item->toolTip());
        QVERIFY(tip.text.contains("Ann"));
        // The picture at the sizes trays ask for, as ARGB in network byte order.
        const auto pictures =
            qdbus_cast<DBusPictures>(property(service, path, kItemInterface, "IconPixmap"));
        QStringList sizes;
        for (const DBusPicture& p : pictures)
            sizes << QStringLiteral("%1x%2").arg(p.width).arg(p.height);
        QVERIFY2(sizes.contains("22x22") && sizes.contains("48x48"), qPrintable(sizes.join(' ')));
        for (const DBusPicture& p : pictures) {
            if (p.width != 22) continue;
            const QImage expected =
                item->icon().pixmap(22).toImage().convertToFormat(QImage::Format_ARGB32);
            const auto* pixels = reinterpret_cast<const quint32*>(p.pixels.constData());
            for (const QPoint at : {QPoint(11, 11), QPoint(3, 18), QPoint(0, 0)})
                QCOMPARE(qFromBigEndian(pixels[at.y() * 22 + at.x()]), expected.pixel(at));
        }
    }
}

void StatusNotifierTest::behindASandboxsProxyTheItemsGoByTheirUniqueNames() {
    // A Flatpak's bus: the proxy lets the program own only names below its application id.
    QTemporaryDir dir;
    const QString socket = dir.path() + QStringLiteral("/bus");
    QProcess proxy;
    proxy.start(QStringLiteral("xdg-dbus-proxy"),
                {address_, socket, QStringLiteral("--filter"),
                 QStringLiteral("--own=org.ondulis.Ondulis.*"),
                 QStringLiteral("--talk=org.kde.StatusNotifierWatcher")});
    if (!proxy.waitForStarted()) QSKIP("xdg-dbus-proxy is not there");
    auto stopProxy = qScopeGuard([&proxy] {
        proxy.terminate();
        proxy.waitForFinished();
    });
    QTRY_VERIFY(QFileInfo::exists(socket));
    TrayPresence::setSessionBusForTests(QStringLiteral("unix:path=") + socket);
    auto backToTheBus = qScopeGuard([this] { TrayPresence::setSessionBusForTests(address_); });
    auto fx = startWithTray();
    QVERIFY(fx);
    QTRY_COMPARE(watcher_->items().size(), 4);
    // Four connections, four unique names, each item answering under its own.
    QSet<QString> names;
    for (int i = 0; i < 4; ++i) {
        const QString service = watcher_->items()[i];
        QVERIFY2(service.startsWith(QLatin1Char(':')), qPrintable(service));
        names << service;
        QCOMPARE(property(service, QStringLiteral("/StatusNotifierItem"), kItemInterface, "Id")
                     .toString(),
                 QStringLiteral("ondulis-%1-%2").arg(i + 1).arg(kCycleWords[i]));
    }
    QCOMPARE(names.size(), 4);
}

void StatusNotifierTest::aNameWithMarkupReachesTheTrayEscapedOnce_data() {
    QTest::addColumn<QString>("line");
    QTest::addColumn<int>("items");
    QTest::addColumn<QString>("text"); // %1 to %4: person 1's powers
    QTest::newRow("bold tags, four icons")
        << QStringLiteral("<b>Ann</b>;1980;06;15;Bob\"1975;06;02;0;0;1\n") << 4
        << QStringLiteral("Hello &lt;b&gt;Ann&lt;/b&gt;. Today you have %1 % of your emotional "
                          "power");
    QTest::newRow("an ampersand and tags, one icon")
        << QStringLiteral("Ann & <i>Lee</i>;1980;06;15;Bob\"1975;06;02;0;1;1\n") << 1
        << QStringLiteral("Hello Ann &amp; &lt;i&gt;Lee&lt;/i&gt;.\nToday your powers are :\n"
                          "%1 % emotional\n%2 % intellectual\n%3 % physical\n%4 % intuitive");
}

// The tray draws the tooltip's text as markup: a name shows as typed, escaped once, with nothing
// of the escape another tray side needs (no invisible joiners).
void StatusNotifierTest::aNameWithMarkupReachesTheTrayEscapedOnce() {
    QFETCH(QString, line);
    QFETCH(int, items);
    QFETCH(QString, text);
    auto fx = startWithTray(line);
    QVERIFY(fx);
    QTRY_COMPARE(watcher_->items().size(), items);
    const Powers p = powersOn(encodeDate(1980, 6, 15), kDay);
    const auto tip = qdbus_cast<DBusToolTip>(
        property(watcher_->items()[0], "/StatusNotifierItem", kItemInterface, "ToolTip"));
    for (int i = 0; i < 4; ++i)
        text.replace(QLatin1Char('%') + QString::number(i + 1), QString::number(p.value[i]));
    QCOMPARE(tip.text, text);
}

QStringList StatusNotifierTest::expectedItems() const {
    QStringList items;
    for (int i = 1; i <= 4; ++i)
        items << QStringLiteral("org.kde.StatusNotifierItem-%1-%2")
                     .arg(QCoreApplication::applicationPid())
                     .arg(i);
    return items;
}

void StatusNotifierTest::itemsKeepTheirOrderOnATrayThatReadsThemLate() {
    // The first item is read after the pause ran out and the second is waiting: that read is
    // not the second item's, which is still waited for.
    auto fx = startWithTray(kAnn, {1300, 900, 100, 100});
    QVERIFY(fx);
    QTRY_COMPARE_WITH_TIMEOUT(watcher_->items().size(), 4, 10000);
    QCOMPARE(watcher_->items(), expectedItems());
}

void StatusNotifierTest::aHugeGroupQuestionGetsEachKnownItemOnce() {
    auto fx = startWithTray();
    QVERIFY(fx);
    QTRY_COMPARE(watcher_->items().size(), 4);
    const QString service = watcher_->items()[1];
    // A million ids (a 4 MB question), repeated and unknown ones among them.
    QList<int> ids(1000000, 2);
    ids << 99 << -5 << 0 << 2 << 1 << 1000001;
    const QDBusMessage reply = call(service, "/MenuBar", kMenuInterface, "GetGroupProperties",
                                    {QVariant::fromValue(ids), QStringList()});
    QCOMPARE(reply.type(), QDBusMessage::ReplyMessage);
    const auto answer = qdbus_cast<DBusMenuItemPropertiesList>(reply.arguments().value(0));
    QList<int> answered;
    for (const DBusMenuItemProperties& p : answer)
        answered << p.id;
    QCOMPARE(answered, QList<int>({2, 0, 1}));
    QCOMPARE(answer[0].properties.value("label").toString(), "Graphic");
    // The item kept its connection: still on the tray, still answering.
    QCOMPARE(watcher_->items(), expectedItems());
    QCOMPARE(property(service, "/MenuBar", kMenuInterface, "Version").toUInt(), 3u);
}

void StatusNotifierTest::anItemWhoseConnectionDropsIsMadeAndRegisteredAgain() {
    auto fx = startWithTray();
    QVERIFY(fx);
    QTRY_COMPARE(watcher_->items().size(), 4);
    // The bus closes the third item's connection (as it does after an answer over its limit).
    QString name;
    for (int made = 1; made < 1000 && name.isEmpty(); ++made) {
        const QString candidate = QStringLiteral("ondulis-tray-3-%1").arg(made);
        if (QDBusConnection(candidate).isConnected()) name = candidate;
    }
    QVERIFY(!name.isEmpty());
    QDBusConnection::disconnectFromBus(name);
    QTRY_COMPARE(watcher_->items().size(), 3);
    // It comes back on a connection of its own, in the tray again and answering.
    QTRY_COMPARE_WITH_TIMEOUT(watcher_->items().size(), 4, 10000);
    const QString service = expectedItems()[2];
    QVERIFY(watcher_->items().contains(service));
    QCOMPARE(property(service, "/StatusNotifierItem", kItemInterface, "Id").toString(),
             QStringLiteral("ondulis-3-physical"));
}

void StatusNotifierTest::theExportedMenuOpensThePanels() {
    auto fx = startWithTray();
    QVERIFY(fx);
    MainWindow& w = *fx->window;
    QTRY_COMPARE(watcher_->items().size(), 4);
    const QString service = watcher_->items()[2];
    QCOMPARE(property(service, "/MenuBar", kMenuInterface, "Version").toUInt(), 3u);
    // Every method and signal of the protocol is there (Qt leaves out what it cannot marshal).
    const QString xml =
        call(service, "/MenuBar", "org.freedesktop.DBus.Introspectable", "Introspect")
            .arguments()
            .value(0)
            .toString();
    for (const char* member :
         {"GetLayout", "GetGroupProperties", "GetProperty", "Event", "EventGroup", "AboutToShow",
          "AboutToShowGroup", "ItemsPropertiesUpdated", "LayoutUpdated", "ItemActivationRequested"})
        QVERIFY2(xml.contains(QStringLiteral("name=\"%1\"").arg(member)), member);
    const QDBusMessage reply =
        call(service, "/MenuBar", kMenuInterface, "GetLayout", {0, -1, QStringList()});
    QCOMPARE(reply.type(), QDBusMessage::ReplyMessage);
    const auto layout = qdbus_cast<DBusMenuLayout>(reply.arguments().value(1));
    QStringList labels;
    int todayId = -1;
    for (const DBusMenuLayout& entry : layout.children) {
        labels << entry.properties.value("label").toString();
        QVERIFY(entry.properties.value("enabled").toBool());
        if (labels.last() == "Today's power") todayId = entry.id;
    }
    QCOMPARE(labels, QStringList({"Today's power", "Graphic", "Statistic", "Setup birthdays",
                                  "Config", "About", "Quit"}));
    // A click in the tray's menu opens today's power.
    QVERIFY(!w.isVisible());
    const QDBusMessage clicked =
        call(service, "/MenuBar", kMenuInterface, "Event",
             {todayId, QStringLiteral("clicked"), QVariant::fromValue(QDBusVariant(0)), 0u});
    QCOMPARE(clicked.type(), QDBusMessage::ReplyMessage);
    QTRY_VERIFY(
        control<Panel>(panelNamed(w, ids::today::panel), ids::today::panel)->isVisibleTo(&w) &&
        w.isVisible());
    // An item that is not there is an error, not a click.
    QCOMPARE(call(service, "/MenuBar", kMenuInterface, "Event",
                  {99, QStringLiteral("clicked"), QVariant::fromValue(QDBusVariant(0)), 0u})
                 .type(),
             QDBusMessage::ErrorMessage);
}

void StatusNotifierTest::aBurstOfMenuClicksRunsOneActionAtATime_data() {
    QTest::addColumn<QString>("burst");
    QTest::newRow("one EventGroup call of 10,000 clicks") << "group";
    QTest::newRow("10,000 Event calls sent without waiting") << "events";
    QTest::newRow("10,000 triggers queued in the program") << "triggers";
}

void StatusNotifierTest::aBurstOfMenuClicksRunsOneActionAtATime() {
    QFETCH(QString, burst);
    auto fx = startWithTray();
    QVERIFY(fx);
    MainWindow& w = *fx->window;
    QTRY_COMPARE(watcher_->items().size(), 4);
    const QString service = watcher_->items()[0];
    // Every panel a click can open, in turn; Quit is left out.
    const QStringList items = {ids::tray::todayItem, ids::tray::chartItem,
                               ids::tray::statisticsItem, ids::tray::configItem,
                               ids::tray::aboutItem};
    const QList<QAction*> actions = TrayIconsTestAccess::menu(w.tray())->actions();
    QList<int> ids;
    for (const QString& name : items)
        ids << int(actions.indexOf(control<QAction>(w, name))) + 1;
    // Each show of a panel is one show routine that ran; where the stack stood at each tells
    // whether one ran inside another (about 1.5 kB a level on this build; 10,000 levels were
    // the crash).
    buildEveryPanel(w);
    struct ShowCounter : QObject {
        int shows = 0;
        quintptr low = ~quintptr(0), high = 0;
        bool eventFilter(QObject*, QEvent* event) override {
            if (event->type() == QEvent::Show) {
                ++shows;
                const auto at = quintptr(__builtin_frame_address(0));
                low = std::min(low, at);
                high = std::max(high, at);
            }
            return false;
        }
    } counter;
    const QList<Panel*> panels = w.findChildren<Panel*>(QString(), Qt::FindDirectChildrenOnly);
    for (Panel* p : panels)
        p->installEventFilter(&counter);

    constexpr int kClicks = 10000;
    const QVariant noData = QVariant::fromValue(QDBusVariant(0));
    if (burst == "group") {
        DBusMenuEvents events;
        for (int i = 0; i < kClicks; ++i)
            events << DBusMenuEvent{ids[i % ids.size()], QStringLiteral("clicked"), QDBusVariant(0),
                                    0u};
        const QDBusMessage reply =
            call(service, "/MenuBar", kMenuInterface, "EventGroup", {QVariant::fromValue(events)});
        QCOMPARE(reply.type(), QDBusMessage::ReplyMessage);
        QCOMPARE(qdbus_cast<QList<int>>(reply.arguments().value(0)), QList<int>());
    } else if (burst == "events") {
        QDBusConnection host(QStringLiteral("host"));
        const QString owner = host.interface()->serviceOwner(service).value();
        QList<QDBusPendingCall> calls;
        for (int i = 0; i < kClicks; ++i) {
            QDBusMessage m =
                QDBusMessage::createMethodCall(owner, "/MenuBar", kMenuInterface, "Event");
            m.setArguments({ids[i % ids.size()], QStringLiteral("clicked"), noData, 0u});
            calls << host.asyncCall(m, 60000);
        }
        // Answered by this very thread, so the wait runs its event loop.
        const auto answered = [&calls] {
            return std::all_of(calls.begin(), calls.end(),
                               [](const QDBusPendingCall& c) { return c.isFinished(); });
        };
        QTRY_VERIFY_WITH_TIMEOUT(answered(), 120000);
        for (const QDBusPendingCall& c : calls)
            QVERIFY2(!c.isError(), qPrintable(c.error().message()));
    } else {
        for (int i = 0; i < kClicks; ++i)
            QTimer::singleShot(0, actions[ids[i % ids.size()] - 1], &QAction::trigger);
    }
    // The first click runs; the rest came while it was pending or running.
    QTRY_VERIFY(w.isVisible());
    QTRY_VERIFY(!control<Timer>(w, ids::window::fadeTimer)->enabled());
    QStringList visible;
    for (const Panel* p : panels)
        if (!p->isHidden()) visible << p->objectName();
    QCOMPARE(visible.size(), 1);
    QVERIFY(counter.shows >= 1);
    // Show routines that run one after the other stand a frame or two apart at most.
    QVERIFY2(counter.high - counter.low < 32 * 1024,
             qPrintable(QStringLiteral("%1 bytes of stack between the shows of %2 runs")
                            .arg(counter.high - counter.low)
                            .arg(counter.shows)));
    // One call's clicks: the first one runs and the others are dropped while it waits.
    if (burst == "group") {
        QCOMPARE(visible, QStringList{ids::today::panel});
        QCOMPARE(counter.shows, 1);
    }
}

void StatusNotifierTest::activateOpensTheProgramsMenuWhereTheTraySays() {
    auto fx = startWithTray();
    QVERIFY(fx);
    MainWindow& w = *fx->window;
    QTRY_COMPARE(watcher_->items().size(), 4);
    QMenu* menu = TrayIconsTestAccess::menu(w.tray());
    QVERIFY(!menu->isVisible());
    QCOMPARE(
        call(watcher_->items()[1], "/StatusNotifierItem", kItemInterface, "Activate", {120, 230})
            .type(),
        QDBusMessage::ReplyMessage);
    QTRY_VERIFY(menu->isVisible());
    QCOMPARE(menu->pos(), QPoint(120, 230));
    // The window then opens on the screen of that tray.
    QCOMPARE(w.tray().presence().trayGeometry().topLeft(), QPoint(120, 230));
    menu->hide();
}

void StatusNotifierTest::oneIconModeLeavesOneItem() {
    auto fx = startWithTray();
    QVERIFY(fx);
    MainWindow& w = *fx->window;
    QTRY_COMPARE(watcher_->items().size(), 4);
    const QString first = watcher_->items()[0];
    trigger(w, ids::tray::configItem);
    fadeToEnd(w);
    control<QCheckBox>(panelNamed(w, ids::config::panel), ids::config::oneIconBox)
        ->setChecked(true);
    // The other three close their connections; the tray forgets them.
    QTRY_COMPARE(watcher_->items(), QStringList{first});
    QCOMPARE(property(first, "/StatusNotifierItem", kItemInterface, "Title").toString(), "Ondulis");
    const auto tip =
        qdbus_cast<DBusToolTip>(property(first, "/StatusNotifierItem", kItemInterface, "ToolTip"));
    QVERIFY2(tip.text.contains("Today your powers are :"), qPrintable(tip.text));
    control<QCheckBox>(panelNamed(w, ids::config::panel), ids::config::oneIconBox)
        ->setChecked(false);
    QTRY_COMPARE(watcher_->items().size(), 4);
    QCOMPARE(watcher_->items()[0], first);
}

void StatusNotifierTest::aNewDayIsSignalledToTheTray() {
    auto fx = startWithTray();
    QVERIFY(fx);
    MainWindow& w = *fx->window;
    QTRY_COMPARE(watcher_->items().size(), 4);
    const QString service = watcher_->items()[0];
    const QString owner =
        QDBusConnection(QStringLiteral("host")).interface()->serviceOwner(service).value();
    QSignalSpy icons(this, SIGNAL(newIcon()));
    QSignalSpy tips(this, SIGNAL(newToolTip()));
    QDBusConnection host(QStringLiteral("host"));
    QVERIFY(host.connect(owner, "/StatusNotifierItem", kItemInterface, "NewIcon", this,
                         SIGNAL(newIcon())));
    QVERIFY(host.connect(owner, "/StatusNotifierItem", kItemInterface, "NewToolTip", this,
                         SIGNAL(newToolTip())));
    const auto before = qdbus_cast<DBusToolTip>(
        property(service, "/StatusNotifierItem", kItemInterface, "ToolTip"));
    fx->clock = kDay + 1;
    fire(w, ids::banner::dayCheckTimer);
    QTRY_VERIFY(!tips.isEmpty());
    QTRY_VERIFY(!icons.isEmpty());
    const auto after = qdbus_cast<DBusToolTip>(
        property(service, "/StatusNotifierItem", kItemInterface, "ToolTip"));
    QVERIFY(after.text != before.text);
    QCOMPARE(after.text, control<TrayItem>(w, ids::tray::emotionalIcon)->toolTip());
}

void StatusNotifierTest::aRestartedWatcherHearsOfTheItemsAgain() {
    auto fx = startWithTray();
    QVERIFY(fx);
    MainWindow& w = *fx->window;
    QTRY_COMPARE(watcher_->items().size(), 4);
    // The panel restarts: a new watcher takes the name.
    watcher_.reset();
    // The old watcher had to go first: assigning directly would build the new one while the old
    // still owned the service name, and its claim would fail.
    watcher_ =
        std::make_unique<StandInWatcher>(address_, QStringLiteral("watcher%1").arg(++watchers_));
    QVERIFY(watcher_->registered());
    // The new list starts empty, so four entries can only come from the items registering again.
    QTRY_COMPARE(watcher_->items().size(), 4);
    QCOMPARE(w.tray().presence().place(), TrayPresence::Place::StatusNotifier);
    QVERIFY(!w.tray().presence().noTray());
}

void StatusNotifierTest::aTrayThatForgetsTheIdAndMenuItReadHearsThemAgain() {
    // GNOME's extension clears the Id and Menu it read when it sees the item's name appear and
    // drops the item if they are still empty when it looks again: each item says both again
    // after the tray's first read.
    changes_.clear();
    QDBusConnection host(QStringLiteral("host"));
    QVERIFY(host.connect(QString(), QStringLiteral("/StatusNotifierItem"),
                         QStringLiteral("org.freedesktop.DBus.Properties"),
                         QStringLiteral("PropertiesChanged"), this,
                         SLOT(itemPropertiesChanged(QDBusMessage))));
    const auto stopListening = qScopeGuard([&] {
        host.disconnect(QString(), QStringLiteral("/StatusNotifierItem"),
                        QStringLiteral("org.freedesktop.DBus.Properties"),
                        QStringLiteral("PropertiesChanged"), this,
                        SLOT(itemPropertiesChanged(QDBusMessage)));
    });
    auto fx = startWithTray();
    QVERIFY(fx);
    QTRY_COMPARE(watcher_->items().size(), 4);
    const auto idsSaid = [this] {
        QStringList ids;
        for (const QDBusMessage& m : std::as_const(changes_)) {
            const QList<QVariant> args = m.arguments();
            if (args.size() != 3 || args[0].toString() != kItemInterface) continue;
            const QVariantMap changed = qdbus_cast<QVariantMap>(args[1]);
            if (qdbus_cast<QDBusObjectPath>(changed.value(QStringLiteral("Menu"))).path() !=
                QLatin1String("/MenuBar"))
                continue;
            const QString id = changed.value(QStringLiteral("Id")).toString();
            if (!ids.contains(id)) ids << id;
        }
        ids.sort();
        return ids;
    };
    QTRY_COMPARE(idsSaid(), QStringList({"ondulis-1-emotional", "ondulis-2-intellectual",
                                         "ondulis-3-physical", "ondulis-4-intuitive"}));
}

void StatusNotifierTest::aTrayAwayForTenSecondsBringsTheWindowAndItsReturnHidesIt() {
    auto fx = startWithTray();
    QVERIFY(fx);
    MainWindow& w = *fx->window;
    QTRY_COMPARE(watcher_->items().size(), 4);
    TrayPresence& presence = w.tray().presence();
    watcher_.reset();
    QTRY_COMPARE(presence.place(), TrayPresence::Place::Nowhere);
    // A moment's grace: a panel that restarts takes the items back unseen.
    QVERIFY(!presence.noTray());
    QVERIFY(control<Timer>(w, ids::tray::trayAwayTimer)->enabled());
    QCOMPARE(control<Timer>(w, ids::tray::trayAwayTimer)->interval(), 10000);
    fire(w, ids::tray::trayAwayTimer);
    QVERIFY(presence.noTray());
    QVERIFY(presence.noTrayWindow()->isVisible());
    watcher_ =
        std::make_unique<StandInWatcher>(address_, QStringLiteral("watcher%1").arg(++watchers_));
    QVERIFY(watcher_->registered());
    QTRY_COMPARE(watcher_->items().size(), 4);
    QVERIFY(!presence.noTray());
    QVERIFY(!presence.noTrayWindow()->isVisible());
    QVERIFY(!control<Timer>(w, ids::tray::trayAwayTimer)->enabled());
}

// Both Q_OBJECT classes are defined in this source, so their generated code has to be included
// after them.
QTEST_MAIN(StatusNotifierTest)
#include "test_status_notifier.moc"
