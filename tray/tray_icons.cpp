// SPDX-License-Identifier: GPL-3.0-or-later
// The tray icons, their hints, the one-icon mode, the icon animation and the popup menu.
#include "tray/tray_icons.h"

#include <QCoreApplication>
#include <QDir>
#include <QGuiApplication>
#include <QMenu>
#include <QScopedValueRollback>
#include <QWidget>

#include "language/language.h"
#include "model/cycles.h"
#include "powers/names.h"
#include "powers/today_report.h"
#include "resources/pictures.h"
#include "toolkit/platform.h"
#include "tray/picture_file_engine.h"
#include "tray/tray_item.h"
#include "tray/tray_presence.h"

namespace ondulis {

namespace {

QIcon heartIcon() {
    return QIcon(QPixmap::fromImage(pictures::heartPicture(22)));
}

// Each icon's hint, in cycle order: %1 the name, %2 the power.
constexpr const char* kTrayHints[4] = {
    QT_TRANSLATE_NOOP("ondulis::TrayIcons",
                      "Hello %1. Today you have %2 % of your emotional power"),
    QT_TRANSLATE_NOOP("ondulis::TrayIcons",
                      "Hep %1. Today you have %2 % of your intellectual power"),
    QT_TRANSLATE_NOOP("ondulis::TrayIcons", "Ola %1. Today you have %2 % of your physical power"),
    QT_TRANSLATE_NOOP("ondulis::TrayIcons", "Ok %1. Today you have %2 % of your intuitive power"),
};

// The cycles in an item's id: the same in every language and every run.
constexpr const char* kCycleIds[4] = {"emotional", "intellectual", "physical", "intuitive"};

// The name a tray lists an item under; the number keeps the cycles' order in trays that sort
// their items by name (KDE Plasma).
constexpr const char* kItemTitles[4] = {
    QT_TRANSLATE_NOOP("ondulis::TrayIcons", "Ondulis 1: emotional"),
    QT_TRANSLATE_NOOP("ondulis::TrayIcons", "Ondulis 2: intellectual"),
    QT_TRANSLATE_NOOP("ondulis::TrayIcons", "Ondulis 3: physical"),
    QT_TRANSLATE_NOOP("ondulis::TrayIcons", "Ondulis 4: intuitive"),
};

} // namespace

TrayIcons::TrayIcons(QWidget& programWindow, const QString& pictureFolder)
    : QObject(&programWindow), pictureFolder_(pictureFolder), heart_(heartIcon()) {
    makeMenu(programWindow);
    for (std::size_t i = 0; i < 4; ++i) {
        auto* icon = new TrayItem(int(i) + 1, QString::fromUtf8(kCycleIds[i]), &programWindow);
        // Until the settings load gives it a level, an icon shows the program's heart.
        icon->setIcon(heart_);
        icon->setTitle(tr(kItemTitles[i]));
        icons_[i] = icon;
    }
    presence_ = new TrayPresence(programWindow, icons_, menu_);
    // A left click opens the same menu. Where the program cannot place a menu of its own,
    // the tray host's menu is the only one.
    connect(presence_, &TrayPresence::menuRequested, this, [this](const QPoint& at) {
        if (placesPopups(QGuiApplication::platformName())) menu_->popup(at);
    });
    connect(presence_, &TrayPresence::todayWanted, this, &TrayIcons::todayWanted);
    animationTimer_ = new Timer(&programWindow, QStringLiteral("Timer2"), 100);
    connect(animationTimer_, &Timer::timeout, this, &TrayIcons::animationStep);
}

void TrayIcons::makeMenu(QWidget& programWindow) {
    menu_ = new QMenu(&programWindow);
    menu_->setObjectName(QStringLiteral("PopupMenu1"));
    auto item = [this](const char* name, const QString& caption, auto&& wanted,
                       bool oneAtATime = true) {
        QAction* a = menu_->addAction(caption);
        a->setObjectName(QString::fromUtf8(name));
        // One menu action at a time: a click that comes in the event passes of another one's
        // show routine (a burst from a tray or any caller on the bus) is dropped, so that show
        // routines never run inside each other.
        connect(a, &QAction::triggered, this, [this, wanted, oneAtATime] {
            if (oneAtATime && menuActionRunning_) return;
            const QScopedValueRollback running(menuActionRunning_, true);
            wanted();
        });
    };
    const auto panel = [this](PanelId id) { return [this, id] { emit panelWanted(id); }; };
    item("MenuItem3", tr("Today's power"), panel(PanelId::Today));
    item("MenuItem1", tr("Graphic"), panel(PanelId::Chart));
    item("MenuItem7", tr("Statistic"), panel(PanelId::Statistics));
    item("MenuItem5", tr("Setup birthdays"), panel(PanelId::Setup));
    item("MenuItem8", tr("Config"), panel(PanelId::Config));
    item("MenuItem4", tr("About"), panel(PanelId::About));
    // Quit opens nothing: it is never dropped.
    item(
        "MenuItem2", tr("Quit"), [this] { emit quitWanted(); }, false);
}

QIcon TrayIcons::picture(const QString& stem) {
    const QString path = pictureFolder_ + stem + QStringLiteral(".ico");
    auto held = pictures_.find(path);
    if (held == pictures_.end()) {
        auto* engine = new PictureFileEngine(path, heart_);
        held = pictures_.insert(path, {QIcon(engine), engine});
    }
    QString reason;
    if (held->engine->readable(&reason)) return held->icon;
    // Once per run: the animation would otherwise ask ten times a second.
    if (!pictureErrorReported_) {
        pictureErrorReported_ = true;
        emit errorOccurred(tr("Cannot load the picture %1: %2. The tray icon shows a "
                              "heart instead.")
                               .arg(QDir::toNativeSeparators(path), reason));
    }
    return heart_;
}

void TrayIcons::keepOnlyShownPictures() {
    for (auto it = pictures_.begin(); it != pictures_.end();) {
        bool shown = false;
        for (const TrayItem* item : icons_)
            shown |= item->icon().cacheKey() == it->icon.cacheKey();
        it = shown ? std::next(it) : pictures_.erase(it);
    }
}

void TrayIcons::showReport(const TodayReport& report, bool oneIcon) {
    animationTimer_->setEnabled(false);
    if (oneIcon)
        showOneIcon(report);
    else
        showFourIcons(report);
    keepOnlyShownPictures();
    presence_->iconsUpdated();
}

void TrayIcons::showFourIcons(const TodayReport& report) {
    const auto& powers = report.person1.value;
    const QString name = shownTrimmedName(report.name1);
    for (std::size_t i = 0; i < 4; ++i)
        icons_[i]->setIcon(
            picture(QString::fromUtf8(pictures::kStems[i]) + QString::number(level(powers[i]))));
    for (std::size_t i = 0; i < 4; ++i) {
        icons_[i]->setToolTip(tr(kTrayHints[i]).arg(name, QString::number(powers[i])));
        icons_[i]->setTitle(tr(kItemTitles[i]) + QStringLiteral(" %1 %").arg(powers[i]));
    }
}

void TrayIcons::showOneIcon(const TodayReport& report) {
    const auto& powers = report.person1.value;
    const std::size_t picked = report.strongestCycle();
    icons_[0]->setIcon(
        picture(QString::fromUtf8(pictures::kStems[picked]) + QStringLiteral("all")));
    icons_[0]->setToolTip(
        withCrLf(tr("Hello %1.\nToday your powers are :\n%2 % emotional\n%3 % intellectual\n"
                    "%4 % physical\n%5 % intuitive"))
            .arg(shownTrimmedName(report.name1), QString::number(powers[Emotional]),
                 QString::number(powers[Intellectual]), QString::number(powers[Physical]),
                 QString::number(powers[Intuitive])));
    // The one item stands for all four cycles.
    icons_[0]->setTitle(QStringLiteral("Ondulis"));
}

void TrayIcons::showIconsFor(bool oneIcon) {
    icons_[0]->show();
    for (std::size_t i = 1; i < 4; ++i)
        icons_[i]->setVisible(!oneIcon);
}

void TrayIcons::animationStep() {
    animationTimer_->setEnabled(false);
    const quint64 offs = animationTimer_->switchOffs();
    QCoreApplication::processEvents();
    // The setup's OK or Cancel ran in the pass and ended the animation: no frame, no re-arm.
    if (animationTimer_->switchOffs() != offs) return;
    // A missing frame shows the heart and the animation goes on: it also keeps the menu guarded
    // while the setup is open.
    for (std::size_t i = 0; i < 4; ++i)
        icons_[i]->setIcon(
            picture(QString::fromUtf8(pictures::kStems[i]) + QString::number(nextLevel_)));
    advanceAnimationLevel();
    animationTimer_->setEnabled(true);
}

void TrayIcons::advanceAnimationLevel() {
    if (levelsRising_) {
        if (++nextLevel_ == 11) {
            levelsRising_ = false;
            nextLevel_ = 9;
        }
    } else {
        if (--nextLevel_ == -1) {
            levelsRising_ = true;
            nextLevel_ = 0;
        }
    }
}

} // namespace ondulis
