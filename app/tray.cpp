// The tray icons, their hints, the one-icon mode, the icon animation and the popup menu.
#include <QApplication>
#include <QImageReader>

#include "app/tondulism.h"
#include "model/convert.h"
#include "model/cycles.h"
#include "resources/pictures.h"

namespace ondulis {

namespace {

// Every size the ICO file holds, so the tray picks a sharp one.
QIcon iconFromFile(const QString& path) {
    QImageReader reader(path);
    QIcon icon;
    do {
        const QImage image = reader.read();
        if (image.isNull()) break;
        icon.addPixmap(QPixmap::fromImage(image));
    } while (reader.jumpToNextImage());
    if (icon.isNull())
        throw ConvertError("Cannot load the picture " + path.toStdString() + ": " +
                           reader.errorString().toStdString());
    return icon;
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

    QSystemTrayIcon** icons[4] = {&TrayIcon1, &TrayIcon2, &TrayIcon3, &TrayIcon4};
    for (int i = 0; i < 4; ++i) {
        auto* icon = new QSystemTrayIcon(this);
        icon->setObjectName(QStringLiteral("TrayIcon%1").arg(i + 1));
        icon->setContextMenu(PopupMenu1);
        // Until the settings load gives it a level, an icon shows the program's heart.
        icon->setIcon(QIcon(QPixmap::fromImage(pictures::heartPicture(22))));
        // A left click opens the same menu; the click handler itself does nothing.
        connect(icon, &QSystemTrayIcon::activated, this,
                [this](QSystemTrayIcon::ActivationReason r) {
                    if (r == QSystemTrayIcon::Trigger) {
                        TrayIcon4Click();
                        PopupMenu1->popup(QCursor::pos());
                    }
                });
        *icons[i] = icon;
    }
    Timer2 = new Timer(this, QStringLiteral("Timer2"), 100);
    connect(Timer2, &Timer::timeout, this, &Tondulism::Timer2Timer);
}

void Tondulism::trayUpdate() {
    Timer2->setEnabled(false);
    const int powers[4] = {EMO, INT, PHY, INTUI};
    const QString name = QString::fromStdString(trimBlanks(Edit1->text().toStdString()));
    QSystemTrayIcon* icons[4] = {TrayIcon1, TrayIcon2, TrayIcon3, TrayIcon4};
    if (!CheckBox3->isChecked()) {
        for (int i = 0; i < 4; ++i)
            icons[i]->setIcon(iconFromFile(pictureFolder + QString::fromUtf8(pictures::kStems[i]) +
                                           QString::number(level(powers[i])) +
                                           QStringLiteral(".ico")));
        for (int i = 0; i < 4; ++i)
            icons[i]->setToolTip(QString::fromUtf8(kTrayTexts[i].greeting) + name +
                                 QStringLiteral(". Today you have ") + QString::number(powers[i]) +
                                 QString::fromUtf8(kTrayTexts[i].ending));
        return;
    }
    int picked = 0;
    for (int i = 1; i < 4; ++i)
        if (powers[i] > powers[picked]) picked = i; // ties stay with the earlier cycle
    TrayIcon1->setIcon(iconFromFile(pictureFolder + QString::fromUtf8(pictures::kStems[picked]) +
                                    QStringLiteral("all.ico")));
    TrayIcon1->setToolTip(QStringLiteral("Hello ") + name +
                          QStringLiteral(".\r\nToday your powers are :\r\n") +
                          QString::number(EMO) + QStringLiteral(" % emotional\r\n") +
                          QString::number(INT) + QStringLiteral(" % intellectual\r\n") +
                          QString::number(PHY) + QStringLiteral(" % physical\r\n") +
                          QString::number(INTUI) + QStringLiteral(" % intuitive"));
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
    try {
        for (int i = 0; i < 4; ++i)
            icons[i]->setIcon(iconFromFile(pictureFolder + QString::fromUtf8(pictures::kStems[i]) +
                                           QString::number(l) + QStringLiteral(".ico")));
    } catch (const std::exception& e) {
        reportError(QString::fromStdString(e.what()));
        return; // the animation stops: the timer stays off
    }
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
