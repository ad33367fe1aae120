#include <QApplication>
#include <QMessageBox>
#include <cstdio>

#include "app/instance.h"
#include "app/platform.h"
#include "app/tondulism.h"
#include "app/tray_presence.h"
#include "settings/settings_file.h"
#include "weblink/browser.h"

int main(int argc, char** argv) {
    // The platform plugin is read when the application object is made.
    ondulis::choosePlatform();
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("ondulis"));
    ondulis::Tondulism::setApplicationTitle(QStringLiteral("Ondulis by TAVRO"));
    QApplication::setQuitOnLastWindowClosed(false);

    const ondulis::SettingsLocation where =
        ondulis::settingsLocation(QCoreApplication::applicationDirPath().toStdString());
    if (!where.note.empty()) std::fprintf(stderr, "Ondulis: %s\n", where.note.c_str());
    const QString settings = QString::fromStdString(where.path);
    const auto copy = ondulis::RunningCopy::claim(settings);
    if (!copy) {
        // The copy already running shows today's power; only if it does not answer, say so here.
        if (ondulis::askRunningCopyToShow(settings)) return 0;
        std::fprintf(stderr, "Ondulis is already running (settings %s)\n", qPrintable(settings));
        QMessageBox::information(nullptr, QStringLiteral("Ondulis"),
                                 QStringLiteral("Ondulis is already running."));
        return 1;
    }
    // Once per run, before the window: which program opens web addresses on this desktop.
    ondulis::DOBROWSERDETECTION();
    ondulis::Tondulism window;
    copy->onShowRequested([&window] { window.trayPresence->showOnRequest(); });
    window.restartProgram = [&copy] { ondulis::restartInPlace(copy.get()); };
    return QApplication::exec();
}
