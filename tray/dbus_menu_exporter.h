// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The program's popup menu exported over com.canonical.dbusmenu, for trays that draw the menu
// themselves.
#include <QDBusContext>
#include <QObject>
#include <QPointer>

#include "tray/dbus_tray_types.h"

class QMenu;
class QAction;

namespace ondulis {

// A QMenu's actions as a flat menu over com.canonical.dbusmenu; a click from the tray triggers
// the action once the call has returned.
class DBusMenuExporter : public QObject, protected QDBusContext {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "com.canonical.dbusmenu")
    Q_PROPERTY(uint Version READ version)
    Q_PROPERTY(QString TextDirection READ textDirection)
    Q_PROPERTY(QString Status READ status)
    Q_PROPERTY(QStringList IconThemePath READ iconThemePath)
public:
    explicit DBusMenuExporter(QMenu* menu, QObject* parent = nullptr);

    uint version() const { return 3; }
    QString textDirection() const { return QStringLiteral("ltr"); }
    QString status() const { return QStringLiteral("normal"); }
    QStringList iconThemePath() const { return {}; }

public slots:
    uint GetLayout(int parentId, int recursionDepth, const QStringList& propertyNames,
                   ondulis::DBusMenuLayout& layout);
    ondulis::DBusMenuItemPropertiesList GetGroupProperties(const QList<int>& ids,
                                                           const QStringList& propertyNames);
    QDBusVariant GetProperty(int id, const QString& name);
    void Event(int id, const QString& eventId, const QDBusVariant& data, uint timestamp);
    QList<int> EventGroup(const ondulis::DBusMenuEvents& events);
    bool AboutToShow(int id);
    QList<int> AboutToShowGroup(const QList<int>& ids, QList<int>& idErrors);

signals:
    void ItemsPropertiesUpdated(const ondulis::DBusMenuItemPropertiesList& updatedProps,
                                const ondulis::DBusMenuItemPropertyNamesList& removedProps);
    void LayoutUpdated(uint revision, int parent);
    void ItemActivationRequested(int id, uint timestamp);

private:
    QVariantMap propertiesOf(int id, const QStringList& names) const;
    QAction* actionOf(int id) const;
    bool click(int id, const QString& eventId);

    QPointer<QMenu> menu_;
    uint revision_ = 1;
    bool clickPending_ = false;
};

} // namespace ondulis
