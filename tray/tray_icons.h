// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The four tray icons with their hints, the one-icon mode, the icon animation of the birthday
// setup and the popup menu. What a menu item asks for goes up as a signal: the program's window
// decides.
#include <QHash>
#include <QIcon>
#include <QObject>
#include <QString>

#include "toolkit/panel_id.h"
#include "toolkit/widgets.h"
#include "tray/tray_item.h"

class QMenu;
class QWidget;

namespace ondulis {

class PictureFileEngine;
class TrayPresence;
struct TodayReport;

class TrayIcons : public QObject {
    Q_OBJECT
public:
    // The items, the menu and the animation's timer are children of the program's window (a tray
    // and the tests find them there by name). The pictures are read from the folder named at
    // each use: the folder may be pointed elsewhere later, so it is held by reference and must
    // outlive the icons.
    TrayIcons(QWidget& programWindow, const QString& pictureFolder);

    // Pictures and hints of today's powers; ends the icon animation.
    void showReport(const TodayReport& report, bool oneIcon);
    // One icon (the strongest cycle, all four powers in its hint) or four.
    void showIconsFor(bool oneIcon);
    TrayPresence& presence() { return *presence_; }

    // The icons run through the levels while the birthday setup is open.
    void startAnimation() { animationTimer_->setEnabled(true); }
    void stopAnimation() { animationTimer_->setEnabled(false); }
    bool animating() const { return animationTimer_->enabled(); }
    // The next animation climbs from the lowest level again.
    void resetAnimationDirection() { levelsRising_ = true; }

signals:
    // A menu item asks for a panel. One menu action runs at a time: a click that comes while
    // another one's handler runs is dropped.
    void panelWanted(ondulis::PanelId panel);
    // Quit was chosen; it is never dropped.
    void quitWanted();
    // A tray picture cannot be loaded (said once per run).
    void errorOccurred(const QString& text);
    // A later start asked for today's power while a tray shows the icons.
    void todayWanted();

private:
    friend class TrayIconsTestAccess;

    void makeMenu(QWidget& programWindow);
    void showFourIcons(const TodayReport& report);
    void showOneIcon(const TodayReport& report);
    void animationStep();
    // The level the next frame shows; it climbs to 10, then falls to 0, and so on.
    void advanceAnimationLevel();
    // The picture <folder>/<stem>.ico, or the heart (reported once) when it cannot be loaded.
    // The same icon every time: its sizes are decoded once, when first drawn.
    QIcon picture(const QString& stem);
    // Lets go of the pictures no icon shows (the animation's frames once it ends).
    void keepOnlyShownPictures();

    const QString& pictureFolder_;
    QIcon heart_;
    struct HeldPicture {
        QIcon icon;
        PictureFileEngine* engine; // the icon's own
    };
    QHash<QString, HeldPicture> pictures_; // by file path
    QMenu* menu_ = nullptr;
    TrayItems icons_{};
    Timer* animationTimer_ = nullptr;
    int nextLevel_ = 0;
    bool levelsRising_ = true;
    // A tray picture that cannot be loaded is reported once per run.
    bool pictureErrorReported_ = false;
    bool menuActionRunning_ = false;
    TrayPresence* presence_ = nullptr; // today's power in a window while no tray is there
};

} // namespace ondulis
