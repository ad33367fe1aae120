// SPDX-License-Identifier: GPL-3.0-or-later
#include <QApplication>
#include <QMessageBox>
#include <QTimer>
#include <cstdio>
#include <memory>
#include <optional>

#include "app/command_line.h"
#include "app/instance.h"
#include "app/main_window.h"
#include "app/shell.h"
#include "language/language.h"
#include "settings/settings_file.h"
#include "toolkit/platform.h"
#include "tray/session_bus.h"
#include "tray/tray_icons.h"
#include "tray/tray_presence.h"
#include "weblink/browser.h"

namespace {

// Names, language, title and the tray program's ways, once the application object exists.
void setUpApplication(QApplication& app, bool platformChosen) {
    // The browser and the desktop's helpers started from here choose their own platform.
    if (platformChosen) qunsetenv("QT_QPA_PLATFORM");
    QApplication::setApplicationName(QStringLiteral("ondulis"));
    // The desktop's language; English (the texts in the code) when there is no translation.
    ondulis::installTranslations(app);
    // The shell finds the program's icon and name through its desktop entry.
    QGuiApplication::setDesktopFileName(QStringLiteral("org.ondulis.Ondulis"));
    ondulis::setApplicationTitle(QStringLiteral("Ondulis by TAVRO") + ondulis::wordSize());
    QApplication::setQuitOnLastWindowClosed(false);
}

// Later starts' requests, and this start's own --show once the settings are loaded. Today's
// power goes to the no-tray window when there is no tray; the other panels are the window's.
void serveShowRequests(ondulis::RunningCopy& copy, ondulis::MainWindow& window,
                       ondulis::PanelId own) {
    ondulis::TrayPresence& presence = window.tray().presence();
    auto show = [&presence, &window](ondulis::PanelId panel) {
        if (panel == ondulis::PanelId::Today)
            presence.showOnRequest();
        else
            window.shell().openOnRequest(panel);
    };
    copy.onShowRequested(show);
    if (own != ondulis::PanelId::None) show(own);
}

} // namespace

int main(int argc, char** argv) {
    // Help and version, and a --show that names no panel, need no display.
    if (const std::optional<int> answered = ondulis::answerEarly(argc, argv)) return *answered;
    // The platform plugin is read when the application object is made.
    const bool platformChosen = ondulis::choosePlatform();
    // So is the session bus: Qt would wait on one that never answers.
    const ondulis::SessionBusCheck bus = ondulis::chooseSessionBus();
    QApplication app(argc, argv);
    setUpApplication(app, platformChosen);
    // What is left once Qt took its own options (-platform, -style...) is ours, or wrong.
    const ondulis::CommandLine line =
        ondulis::readCommandLine(QCoreApplication::arguments().mid(1), true);
    if (line.outcome == ondulis::CommandLine::Outcome::Error) {
        std::fputs(qPrintable(ondulis::errorText(line)), stderr);
        return 2;
    }
    const ondulis::PanelId wanted =
        line.show == ondulis::PanelId::None ? ondulis::PanelId::Today : line.show;

    const ondulis::SettingsLocation where =
        ondulis::settingsLocation(QCoreApplication::applicationDirPath().toStdString());
    if (!where.note.empty()) std::fprintf(stderr, "Ondulis: %s\n", where.note.c_str());
    const QString settings = QString::fromStdString(where.path);
    // A copy already running shows today's power (or the panel asked for); this start has
    // nothing more to do.
    if (ondulis::askRunningCopyToShow(settings, wanted)) return 0;
    // The lock comes before anything else is done: a start that is second shows nothing and
    // touches nothing of the running copy's. Starts that come while this one sets up wait for
    // its answer.
    const auto copy = ondulis::RunningCopy::claim(settings);
    if (!copy) {
        // Another start came first; it shows today's power. Only if it does not answer, say so.
        if (ondulis::askRunningCopyToShow(settings, wanted)) return 0;
        std::fprintf(stderr, "Ondulis is already running (settings %s)\n", qPrintable(settings));
        QMessageBox::information(
            nullptr, ondulis::applicationTitle(),
            QCoreApplication::translate("ondulis::RunningCopy", "Ondulis is already running."));
        return 1;
    }
    ondulis::MainWindow window;
    // Which program opens web addresses when the desktop cannot: looked for off this thread
    // once the event loop runs, so that its look along the search path never delays the first
    // window.
    QTimer::singleShot(0, &window, [] { ondulis::defaultBrowser().startLooking(); });
    serveShowRequests(*copy, window, line.show);
    ondulis::TrayPresence& presence = window.tray().presence();
    // A bus that did not answer is asked again now and then; once it answers, the tray items go
    // to a StatusNotifier tray there (the accessibility bridge stays off for this run: Qt
    // connects it once).
    std::unique_ptr<ondulis::SessionBusWatch> busWatch;
    if (bus.bus == ondulis::BusReply::Silent)
        busWatch =
            std::make_unique<ondulis::SessionBusWatch>(bus.address, 30000, [&presence, &bus] {
                std::fprintf(stderr, "Ondulis: the session bus answers now; the tray uses it\n");
                presence.useSessionBus(QString::fromStdString(bus.address));
            });
    return QApplication::exec();
}
