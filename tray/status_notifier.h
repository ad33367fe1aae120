// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// One tray item for a StatusNotifier tray (KDE Plasma, LXQt, Xfce, GNOME's AppIndicator
// extension): the item and its menu exported on a D-Bus connection of its own, so that each
// item has its own bus name and the tray drops it when the connection closes.
#include <QDBusArgument>
#include <QDBusConnection>
#include <QDBusContext>
#include <QDBusObjectPath>
#include <QDBusVariant>
#include <QIcon>
#include <QObject>
#include <QPoint>
#include <QPointer>

class QMenu;
class QAction;

namespace ondulis {

// A picture as the tray reads it: width, height and ARGB32 pixels in network byte order.
struct DBusPicture {
    int width = 0;
    int height = 0;
    QByteArray pixels;
};
using DBusPictures = QList<DBusPicture>;

struct DBusToolTip {
    QString iconName;
    DBusPictures pictures;
    QString title;
    QString text;
};

// One entry of a menu layout: its id, its properties and its children (each one inside a
// variant, as the protocol has it).
struct DBusMenuLayout {
    int id = 0;
    QVariantMap properties;
    QList<DBusMenuLayout> children;
};

struct DBusMenuItemProperties {
    int id = 0;
    QVariantMap properties;
};
using DBusMenuItemPropertiesList = QList<DBusMenuItemProperties>;

struct DBusMenuItemPropertyNames {
    int id = 0;
    QStringList names;
};
using DBusMenuItemPropertyNamesList = QList<DBusMenuItemPropertyNames>;

struct DBusMenuEvent {
    int id = 0;
    QString eventId;
    QDBusVariant data;
    uint timestamp = 0;
};
using DBusMenuEvents = QList<DBusMenuEvent>;

// The sizes a tray may ask for, each taken from the icon's nearest picture.
DBusPictures dbusPictures(const QIcon& icon);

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

class StatusNotifierItem;

// The org.kde.StatusNotifierItem interface of one item, as exported.
class StatusNotifierObject : public QObject, protected QDBusContext {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.kde.StatusNotifierItem")
    Q_PROPERTY(QString Category READ category)
    Q_PROPERTY(QString Id READ id)
    Q_PROPERTY(QString Title READ title)
    Q_PROPERTY(QString Status READ status)
    Q_PROPERTY(int WindowId READ windowId)
    Q_PROPERTY(QString IconThemePath READ empty)
    Q_PROPERTY(QString IconName READ empty)
    Q_PROPERTY(ondulis::DBusPictures IconPixmap READ pictures)
    Q_PROPERTY(QString OverlayIconName READ empty)
    Q_PROPERTY(ondulis::DBusPictures OverlayIconPixmap READ noPictures)
    Q_PROPERTY(QString AttentionIconName READ empty)
    Q_PROPERTY(ondulis::DBusPictures AttentionIconPixmap READ noPictures)
    Q_PROPERTY(QString AttentionMovieName READ empty)
    Q_PROPERTY(ondulis::DBusToolTip ToolTip READ toolTip)
    Q_PROPERTY(bool ItemIsMenu READ itemIsMenu)
    Q_PROPERTY(QDBusObjectPath Menu READ menu)
public:
    explicit StatusNotifierObject(StatusNotifierItem* item);

    QString category() const { return QStringLiteral("ApplicationStatus"); }
    QString id() const;
    QString title() const;
    QString status() const { return QStringLiteral("Active"); }
    int windowId() const { return 0; }
    QString empty() const { return {}; }
    DBusPictures pictures() const;
    DBusPictures noPictures() const { return {}; }
    DBusToolTip toolTip() const;
    // A left click is Activate, which opens the program's menu where the tray says.
    bool itemIsMenu() const { return false; }
    QDBusObjectPath menu() const;

public slots:
    void Activate(int x, int y);
    void SecondaryActivate(int x, int y);
    void ContextMenu(int x, int y);
    void Scroll(int delta, const QString& orientation);

signals:
    void NewTitle();
    void NewIcon();
    void NewAttentionIcon();
    void NewOverlayIcon();
    void NewToolTip();
    void NewStatus(const QString& status);

private:
    StatusNotifierItem* item_;
};

// One item: its bus name is org.kde.StatusNotifierItem-<pid>-<number>, the item sits at
// /StatusNotifierItem and its menu at /MenuBar.
class StatusNotifierItem : public QObject {
    Q_OBJECT
public:
    // Connects to the bus at that address; isConnected() says whether it worked.
    StatusNotifierItem(const QString& busAddress, int number, const QString& id, QMenu* menu,
                       QObject* parent = nullptr);
    ~StatusNotifierItem() override;
    bool isConnected() const { return connected_; }
    QString serviceName() const { return service_; }
    QDBusConnection connection() const { return QDBusConnection(connectionName_); }

    QString id() const { return id_; }
    QString title() const { return title_; }
    const QIcon& icon() const { return icon_; }
    QString toolTip() const { return toolTip_; }
    void setTitle(const QString& title);
    void setIcon(const QIcon& icon);
    void setToolTip(const QString& text);

    // Whether the program can place a menu of its own at a point of the screen; where it cannot
    // (native Wayland), Activate answers with an error and the tray opens the exported menu.
    static bool placesMenus();

    // Whether a tray has read the item (its id) since it was made.
    bool readByTray() const { return read_; }

signals:
    // The tray asked for the program's menu at that point of the screen (in device pixels).
    void menuRequested(const QPoint& at);
    // The first time a tray read the item, once the answer is on its way.
    void firstRead();

private:
    friend class StatusNotifierObject;
    void noteRead();
    void sayIdAndMenu();

    QString connectionName_;
    QString service_;
    bool connected_ = false;
    bool read_ = false;
    QString id_;
    QString title_;
    QIcon icon_;
    QString toolTip_;
    StatusNotifierObject* object_ = nullptr;
    DBusMenuExporter* menu_ = nullptr;
};

QDBusArgument& operator<<(QDBusArgument& out, const DBusPicture& p);
const QDBusArgument& operator>>(const QDBusArgument& in, DBusPicture& p);
QDBusArgument& operator<<(QDBusArgument& out, const DBusToolTip& t);
const QDBusArgument& operator>>(const QDBusArgument& in, DBusToolTip& t);
QDBusArgument& operator<<(QDBusArgument& out, const DBusMenuLayout& item);
const QDBusArgument& operator>>(const QDBusArgument& in, DBusMenuLayout& item);
QDBusArgument& operator<<(QDBusArgument& out, const DBusMenuItemProperties& p);
const QDBusArgument& operator>>(const QDBusArgument& in, DBusMenuItemProperties& p);
QDBusArgument& operator<<(QDBusArgument& out, const DBusMenuItemPropertyNames& p);
const QDBusArgument& operator>>(const QDBusArgument& in, DBusMenuItemPropertyNames& p);
QDBusArgument& operator<<(QDBusArgument& out, const DBusMenuEvent& e);
const QDBusArgument& operator>>(const QDBusArgument& in, DBusMenuEvent& e);

// Registers the D-Bus types above; safe to call more than once.
void registerDBusTrayTypes();

} // namespace ondulis

Q_DECLARE_METATYPE(ondulis::DBusPicture)
Q_DECLARE_METATYPE(ondulis::DBusToolTip)
Q_DECLARE_METATYPE(ondulis::DBusMenuLayout)
Q_DECLARE_METATYPE(ondulis::DBusMenuItemProperties)
Q_DECLARE_METATYPE(ondulis::DBusMenuItemPropertyNames)
Q_DECLARE_METATYPE(ondulis::DBusMenuEvent)
