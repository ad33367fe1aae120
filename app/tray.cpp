// The tray icons, their hints, the one-icon mode, the icon animation and the popup menu.
#include <QApplication>
#include <QDir>
#include <QImageReader>

#include "app/platform.h"
#include "app/tondulism.h"
#include "app/toolkit/names.h"
#include "app/tray_presence.h"
#include "model/convert.h"
#include "model/cycles.h"
#include "resources/pictures.h"

namespace ondulis {

namespace {

// Every size the ICO file holds, so the tray picks a sharp one; a null icon and the reason when
// the file cannot be read.
QIcon iconFromFile(const QString& path, QString* reason) {
    QImageReader reader(path);
    QIcon icon;
    do {
        const QImage image = reader.read();
        if (image.isNull()) break;
        icon.addPixmap(QPixmap::fromImage(image));
    } while (reader.jumpToNextImage());
    if (icon.isNull()) *reason = reader.errorString();
    return icon;
}

QIcon heartIcon() {
    return QIcon(QPixmap::fromImage(pictures::heartPicture(22)));
}

struct TrayText {
    const char* greeting;
    const char* ending;
};
constexpr TrayText kTrayTexts[4] = {
    {"Hello ", " % of your emotional power"},
    {"Hep ", " % of your intellectual power"},
    {"Ola ", " % of your physical power"},
    {"Ok ", " % of your intuitive power"},
};

} // namespace

void Tondulism::buildTray() {
    PopupMenu1 = new QMenu(this);
    PopupMenu1->setObjectName(QStringLiteral("PopupMenu1"));
    auto item = [this](const char* name, const char* caption) {
        QAction* a = PopupMenu1->addAction(QString::fromUtf8(caption));
        a->setObjectName(QString::fromUtf8(name));
        return a;
    };
    MenuItem3 = item("MenuItem3", "Today's power");
    MenuItem1 = item("MenuItem1", "Graphic");
    MenuItem7 = item("MenuItem7", "Statistic");
    MenuItem5 = item("MenuItem5", "Setup birthdays");
    MenuItem8 = item("MenuItem8", "Config");
    MenuItem4 = item("MenuItem4", "About");
    MenuItem2 = item("MenuItem2", "Quit");
    connect(MenuItem3, &QAction::triggered, this, &Tondulism::Button11Click);
    connect(MenuItem1, &QAction::triggered, this, &Tondulism::MenuItem1Click);
    connect(MenuItem7, &QAction::triggered, this, &Tondulism::MenuItem7Click);
    connect(MenuItem5, &QAction::triggered, this, &Tondulism::MenuItem5Click);
    connect(MenuItem8, &QAction::triggered, this, &Tondulism::MenuItem8Click);
    connect(MenuItem4, &QAction::triggered, this, &Tondulism::MenuItem4Click);
    connect(MenuItem2, &QAction::triggered, this, &Tondulism::MenuItem2Click);

    trayPresence = new TrayPresence(*this); // before the icons: see there
    QSystemTrayIcon** icons[4] = {&TrayIcon1, &TrayIcon2, &TrayIcon3, &TrayIcon4};
    for (int i = 0; i < 4; ++i) {
        auto* icon = new QSystemTrayIcon(this);
        icon->setObjectName(QStringLiteral("TrayIcon%1").arg(i + 1));
        icon->setContextMenu(PopupMenu1);
        // Until the settings load gives it a level, an icon shows the program's heart.
        icon->setIcon(heartIcon());
        // A left click opens the same menu; the click handler itself does nothing. Where the
        // program cannot place a menu of its own, the tray host's menu is the only one.
        connect(icon, &QSystemTrayIcon::activated, this,
                [this](QSystemTrayIcon::ActivationReason r) {
                    if (r != QSystemTrayIcon::Trigger) return;
                    TrayIcon4Click();
                    if (placesPopups(QGuiApplication::platformName()))
                        PopupMenu1->popup(QCursor::pos());
                });
        *icons[i] = icon;
    }
    Timer2 = new Timer(this, QStringLiteral("Timer2"), 100);
    connect(Timer2, &Timer::timeout, this, &Tondulism::Timer2Timer);
}

QIcon Tondulism::trayPicture(const QString& stem) {
    const QString path = pictureFolder + stem + QStringLiteral(".ico");
    QString reason;
    const QIcon icon = iconFromFile(path, &reason);
    if (!icon.isNull()) return icon;
    // Once per run: the animation would otherwise ask ten times a second.
    if (!pictureErrorReported) {
        pictureErrorReported = true;
        reportError(QStringLiteral("Cannot load the picture %1: %2. The tray icon shows a heart "
                                   "instead.")
                        .arg(QDir::toNativeSeparators(path), reason));
    }
    return heartIcon();
}

void Tondulism::trayUpdate() {
    Timer2->setEnabled(false);
    const int powers[4] = {EMO, INT, PHY, INTUI};
    const QString name = shownTrimmedName(Edit1->text());
    QSystemTrayIcon* icons[4] = {TrayIcon1, TrayIcon2, TrayIcon3, TrayIcon4};
    if (!CheckBox3->isChecked()) {
        for (int i = 0; i < 4; ++i)
            icons[i]->setIcon(trayPicture(QString::fromUtf8(pictures::kStems[i]) +
                                          QString::number(level(powers[i]))));
        for (int i = 0; i < 4; ++i)
            icons[i]->setToolTip(literalHint(QString::fromUtf8(kTrayTexts[i].greeting) + name +
                                             QStringLiteral(". Today you have ") +
                                             QString::number(powers[i]) +
                                             QString::fromUtf8(kTrayTexts[i].ending)));
        trayPresence->iconsUpdated();
        return;
    }
    int picked = 0;
    for (int i = 1; i < 4; ++i)
        if (powers[i] > powers[picked]) picked = i; // ties stay with the earlier cycle
    TrayIcon1->setIcon(
        trayPicture(QString::fromUtf8(pictures::kStems[picked]) + QStringLiteral("all")));
    TrayIcon1->setToolTip(literalHint(QStringLiteral("Hello ") + name +
                                      QStringLiteral(".\r\nToday your powers are :\r\n") +
                                      QString::number(EMO) + QStringLiteral(" % emotional\r\n") +
                                      QString::number(INT) + QStringLiteral(" % intellectual\r\n") +
                                      QString::number(PHY) + QStringLiteral(" % physical\r\n") +
                                      QString::number(INTUI) + QStringLiteral(" % intuitive")));
    trayPresence->iconsUpdated();
}

void Tondulism::CheckBox3Change() {
    const bool one = CheckBox3->isChecked();
    TrayIcon1->show();
    TrayIcon2->setVisible(!one);
    TrayIcon3->setVisible(!one);
    TrayIcon4->setVisible(!one);
    BIOICON();
}

void Tondulism::Timer2Timer() {
    Timer2->setEnabled(false);
    const quint64 offs = Timer2->switchOffs();
    processEvents();
    // The setup's OK or Cancel ran in the pass and ended the animation: no frame, no re-arm.
    if (Timer2->switchOffs() != offs) return;
    const int l = Timer2->Tag;
    QSystemTrayIcon* icons[4] = {TrayIcon1, TrayIcon2, TrayIcon3, TrayIcon4};
    // A missing frame shows the heart and the animation goes on: it also keeps the menu guarded
    // while the setup is open.
    for (int i = 0; i < 4; ++i)
        icons[i]->setIcon(trayPicture(QString::fromUtf8(pictures::kStems[i]) + QString::number(l)));
    if (!SENSICON) {
        if (++Timer2->Tag == 11) {
            SENSICON = true;
            Timer2->Tag = 9;
        }
    } else {
        if (--Timer2->Tag == -1) {
            SENSICON = false;
            Timer2->Tag = 0;
        }
    }
    Timer2->setEnabled(true);
}

void Tondulism::TrayIcon4Click() {}

void Tondulism::MenuItem2Click() {
    QCoreApplication::quit();
}

} // namespace ondulis
