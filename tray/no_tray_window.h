// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// While no tray is there: an ordinary window with today's power (each visible item's picture
// and hint), a line on how to get a tray, and the tray menu.
#include <QByteArray>
#include <QLabel>
#include <QString>
#include <QWidget>

#include "tray/tray_item.h"

class QMenu;

namespace ondulis {

// How to get a tray on the desktop XDG_CURRENT_DESKTOP names (a list separated by ":").
QString noTrayAdvice(const QByteArray& currentDesktop);

class NoTrayWindow : public QWidget {
    Q_OBJECT
public:
    // Carries the program window's title and icon.
    NoTrayWindow(const QWidget& programWindow, const TrayItems& items, QMenu* menu);
    // Shows the items as they are now.
    void refresh();

private:
    TrayItems items_;
    QLabel* pictures_[4] = {};
    QLabel* hints_[4] = {};
};

} // namespace ondulis
