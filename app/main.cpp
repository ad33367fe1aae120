#include <QApplication>
#include <QMessageBox>
#include <cstdio>

#include "app/instance.h"
#include "app/main_window.h"
#include "app/platform.h"
#include "app/tray_icons.h"
#include "app/tray_presence.h"
#include "settings/settings_file.h"
#include "weblink/browser.h"

int main(int argc, char** argv) {
    // The platform plugin is read when the application object is made.
    const bool platformChosen = ondulis::choosePlatform();
    QApplication app(argc, argv);
    // The browser and the desktop's helpers started from here choose their own platform.
    if (platformChosen) qunsetenv("QT_QPA_PLATFORM");
    QApplication::setApplicationName(QStringLiteral("ondulis"));
    ondulis::setApplicationTitle(QStringLiteral("Ondulis by TAVRO") + ondulis::wordSize());
    QApplication::setQuitOnLastWindowClosed(false);

    const QString settings = QString::fromStdString(
        ondulis::settingsPath(QCoreApplication::applicationDirPath().toStdString()));
    const auto copy = ondulis::RunningCopy::claim(settings);
    if (!copy) {
        // The copy already running shows today's power; only if it does not answer, say so here.
        if (ondulis::askRunningCopyToShow(settings)) return 0;
        std::fprintf(stderr, "Ondulis is already running (settings %s)\n", qPrintable(settings));
        QMessageBox::information(nullptr, ondulis::applicationTitle(),
                                 QStringLiteral("Ondulis is already running."));
        return 1;
    }
    // Once per run, before the window: which program opens web addresses on this desktop.
    ondulis::DOBROWSERDETECTION();
    ondulis::MainWindow window;
    copy->onShowRequested([&window] { window.tray().presence().showOnRequest(); });
    window.restartProgram = [&copy] { ondulis::restartInPlace(copy.get()); };
    return QApplication::exec();
}
