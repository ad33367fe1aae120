// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What the tests reach inside the tray icons: the animation's next level, a picture as the icons
// get it, and the popup menu.
#include <QIcon>
#include <QMenu>
#include <QString>

#include "tray/tray_icons.h"

namespace ondulis {

class TrayIconsTestAccess {
public:
    static int nextAnimationLevel(const TrayIcons& tray) { return tray.nextLevel_; }
    static void setNextAnimationLevel(TrayIcons& tray, int level) { tray.nextLevel_ = level; }
    static QIcon picture(TrayIcons& tray, const QString& stem) { return tray.picture(stem); }
    static QMenu* menu(const TrayIcons& tray) { return tray.menu_; }
};

} // namespace ondulis
