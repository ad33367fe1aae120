// SPDX-License-Identifier: GPL-3.0-or-later
// The tray icons, their hints, the one-icon mode, the icon animation and the popup menu.
#include "tray/tray_icons.h"

#include <QApplication>
#include <QCursor>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QIconEngine>
#include <QImageReader>
#include <QMenu>
#include <QPainter>
#include <QScopedValueRollback>
#include <QStyle>
#include <QStyleOption>
#include <QtEndian>

#include "app/main_window.h"
#include "app/shell.h"
#include "language/language.h"
#include "model/cycles.h"
#include "powers/names.h"
#include "resources/pictures.h"
#include "settings/settings_store.h"
#include "toolkit/platform.h"
#include "tray/literal_hint.h"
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

// A tray picture that knows the sizes its ICO file holds from the file's directory and decodes
// a size only when it is first drawn, then keeps it: trays draw one or two sizes of each
// picture, the setup's animation all of them ten times a second, and StatusNotifier trays read
// six sizes at every change. Each call answers as the icon with every size in memory would (the
// same sizes, choices and scaling). The file is looked at (not read) at every call: one that
// went away draws the heart, one that changed is read again.
class PictureFileEngine final : public QIconEngine {
public:
    PictureFileEngine(QString path, QIcon heart)
        : path_(std::move(path)), heart_(std::move(heart)) {}

    // True when the file's directory can be read; the reader's reason otherwise.
    bool readable(QString* reason) {
        refresh();
        if (reason) *reason = reason_;
        return !sizes_.isEmpty();
    }

    void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode,
               QIcon::State state) override {
        const QPaintDevice* device = painter->device();
        const qreal ratio = device ? device->devicePixelRatio() : qApp->devicePixelRatio();
        painter->drawPixmap(rect, pixmap(rect.size() * ratio, mode, state));
    }
    QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override {
        if (!readable(nullptr)) return heart_.pixmap(size, 1.0, mode, state);
        const qsizetype index = bestEntry(size);
        if (index < 0) return {};
        QPixmap pm = decoded(index);
        if (pm.isNull()) return heart_.pixmap(size, 1.0, mode, state);
        const QSize wanted = shrunkTo(pm.size(), size);
        if (pm.size() != wanted)
            pm = pm.scaled(wanted, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
        if (mode != QIcon::Normal) {
            QStyleOption option(0);
            option.palette = QGuiApplication::palette();
            const QPixmap generated = QApplication::style()->generatedIconPixmap(mode, pm, &option);
            if (!generated.isNull()) pm = generated;
        }
        return pm;
    }
    QSize actualSize(const QSize& size, QIcon::Mode mode, QIcon::State state) override {
        if (!readable(nullptr)) return heart_.actualSize(size, mode, state);
        const qsizetype index = bestEntry(size);
        return index < 0 ? QSize() : shrunkTo(sizes_[index], size);
    }
    QList<QSize> availableSizes(QIcon::Mode mode, QIcon::State state) override {
        if (!readable(nullptr)) return heart_.availableSizes(mode, state);
        // Every size is a normal, off one.
        return mode == QIcon::Normal && state == QIcon::Off ? sizes_ : QList<QSize>();
    }
    bool isNull() override { return false; }
    QString key() const override { return QStringLiteral("ondulis-picture-file"); }
    QIconEngine* clone() const override { return new PictureFileEngine(path_, heart_); }

private:
    // The size an icon gives for a request: its pixmap's, shrunk to fit when larger.
    static QSize shrunkTo(QSize actual, const QSize& request) {
        if (!actual.isNull() &&
            (actual.width() > request.width() || actual.height() > request.height()))
            actual.scale(request, Qt::KeepAspectRatio);
        return actual;
    }
    // The smallest size whose area covers the request, else the largest, chosen as an icon
    // with all of them chooses (later sizes win a tie).
    qsizetype bestEntry(const QSize& size) const {
        const qint64 wanted = qint64(size.width()) * size.height();
        qsizetype best = -1;
        for (qsizetype i = 0; i < sizes_.size(); ++i) {
            if (best < 0) {
                best = i;
                continue;
            }
            const qint64 a = qint64(sizes_[i].width()) * sizes_[i].height();
            const qint64 b = qint64(sizes_[best].width()) * sizes_[best].height();
            const qint64 chosen = qMin(a, b) >= wanted ? qMin(a, b) : qMax(a, b);
            if (chosen == a) best = i;
        }
        return best;
    }
    QPixmap decoded(qsizetype index) {
        QPixmap& pm = pixmaps_[index];
        if (pm.isNull()) {
            QImageReader reader(path_);
            if (reader.jumpToImage(int(index))) pm = QPixmap::fromImage(reader.read());
        }
        return pm;
    }
    // Reads the directory again when the file is not the one read last (or is gone).
    void refresh() {
        const QFileInfo now(path_);
        const bool exists = now.exists();
        const QDateTime modified = exists ? now.lastModified() : QDateTime();
        const qint64 bytes = exists ? now.size() : -1;
        if (checked_ && exists == exists_ && modified == modified_ && bytes == bytes_) return;
        checked_ = true;
        exists_ = exists;
        modified_ = modified;
        bytes_ = bytes;
        sizes_.clear();
        pixmaps_.clear();
        reason_.clear();
        QImageReader reader(path_);
        if (!reader.canRead()) {
            reason_ = reader.errorString();
            return;
        }
        const int count = qMax(reader.imageCount(), 1);
        for (int i = 0; i < count; ++i) {
            if (i > 0 && !reader.jumpToImage(i)) break;
            const QSize size = reader.size();
            if (!size.isValid()) break;
            sizes_ << size;
        }
        if (sizes_.isEmpty()) reason_ = reader.errorString();
        if (!sizes_.isEmpty() && isIcoFile() && !entriesWithinFile()) {
            // Only a broken file is decoded here, for the reason the reader gives.
            QImageReader broken(path_);
            broken.read();
            reason_ = broken.errorString();
            sizes_.clear();
        }
        pixmaps_.resize(sizes_.size());
    }

    // An ICO file starts with a reserved zero word and the type word 1.
    bool isIcoFile() const {
        QFile file(path_);
        return file.open(QIODevice::ReadOnly) && file.read(4) == QByteArray("\0\0\1\0", 4);
    }
    // Every image the ICO directory lists lies inside the file: one cut short is not readable.
    bool entriesWithinFile() const {
        QFile file(path_);
        if (!file.open(QIODevice::ReadOnly)) return false;
        const QByteArray head = file.read(6 + 16 * sizes_.size());
        if (head.size() < 6 + 16 * sizes_.size()) return false;
        const auto word = [&head](qsizetype at) {
            return qFromLittleEndian<quint32>(reinterpret_cast<const uchar*>(head.constData()) +
                                              at);
        };
        for (qsizetype i = 0; i < sizes_.size(); ++i)
            if (quint64(word(6 + 16 * i + 12)) + word(6 + 16 * i + 8) > quint64(file.size()))
                return false;
        return true;
    }

    QString path_;
    QIcon heart_;
    bool checked_ = false;
    bool exists_ = false;
    QDateTime modified_;
    qint64 bytes_ = -1;
    QString reason_;
    QList<QSize> sizes_;     // in the file's order
    QList<QPixmap> pixmaps_; // null until drawn
};

TrayIcons::TrayIcons(MainWindow& window) : QObject(&window), window_(window), heart_(heartIcon()) {
    menu_ = new QMenu(&window);
    menu_->setObjectName(QStringLiteral("PopupMenu1"));
    auto item = [this](const char* name, const QString& caption, auto&& open,
                       bool oneAtATime = true) {
        QAction* a = menu_->addAction(caption);
        a->setObjectName(QString::fromUtf8(name));
        // One menu action at a time: a click that comes in the event passes of another one's
        // show routine (a burst from a tray or any caller on the bus) is dropped, so that show
        // routines never run inside each other.
        connect(a, &QAction::triggered, this, [this, open, oneAtATime] {
            if (oneAtATime && menuActionRunning_) return;
            const QScopedValueRollback running(menuActionRunning_, true);
            open();
        });
        return a;
    };
    MainWindow* w = &window;
    item("MenuItem3", tr("Today's power"), [w] { w->shell().open(PanelId::Today); });
    item("MenuItem1", tr("Graphic"), [w] { w->shell().open(PanelId::Chart); });
    item("MenuItem7", tr("Statistic"), [w] { w->shell().open(PanelId::Statistics); });
    item("MenuItem5", tr("Setup birthdays"), [w] { w->shell().open(PanelId::Setup); });
    item("MenuItem8", tr("Config"), [w] { w->shell().open(PanelId::Config); });
    item("MenuItem4", tr("About"), [w] { w->shell().open(PanelId::About); });
    // Quit opens nothing: it is never dropped. It asks first while the setup holds typing.
    item(
        "MenuItem2", tr("Quit"), [w] { w->shell().quitWhenAllowed(); }, false);

    for (std::size_t i = 0; i < 4; ++i) {
        auto* icon = new TrayItem(int(i) + 1, QString::fromUtf8(kCycleIds[i]), &window);
        // Until the settings load gives it a level, an icon shows the program's heart.
        icon->setIcon(heart_);
        icon->setTitle(tr(kItemTitles[i]));
        icons_[i] = icon;
    }
    presence_ = new TrayPresence(window, icons_, menu_);
    // A left click opens the same menu. Where the program cannot place a menu of its own,
    // the tray host's menu is the only one.
    connect(presence_, &TrayPresence::menuRequested, this, [this](const QPoint& at) {
        if (placesPopups(QGuiApplication::platformName())) menu_->popup(at);
    });
    animationTimer_ = new Timer(&window, QStringLiteral("Timer2"), 100);
    connect(animationTimer_, &Timer::timeout, this, &TrayIcons::animationStep);
}

QIcon TrayIcons::picture(const QString& stem) {
    const QString path = window_.state().pictureFolder + stem + QStringLiteral(".ico");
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
        window_.reportError(tr("Cannot load the picture %1: %2. The tray icon shows a "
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

void TrayIcons::showPowers() {
    animationTimer_->setEnabled(false);
    const SharedState& s = window_.state();
    const auto& powers = s.report.person1.value;
    const QString name = shownTrimmedName(window_.settings().name1());
    if (!window_.settings().oneIcon()) {
        for (std::size_t i = 0; i < 4; ++i)
            icons_[i]->setIcon(picture(QString::fromUtf8(pictures::kStems[i]) +
                                       QString::number(level(powers[i]))));
        for (std::size_t i = 0; i < 4; ++i) {
            icons_[i]->setToolTip(
                literalHint(tr(kTrayHints[i]).arg(name, QString::number(powers[i]))));
            icons_[i]->setTitle(tr(kItemTitles[i]) + QStringLiteral(" %1 %").arg(powers[i]));
        }
        keepOnlyShownPictures();
        presence_->iconsUpdated();
        return;
    }
    std::size_t picked = 0;
    for (std::size_t i = 1; i < 4; ++i)
        if (powers[i] > powers[picked]) picked = i; // ties stay with the earlier cycle
    icons_[0]->setIcon(
        picture(QString::fromUtf8(pictures::kStems[picked]) + QStringLiteral("all")));
    icons_[0]->setToolTip(literalHint(
        withCrLf(tr("Hello %1.\nToday your powers are :\n%2 % emotional\n%3 % intellectual\n"
                    "%4 % physical\n%5 % intuitive"))
            .arg(name, QString::number(powers[Emotional]), QString::number(powers[Intellectual]),
                 QString::number(powers[Physical]), QString::number(powers[Intuitive]))));
    // The one item stands for all four cycles.
    icons_[0]->setTitle(QStringLiteral("Ondulis"));
    keepOnlyShownPictures();
    presence_->iconsUpdated();
}

void TrayIcons::showIconsFor(bool oneIcon) {
    icons_[0]->show();
    for (std::size_t i = 1; i < 4; ++i)
        icons_[i]->setVisible(!oneIcon);
}

void TrayIcons::animationStep() {
    animationTimer_->setEnabled(false);
    const quint64 offs = animationTimer_->switchOffs();
    window_.processEvents();
    // The setup's OK or Cancel ran in the pass and ended the animation: no frame, no re-arm.
    if (animationTimer_->switchOffs() != offs) return;
    // A missing frame shows the heart and the animation goes on: it also keeps the menu guarded
    // while the setup is open.
    for (std::size_t i = 0; i < 4; ++i)
        icons_[i]->setIcon(
            picture(QString::fromUtf8(pictures::kStems[i]) + QString::number(nextLevel_)));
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
    animationTimer_->setEnabled(true);
}

} // namespace ondulis
