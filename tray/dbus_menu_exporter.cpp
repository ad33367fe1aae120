// SPDX-License-Identifier: GPL-3.0-or-later
#include "tray/dbus_menu_exporter.h"

#include <QAction>
#include <QMenu>
#include <QTimer>

namespace ondulis {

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

} // namespace ondulis
