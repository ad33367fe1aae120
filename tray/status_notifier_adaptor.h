// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The org.kde.StatusNotifierItem interface of one tray item, as exported on the item's
// connection: what the tray reads (id, title, picture, hint, menu path) and the clicks it sends.
#include <QDBusContext>
#include <QDBusObjectPath>
#include <QObject>

#include "tray/dbus_tray_types.h"

namespace ondulis {

class StatusNotifierItem;

// The item's hint goes out as the text of a StatusNotifier tooltip: markup that trays draw, so
// the plain hint is escaped once here, with the line breaks trays expect.
QString statusNotifierToolTipText(const QString& hint);

class StatusNotifierAdaptor : public QObject, protected QDBusContext {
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
    explicit StatusNotifierAdaptor(StatusNotifierItem* item);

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

} // namespace ondulis
