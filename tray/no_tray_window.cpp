// SPDX-License-Identifier: GPL-3.0-or-later
#include "tray/no_tray_window.h"

#include <QCoreApplication>
#include <QGridLayout>
#include <QPushButton>
#include <QVBoxLayout>

namespace ondulis {

QString noTrayAdvice(const QByteArray& currentDesktop) {
    const QList<QByteArray> desktops = currentDesktop.toLower().split(':');
    if (desktops.contains("gnome"))
        return QCoreApplication::translate(
            "ondulis::NoTrayWindow", "To get one on GNOME, install the AppIndicator extension "
                                     "(gnome-shell-extension-appindicator) and switch it on.");
    if (desktops.contains("kde"))
        return QCoreApplication::translate(
            "ondulis::NoTrayWindow",
            "To get one on KDE Plasma, add the System Tray widget to a panel.");
    if (desktops.contains("xfce"))
        return QCoreApplication::translate(
            "ondulis::NoTrayWindow", "To get one on Xfce, add the Status Tray plugin to a panel.");
    if (desktops.contains("lxqt"))
        return QCoreApplication::translate(
            "ondulis::NoTrayWindow",
            "To get one on LXQt, add the Status Notifier plugin to a panel.");
    return QCoreApplication::translate(
        "ondulis::NoTrayWindow",
        "To get one, add a notification area (system tray) to your panel.");
}

NoTrayWindow::NoTrayWindow(const QWidget& programWindow, const TrayItems& items, QMenu* menu)
    : QWidget(nullptr), items_(items) {
    setObjectName(QStringLiteral("noTrayWindow"));
    setWindowTitle(programWindow.windowTitle());
    setWindowRole(QStringLiteral("no-tray"));
    setWindowIcon(programWindow.windowIcon());
    auto* layout = new QVBoxLayout(this);
    auto* note =
        new QLabel(tr("No system tray was found. %1 The icons move there as soon as it appears.")
                       .arg(noTrayAdvice(qgetenv("XDG_CURRENT_DESKTOP"))),
                   this);
    note->setObjectName(QStringLiteral("noTrayNote"));
    note->setTextFormat(Qt::PlainText);
    note->setWordWrap(true);
    layout->addWidget(note);
    auto* rows = new QGridLayout;
    for (int i = 0; i < 4; ++i) {
        pictures_[i] = new QLabel(this);
        pictures_[i]->setObjectName(QStringLiteral("noTrayPicture%1").arg(i + 1));
        hints_[i] = new QLabel(this);
        hints_[i]->setObjectName(QStringLiteral("noTrayHint%1").arg(i + 1));
        // A name is text, never markup.
        hints_[i]->setTextFormat(Qt::PlainText);
        rows->addWidget(pictures_[i], i, 0);
        rows->addWidget(hints_[i], i, 1);
    }
    rows->setColumnStretch(1, 1);
    layout->addLayout(rows);
    auto* menuButton = new QPushButton(tr("Menu"), this);
    menuButton->setObjectName(QStringLiteral("noTrayMenu"));
    menuButton->setMenu(menu);
    layout->addWidget(menuButton, 0, Qt::AlignRight);
    setMinimumWidth(420);
}

void NoTrayWindow::refresh() {
    for (std::size_t i = 0; i < 4; ++i) {
        const bool shown = items_[i]->isVisible();
        pictures_[i]->setVisible(shown);
        hints_[i]->setVisible(shown);
        pictures_[i]->setPixmap(items_[i]->icon().pixmap(32));
        hints_[i]->setText(items_[i]->toolTip());
    }
    adjustSize();
}

} // namespace ondulis
