// SPDX-License-Identifier: GPL-3.0-or-later
#include "tray/status_notifier.h"

#include <QAction>
#include <QCoreApplication>
#include <QDBusArgument>
#include <QDBusMessage>
#include <QDBusMetaType>
#include <QGuiApplication>
#include <QImage>
#include <QMenu>
#include <QPixmap>
#include <QTimer>
#include <QtEndian>
#include <atomic>

#include "toolkit/platform.h"

namespace ondulis {

QDBusArgument& operator<<(QDBusArgument& out, const DBusPicture& p) {
    out.beginStructure();
    out << p.width << p.height << p.pixels;
    out.endStructure();
    return out;
}
const QDBusArgument& operator>>(const QDBusArgument& in, DBusPicture& p) {
    in.beginStructure();
    in >> p.width >> p.height >> p.pixels;
    in.endStructure();
    return in;
}

QDBusArgument& operator<<(QDBusArgument& out, const DBusToolTip& t) {
    out.beginStructure();
    out << t.iconName << t.pictures << t.title << t.text;
    out.endStructure();
    return out;
}
const QDBusArgument& operator>>(const QDBusArgument& in, DBusToolTip& t) {
    in.beginStructure();
    in >> t.iconName >> t.pictures >> t.title >> t.text;
    in.endStructure();
    return in;
}

QDBusArgument& operator<<(QDBusArgument& out, const DBusMenuLayout& item) {
    out.beginStructure();
    out << item.id << item.properties;
    out.beginArray(qMetaTypeId<QDBusVariant>());
    for (const DBusMenuLayout& child : item.children)
        out << QDBusVariant(QVariant::fromValue(child));
    out.endArray();
    out.endStructure();
    return out;
}
const QDBusArgument& operator>>(const QDBusArgument& in, DBusMenuLayout& item) {
    in.beginStructure();
    in >> item.id >> item.properties;
    in.beginArray();
    item.children.clear();
    while (!in.atEnd()) {
        QDBusVariant child;
        in >> child;
        item.children << qdbus_cast<DBusMenuLayout>(child.variant());
    }
    in.endArray();
    in.endStructure();
    return in;
}

QDBusArgument& operator<<(QDBusArgument& out, const DBusMenuItemProperties& p) {
    out.beginStructure();
    out << p.id << p.properties;
    out.endStructure();
    return out;
}
const QDBusArgument& operator>>(const QDBusArgument& in, DBusMenuItemProperties& p) {
    in.beginStructure();
    in >> p.id >> p.properties;
    in.endStructure();
    return in;
}

QDBusArgument& operator<<(QDBusArgument& out, const DBusMenuItemPropertyNames& p) {
    out.beginStructure();
    out << p.id << p.names;
    out.endStructure();
    return out;
}
const QDBusArgument& operator>>(const QDBusArgument& in, DBusMenuItemPropertyNames& p) {
    in.beginStructure();
    in >> p.id >> p.names;
    in.endStructure();
    return in;
}

QDBusArgument& operator<<(QDBusArgument& out, const DBusMenuEvent& e) {
    out.beginStructure();
    out << e.id << e.eventId << e.data << e.timestamp;
    out.endStructure();
    return out;
}
const QDBusArgument& operator>>(const QDBusArgument& in, DBusMenuEvent& e) {
    in.beginStructure();
    in >> e.id >> e.eventId >> e.data >> e.timestamp;
    in.endStructure();
    return in;
}

void registerDBusTrayTypes() {
    static const bool registered = [] {
        qDBusRegisterMetaType<DBusPicture>();
        qDBusRegisterMetaType<DBusPictures>();
        qDBusRegisterMetaType<DBusToolTip>();
        qDBusRegisterMetaType<DBusMenuLayout>();
        qDBusRegisterMetaType<DBusMenuItemProperties>();
        qDBusRegisterMetaType<DBusMenuItemPropertiesList>();
        qDBusRegisterMetaType<DBusMenuItemPropertyNames>();
        qDBusRegisterMetaType<DBusMenuItemPropertyNamesList>();
        qDBusRegisterMetaType<DBusMenuEvent>();
        qDBusRegisterMetaType<DBusMenuEvents>();
        // The exported signals and slots name the lists by these aliases.
        qRegisterMetaType<DBusPictures>("ondulis::DBusPictures");
        qRegisterMetaType<DBusMenuItemPropertiesList>("ondulis::DBusMenuItemPropertiesList");
        qRegisterMetaType<DBusMenuItemPropertyNamesList>("ondulis::DBusMenuItemPropertyNamesList");
        qRegisterMetaType<DBusMenuEvents>("ondulis::DBusMenuEvents");
        return true;
    }();
    Q_UNUSED(registered);
}

DBusPictures dbusPictures(const QIcon& icon) {
    DBusPictures out;
    if (icon.isNull()) return out;
    // Panels from 16 px high to HiDPI ones at twice 24 and 32.
    for (const int size : {16, 22, 24, 32, 48, 64}) {
        const QImage image = icon.pixmap(QSize(size, size))
                                 .toImage()
                                 .scaled(size, size, Qt::KeepAspectRatio, Qt::SmoothTransformation)
                                 .convertToFormat(QImage::Format_ARGB32);
        if (image.isNull()) continue;
        DBusPicture picture{image.width(), image.height(), {}};
        picture.pixels.resize(qsizetype(image.width()) * image.height() * 4);
        auto* to = reinterpret_cast<quint32*>(picture.pixels.data());
        for (int y = 0; y < image.height(); ++y) {
            const auto* line = reinterpret_cast<const quint32*>(image.constScanLine(y));
            for (int x = 0; x < image.width(); ++x)
                *to++ = qToBigEndian(line[x]);
        }
        out << picture;
    }
    return out;
}

// ---------------------------------------------------------------------------------------------
// The menu

namespace {

constexpr int kRootId = 0;

// dbusmenu marks a mnemonic with "_"; the program's captions have none.
QString dbusLabel(const QString& text) {
    QString label = text;
    label.replace(QLatin1Char('_'), QStringLiteral("__"));
    label.remove(QLatin1Char('&'));
    return label;
}

} // namespace

DBusMenuExporter::DBusMenuExporter(QMenu* menu, QObject* parent) : QObject(parent), menu_(menu) {
    for (QAction* action : menu->actions())
        connect(action, &QAction::changed, this, [this] {
            ++revision_;
            emit LayoutUpdated(revision_, kRootId);
        });
}

QAction* DBusMenuExporter::actionOf(int id) const {
    if (!menu_) return nullptr;
    const QList<QAction*> actions = menu_->actions();
    return id >= 1 && id <= actions.size() ? actions[id - 1] : nullptr;
}

QVariantMap DBusMenuExporter::propertiesOf(int id, const QStringList& names) const {
    QVariantMap all;
    if (id == kRootId) {
        all.insert(QStringLiteral("children-display"), QStringLiteral("submenu"));
    } else if (const QAction* action = actionOf(id)) {
        if (action->isSeparator())
            all.insert(QStringLiteral("type"), QStringLiteral("separator"));
        else
            all.insert(QStringLiteral("label"), dbusLabel(action->text()));
        all.insert(QStringLiteral("enabled"), action->isEnabled());
        all.insert(QStringLiteral("visible"), action->isVisible());
    }
    if (names.isEmpty()) return all;
    QVariantMap asked;
    for (const QString& name : names)
        if (all.contains(name)) asked.insert(name, all.value(name));
    return asked;
}

uint DBusMenuExporter::GetLayout(int parentId, int recursionDepth, const QStringList& propertyNames,
                                 DBusMenuLayout& layout) {
    layout = DBusMenuLayout{parentId, propertiesOf(parentId, propertyNames), {}};
    if (parentId == kRootId && recursionDepth != 0 && menu_) {
        const int count = int(menu_->actions().size());
        for (int id = 1; id <= count; ++id)
            layout.children << DBusMenuLayout{id, propertiesOf(id, propertyNames), {}};
    }
    return revision_;
}

DBusMenuItemPropertiesList DBusMenuExporter::GetGroupProperties(const QList<int>& ids,
                                                                const QStringList& names) {
    // Each known item once, in the order first asked for: a caller repeating ids or naming
    // ones that do not exist gets no bigger a reply (an answer over the bus's limit would cost
    // this item its connection). An empty list asks for every item.
    const int count = menu_ ? int(menu_->actions().size()) : 0;
    QList<bool> taken(count + 1, false);
    QList<int> wanted;
    const auto take = [&](int id) {
        if (id < kRootId || id > count || taken[id]) return;
        taken[id] = true;
        wanted << id;
    };
    if (ids.isEmpty())
        for (int id = kRootId; id <= count; ++id)
            take(id);
    for (const int id : ids)
        take(id);
    DBusMenuItemPropertiesList out;
    for (const int id : std::as_const(wanted))
        out << DBusMenuItemProperties{id, propertiesOf(id, names)};
    return out;
}

QDBusVariant DBusMenuExporter::GetProperty(int id, const QString& name) {
    const QVariantMap properties = propertiesOf(id, {});
    if (!properties.contains(name)) {
        sendErrorReply(QDBusError::InvalidArgs, QStringLiteral("no such item or property"));
        return {};
    }
    return QDBusVariant(properties.value(name));
}

bool DBusMenuExporter::click(int id, const QString& eventId) {
    QAction* action = actionOf(id);
    if (!action) return false;
    if (eventId != QLatin1String("clicked")) return true; // opened, closed, hovered
    if (!action->isEnabled()) return true;
    // One click waits at a time; those that come meanwhile are dropped. A burst (an EventGroup
    // of thousands, or calls as fast as the bus carries them) would otherwise queue a trigger
    // each, and every show routine's event pass would run the next one inside it.
    if (clickPending_) return true;
    clickPending_ = true;
    // The action may open a panel that fades with event passes of its own: after the reply.
    QTimer::singleShot(0, this, [this, target = QPointer<QAction>(action)] {
        clickPending_ = false;
        if (target) target->trigger();
    });
    return true;
}

void DBusMenuExporter::Event(int id, const QString& eventId, const QDBusVariant&, uint) {
    if (!click(id, eventId))
        sendErrorReply(QDBusError::InvalidArgs, QStringLiteral("no such item"));
}

QList<int> DBusMenuExporter::EventGroup(const DBusMenuEvents& events) {
    QList<int> errors;
    for (const DBusMenuEvent& e : events)
        if (!click(e.id, e.eventId)) errors << e.id;
    return errors;
}

bool DBusMenuExporter::AboutToShow(int) {
    return false; // the menu never changes while it opens
}

QList<int> DBusMenuExporter::AboutToShowGroup(const QList<int>& ids, QList<int>& idErrors) {
    for (const int id : ids)
        if (id != kRootId && !actionOf(id)) idErrors << id;
    return {};
}

// ---------------------------------------------------------------------------------------------
// The item

StatusNotifierObject::StatusNotifierObject(StatusNotifierItem* item) : QObject(item), item_(item) {}

QString StatusNotifierObject::id() const {
    item_->noteRead();
    return item_->id();
}

QString StatusNotifierObject::title() const {
    return item_->title();
}

DBusPictures StatusNotifierObject::pictures() const {
    return dbusPictures(item_->icon());
}

DBusToolTip StatusNotifierObject::toolTip() const {
    // The text may hold markup for the tray; a name is text.
    QString text = item_->toolTip().toHtmlEscaped();
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    return DBusToolTip{{}, {}, item_->title(), text};
}

QDBusObjectPath StatusNotifierObject::menu() const {
    return QDBusObjectPath(QStringLiteral("/MenuBar"));
}

void StatusNotifierObject::Activate(int x, int y) {
    if (!StatusNotifierItem::placesMenus()) {
        // The tray shows the exported menu instead.
        sendErrorReply(QDBusError::NotSupported, QStringLiteral("the tray's menu serves"));
        return;
    }
    QTimer::singleShot(0, item_, [item = item_, x, y] { emit item->menuRequested(QPoint(x, y)); });
}

void StatusNotifierObject::ContextMenu(int x, int y) {
    Activate(x, y);
}

void StatusNotifierObject::SecondaryActivate(int, int) {
    // A middle click has nothing of its own to do.
}

void StatusNotifierObject::Scroll(int, const QString&) {}

bool StatusNotifierItem::placesMenus() {
    return placesPopups(QGuiApplication::platformName());
}

StatusNotifierItem::StatusNotifierItem(const QString& busAddress, int number, const QString& id,
                                       QMenu* menu, QObject* parent)
    : QObject(parent), id_(id) {
    registerDBusTrayTypes();
    // Names stay unique when an item is dropped and made again.
    static std::atomic<int> made{0};
    connectionName_ = QStringLiteral("ondulis-tray-%1-%2").arg(number).arg(++made);
    service_ = QStringLiteral("org.kde.StatusNotifierItem-%1-%2")
                   .arg(QCoreApplication::applicationPid())
                   .arg(number);
    QDBusConnection bus = QDBusConnection::connectToBus(busAddress, connectionName_);
    if (!bus.isConnected()) return;
    object_ = new StatusNotifierObject(this);
    menu_ = new DBusMenuExporter(menu, this);
    const auto exported = QDBusConnection::ExportAllSlots | QDBusConnection::ExportAllSignals |
                          QDBusConnection::ExportAllProperties;
    connected_ = bus.registerObject(QStringLiteral("/StatusNotifierItem"), object_, exported) &&
                 bus.registerObject(QStringLiteral("/MenuBar"), menu_, exported) &&
                 bus.registerService(service_);
}

StatusNotifierItem::~StatusNotifierItem() {
    QDBusConnection::disconnectFromBus(connectionName_);
}

void StatusNotifierItem::noteRead() {
    if (read_) return;
    read_ = true;
    QTimer::singleShot(0, this, &StatusNotifierItem::firstRead);
    // GNOME's extension forgets the id and menu it has just read when it hears that the item's
    // name appeared, and drops an item whose cache then stays empty when it looks again a
    // second later. Saying both again shortly after the first read fills the cache in time.
    for (const int after : {300, 800})
        QTimer::singleShot(after, this, &StatusNotifierItem::sayIdAndMenu);
}

void StatusNotifierItem::sayIdAndMenu() {
    QDBusMessage changed = QDBusMessage::createSignal(
        QStringLiteral("/StatusNotifierItem"), QStringLiteral("org.freedesktop.DBus.Properties"),
        QStringLiteral("PropertiesChanged"));
    const QVariantMap properties{
        {QStringLiteral("Id"), id_},
        {QStringLiteral("Menu"), QVariant::fromValue(QDBusObjectPath(QStringLiteral("/MenuBar")))}};
    changed << QStringLiteral("org.kde.StatusNotifierItem") << properties << QStringList();
    connection().send(changed);
}

void StatusNotifierItem::setTitle(const QString& title) {
    if (title == title_) return;
    title_ = title;
    if (object_) {
        emit object_->NewTitle();
        emit object_->NewToolTip();
    }
}

void StatusNotifierItem::setIcon(const QIcon& icon) {
    icon_ = icon;
    if (object_) emit object_->NewIcon();
}

void StatusNotifierItem::setToolTip(const QString& text) {
    if (text == toolTip_) return;
    toolTip_ = text;
    if (object_) emit object_->NewToolTip();
}

} // namespace ondulis
