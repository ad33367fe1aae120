// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The window's shell: the only part that opens, fades and switches the panels. It keeps what
// the end of a fade-out opens and the busy state the menu reads, connects the panels' requests,
// and computes today's powers from the settings.
#include <QObject>

#include "app/start_at_login.h"
#include "toolkit/panel_host.h"
#include "toolkit/panel_id.h"

namespace ondulis {

class CriticalDayReminder;
class MainWindow;
class PanelShelf;
class SettingsStore;
class StartupBanner;
class TrayIcons;

class Shell : public QObject {
    Q_OBJECT
public:
    Shell(MainWindow& window, PanelShelf& panels);

    // A menu choice: the panel in place of whatever is shown.
    void open(PanelId panel);
    // A later start's request, or this start's --show: as a menu choice, once the start-up
    // banner is gone, with the window brought forward.
    void openOnRequest(PanelId panel);
    // The panel as the end of a fade-out shows it (also at start-up and for a later start).
    void present(PanelId panel);
    void leaveFor(PanelId next, PanelId returnTo);
    bool busy() const { return setupOpen_ || computing_; }
    // What the end of the next fade-out opens, and whether the setup comes first.
    PanelId nextPanel() const { return nextPanel_; }
    bool setupRequested() const { return setupRequested_; }
    // The fade-out under way ends in this panel (a later start's request during the load).
    void followFadeOutWith(PanelId next) { nextPanel_ = next; }
    // The end of a fade-out, the panels hidden: the setup first when asked for, else the next.
    void openNext();
    // The shell's part of a show routine's first step.
    void beginShowing(const QWidget* panel);
    // Today's powers anew from the settings; false after the date-format warning.
    bool computePowers();
    // Reads the settings file: with a usable birthday the banner fades out, else the setup
    // opens.
    void loadSettings();
    // Writes the settings; false (after a message) when nothing was written.
    bool saveSettings();
    // The day's reminder when it is critical: at the load and at the day's rollover.
    void remindOfCriticalDay();
    // "Quit": asks first while the open setup holds typing that was not saved.
    void quitWhenAllowed();

private:
    friend struct ShellTestAccess;
    void connectPanel(QWidget& panel);
    void connectTray(TrayIcons& tray);
    void openChartFromMenu();
    void openSetupFromMenu();
    void setupShown();
    void setupConfirming();
    void setupEnded(SetupEnd how);
    // The configuration closes: a setup it replaced ends as the setup's Cancel would.
    void configurationClosing();
    void configurationConfirmed();
    // Writes or removes the user's autostart entry (a sandbox asks the portal); a problem is
    // said in a warning, except at the first start, which asks nothing of the user.
    void applyStartAtLogin(bool on, bool quietly);

    MainWindow& window_;
    PanelShelf& panels_;
    PanelId nextPanel_ = PanelId::None;
    bool setupRequested_ = false;
    // The busy state: the birthday setup is open (its icons animate), the statistics compute.
    bool setupOpen_ = false;
    bool computing_ = false;
    // No settings file at the load: the setup's first OK also switches start at login on.
    bool firstStart_ = false;
    StartAtLogin startAtLogin_;
    CriticalDayReminder* reminder_ = nullptr;
};

} // namespace ondulis
