// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The four tray icons with their hints, the one-icon mode, the icon animation of the birthday
// setup and the popup menu that opens the panels.
#include <QHash>
#include <QIcon>
#include <QObject>
#include <array>

#include "toolkit/widgets.h"

class QMenu;
class QAction;

namespace ondulis {

class MainWindow;
class PictureFileEngine;
class TrayItem;
class TrayPresence;

class TrayIcons : public QObject {
    Q_OBJECT
public:
    explicit TrayIcons(MainWindow& window);

    // Pictures and hints of today's powers; ends the icon animation.
    void showPowers();
    // One icon (the strongest cycle, all four powers in its hint) or four.
    void showIconsFor(bool oneIcon);
    TrayItem* icon(int cycle) const { return icons_[static_cast<std::size_t>(cycle)]; }
    QMenu* menu() const { return menu_; }
    TrayPresence& presence() { return *presence_; }

    // The icons run through the levels while the birthday setup is open.
    void startAnimation() { animationTimer_->setEnabled(true); }
    void stopAnimation() { animationTimer_->setEnabled(false); }
    bool animating() const { return animationTimer_->enabled(); }
    // The level the next frame shows; it climbs to 10, then falls to 0, and so on.
    int nextAnimationLevel() const { return nextLevel_; }
    void setNextAnimationLevel(int level) { nextLevel_ = level; }
    void resetAnimationDirection() { levelsRising_ = true; }

    // The picture icobio/<stem>.ico, or the heart (reported once) when it cannot be loaded.
    // The same icon every time: its sizes are decoded once, when first drawn.
    QIcon picture(const QString& stem);

private:
    void animationStep();
    // Lets go of the pictures no icon shows (the animation's frames once it ends).
    void keepOnlyShownPictures();

    MainWindow& window_;
    QIcon heart_;
    struct HeldPicture {
        QIcon icon;
        PictureFileEngine* engine; // the icon's own
    };
    QHash<QString, HeldPicture> pictures_; // by file path
    QMenu* menu_ = nullptr;
    std::array<TrayItem*, 4> icons_{};
    Timer* animationTimer_ = nullptr;
    int nextLevel_ = 0;
    bool levelsRising_ = true;
    // A tray picture that cannot be loaded is reported once per run.
    bool pictureErrorReported_ = false;
    bool menuActionRunning_ = false;
    TrayPresence* presence_ = nullptr; // today's power in a window while no tray is there
};

} // namespace ondulis
