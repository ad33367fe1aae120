// SPDX-License-Identifier: GPL-3.0-or-later
// The yardstick of the footprint measure: about the least a Qt tray program holds, one tray
// icon with a popup menu, started and left idle like Ondulis. With --banner it also shows a
// line of text for its first 2.5 s, as Ondulis's start-up banner does, so that the cost of
// drawing text (font database, FreeType, HarfBuzz, the font files) is in both.
#include <QApplication>
#include <QLabel>
#include <QMenu>
#include <QPixmap>
#include <QSystemTrayIcon>
#include <QTimer>
#include <cstring>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QApplication::setQuitOnLastWindowClosed(false);
    QMenu menu;
    menu.addAction(QStringLiteral("Quit"), &app, &QCoreApplication::quit);
    QPixmap picture(22, 22);
    picture.fill(Qt::red);
    QSystemTrayIcon icon{QIcon(picture)};
    icon.setContextMenu(&menu);
    icon.setToolTip(QStringLiteral("Minimal tray program"));
    icon.show();
    QLabel banner(QStringLiteral("Loading..."), nullptr, Qt::FramelessWindowHint | Qt::Tool);
    if (argc > 1 && std::strcmp(argv[1], "--banner") == 0) {
        QFont font(QStringLiteral("DejaVu Sans"));
        font.setPixelSize(21);
        banner.setFont(font);
        banner.resize(232, 40);
        banner.show();
        QTimer::singleShot(2500, &banner, &QWidget::hide);
    }
    return QApplication::exec();
}
