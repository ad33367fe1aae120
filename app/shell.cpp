// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/shell.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <initializer_list>

#include "app/critical_day_reminder.h"
#include "app/main_window.h"
#include "app/panel_shelf.h"
#include "app/startup_banner.h"
#include "chart/chart_panel.h"
#include "chart/date_chooser.h"
#include "model/clock.h"
#include "model/validation.h"
#include "panels/about_panel.h"
#include "panels/config_panel.h"
#include "panels/setup_panel.h"
#include "panels/today_panel.h"
#include "settings/settings_store.h"
#include "statistics/statistics_panel.h"
#include "toolkit/access.h"
#include "tray/tray_icons.h"

namespace ondulis {

Shell::Shell(MainWindow& window, PanelShelf& panels)
    : QObject(&window), window_(window), panels_(panels), reminder_(new CriticalDayReminder(this)) {
    panels_.onBuilt = [this](QWidget& panel) { connectPanel(panel); };
    connectTray(window.tray());
    connect(reminder_, &CriticalDayReminder::openTodayRequested, this,
            [this] { openOnRequest(PanelId::Today); });
}

void Shell::connectTray(TrayIcons& tray) {
    connect(&tray, &TrayIcons::panelWanted, this, &Shell::open);
    connect(&tray, &TrayIcons::quitWanted, this, &Shell::quitWhenAllowed);
    connect(&tray, &TrayIcons::errorOccurred, &window_, &MainWindow::reportError);
    connect(&tray, &TrayIcons::todayWanted, this, [this] { openOnRequest(PanelId::Today); });
}

void Shell::openOnRequest(PanelId panel) {
    // During start-up the banner is on screen: the panel follows it. While the setup or a
    // computation holds the window, the panel waits and the window comes forward.
    StartupBanner& banner = window_.banner();
    if (banner.loading()) return banner.showAfterLoading(panel);
    open(panel);
    if (window_.isVisible()) {
        window_.raise();
        window_.activateWindow();
    }
}

void Shell::connectPanel(QWidget& panel) {
    if (auto* chart = qobject_cast<ChartPanel*>(&panel)) {
        connect(chart, &ChartPanel::dateChooserWanted, this,
                [this] { panels_.dateChooser().open(); });
    } else if (auto* chooser = qobject_cast<DateChooser*>(&panel)) {
        // The keyboard goes back to the chart, which shows the chosen day.
        connect(chooser, &DateChooser::dayChosen, this, [this](DateTime day) {
            panels_.chart().setFocus(Qt::OtherFocusReason);
            panels_.chart().showDay(day);
        });
        connect(chooser, &DateChooser::dayNotChosen, this,
                [this] { panels_.chart().setFocus(Qt::OtherFocusReason); });
        // The chart stays as it was behind the report of a day that is no date.
        connect(chooser, &DateChooser::dayInvalid, this, [this](const QString& why) {
            panels_.chart().setFocus(Qt::OtherFocusReason);
            panels_.chart().stopAnimation();
            window_.reportError(why);
        });
    } else if (auto* statistics = qobject_cast<StatisticsPanel*>(&panel)) {
        connect(statistics, &StatisticsPanel::chartWantedAt, this, [this](DateTime day) {
            window_.state().chartDay = day;
            open(PanelId::Chart);
        });
        connect(statistics, &StatisticsPanel::computingChanged, this,
                [this](bool computing) { computing_ = computing; });
    } else if (auto* setup = qobject_cast<SetupPanel*>(&panel)) {
        connect(setup, &SetupPanel::shown, this, &Shell::setupShown);
        connect(setup, &SetupPanel::confirming, this, &Shell::setupConfirming);
        connect(setup, &SetupPanel::ended, this, &Shell::setupEnded);
    } else if (auto* config = qobject_cast<ConfigPanel*>(&panel)) {
        connect(config, &ConfigPanel::confirmed, this, &Shell::configurationConfirmed);
        connect(config, &ConfigPanel::showing, this,
                [this, config] { config->showStartAtLogin(startAtLogin_.isOn()); });
        connect(config, &ConfigPanel::cancelled, this, [this] {
            configurationClosing();
            leaveFor(PanelId::None, PanelId::None);
        });
    }
}

void Shell::open(PanelId panel) {
    switch (panel) {
    case PanelId::Chart:
        openChartFromMenu();
        break;
    case PanelId::Setup:
        openSetupFromMenu();
        break;
    case PanelId::Config:
        window_.setWindowState(Qt::WindowNoState);
        panels_.config().showPanel();
        break;
    default:
        present(panel);
        break;
    }
}

void Shell::present(PanelId panel) {
    // Panels other than the setup and the configuration stay closed while the setup is open
    // or the statistics compute.
    switch (panel) {
    case PanelId::Today:
        if (!busy()) panels_.today().showPanel();
        break;
    case PanelId::Statistics:
        if (!busy()) panels_.statistics().showPanel();
        break;
    case PanelId::About:
        if (!busy()) panels_.about().showPanel();
        break;
    case PanelId::Chart:
        if (!setupOpen_) panels_.chart().showPanel();
        break;
    case PanelId::Setup:
        panels_.setup().showPanel();
        break;
    case PanelId::Config:
        panels_.config().showPanel();
        break;
    case PanelId::None:
        break;
    }
}

void Shell::openChartFromMenu() {
    if (busy()) return;
    WindowFade& fade = window_.fade();
    // A fade-out under way turns into a fade-in.
    fade.setDirection(FadeDirection::In);
    window_.processEvents();
    window_.setWindowState(Qt::WindowNoState);
    for (QWidget* p : std::initializer_list<QWidget*>{
             panels_.built<AboutPanel>(), panels_.built<ChartPanel>(), panels_.built<TodayPanel>()})
        if (p) p->hide();
    window_.processEvents();
    if (StatisticsPanel* statistics = panels_.built<StatisticsPanel>()) statistics->hide();
    ChartPanel& chart = panels_.chart();
    chart.showPanel();
    window_.processEvents();
    chart.raise();
}

void Shell::openSetupFromMenu() {
    if (busy()) return;
    nextPanel_ = PanelId::None;
    if (!window_.isVisible()) {
        panels_.setup().showPanel();
        return;
    }
    window_.setWindowState(Qt::WindowNoState);
    leaveFor(PanelId::Setup, PanelId::None);
}

void Shell::leaveFor(PanelId next, PanelId returnTo) {
    // The chart's animation stops here: its next tick would draw into a fading window.
    if (ChartPanel* chart = panels_.built<ChartPanel>()) chart->stopAnimation();
    setupRequested_ = next == PanelId::Setup;
    nextPanel_ = setupRequested_ ? returnTo : next;
    window_.fade().setDirection(FadeDirection::Out);
    window_.processEvents();
    window_.fade().timer().setEnabled(true);
}

void Shell::openNext() {
    if (setupRequested_) {
        // The next panel stays: it names the panel to come back to after the setup.
        setupRequested_ = false;
        window_.processEvents();
        window_.guarded([this] { panels_.setup().showPanel(); });
        return;
    }
    const PanelId next = nextPanel_;
    // Today's power stays next, so a setup opened from it comes back to it again.
    if (next != PanelId::Today) nextPanel_ = PanelId::None;
    if (next == PanelId::Today) {
        window_.guarded([this] { present(PanelId::Today); });
    } else if (next != PanelId::None) {
        window_.fade().setDirection(FadeDirection::In);
        window_.processEvents();
        window_.guarded([this, next] { present(next); });
        if (next == PanelId::Chart) {
            window_.processEvents();
            if (ChartPanel* chart = panels_.built<ChartPanel>()) chart->raise();
        }
    } else {
        if (StatisticsPanel* statistics = panels_.built<StatisticsPanel>())
            statistics->disarmBackground();
        if (AboutPanel* about = panels_.built<AboutPanel>()) about->disarmBackground();
        window_.hide();
        window_.releaseHiddenWindowMemory();
    }
}

void Shell::beginShowing(const QWidget* panel) {
    ChartPanel* chart = panels_.built<ChartPanel>();
    // The setup opened over the chart (from code) comes back to it.
    if (panel == panels_.built<SetupPanel>() && chart && !chart->isHidden())
        nextPanel_ = PanelId::Chart;
    if (chart && chart != panel) chart->endAnimation();
}

void Shell::setupShown() {
    window_.banner().setDayCheckRunning(false); // no day check while the setup is open
    setupOpen_ = true;
    // The icons animate while the setup is open.
    window_.tray().startAnimation();
}

void Shell::setupConfirming() {
    // Person 1 is the choice of statistics not yet built.
    if (StatisticsPanel* statistics = panels_.built<StatisticsPanel>()) statistics->choosePerson1();
}

void Shell::setupEnded(SetupEnd how) {
    if (how == SetupEnd::Confirmed) {
        // Checked by the setup: the computation cannot fail.
        computePowers();
        if (!saveSettings()) {
            // The panel stays open, and so does the setup: the menu stays guarded.
            window_.tray().startAnimation();
            return;
        }
        if (firstStart_) applyStartAtLogin(true, true);
        firstStart_ = false;
    } else {
        window_.tray().stopAnimation();
        computePowers();
        window_.processEvents();
    }
    setupOpen_ = false;
    // The window may go now: a screen reader says what happened first.
    if (how == SetupEnd::Confirmed)
        announce(&panels_.setup(),
                 nextPanel_ == PanelId::None
                     ? tr("Saved. Ondulis stays in the tray: start it again to see today's power.")
                     : tr("Saved."),
                 QAccessible::AlertMessage);
    window_.banner().setDayCheckRunning(true);
    window_.fade().setDirection(FadeDirection::Out);
    window_.fade().timer().setEnabled(true);
}

void Shell::configurationClosing() {
    if (setupOpen_) {
        window_.tray().stopAnimation();
        computePowers();
        window_.processEvents();
        setupOpen_ = false;
    }
    window_.banner().setDayCheckRunning(true);
}

void Shell::configurationConfirmed() {
    configurationClosing();
    if (!saveSettings()) return;
    const bool on = panels_.config().startAtLoginChosen();
    if (on != startAtLogin_.isOn()) applyStartAtLogin(on, false);
    leaveFor(PanelId::None, PanelId::None);
}

void Shell::applyStartAtLogin(bool on, bool quietly) {
    QString problem;
    const StartAtLogin::Outcome outcome = startAtLogin_.setOn(on, tr("Start at login"), &problem);
    if (quietly || outcome == StartAtLogin::Outcome::Done) return;
    if (outcome == StartAtLogin::Outcome::HiddenByUser)
        window_.warn(tr("%1 is your own entry that keeps Ondulis from starting at login "
                        "(Hidden=true); Ondulis leaves it alone. Remove it to switch the start "
                        "at login on.")
                         .arg(startAtLogin_.entryPath()));
    else
        window_.reportError(tr("Cannot switch the start at login: %1").arg(problem));
}

bool Shell::computePowers() {
    SharedState& state = window_.state();
    state.reportComputed = false;
    const PowersInput input = window_.settings().powersInput();
    TodayReport& report = state.report;
    report.day = state.powersDay;
    report.name1 = input.name1;
    report.name2 = input.name2;
    report.comparing = input.comparing;
    // An open panel's heading follows at once (a new day while it shows).
    if (TodayPanel* today = panels_.built<TodayPanel>()) today->showHeading();
    // Person 2's powers keep their values while comparison is off; a birthday that is no
    // date leaves what was computed before it.
    try {
        report.person1 = powersFor(input.birthday1, report.day);
        if (input.comparing) report.person2 = powersFor(input.birthday2, report.day);
    } catch (const std::exception&) {
        window_.warn(dateCheckText(kDateFormatWarning));
        return false;
    }
    window_.tray().showReport(report, window_.settings().oneIcon());
    state.reportComputed = true;
    return true;
}

void Shell::loadSettings() {
    SettingsStore& settings = window_.settings();
    const QString& file = window_.state().settingsFile;
    settings.setFile(file);
    firstStart_ = !QFileInfo::exists(file);
    startAtLogin_.setPreferencesFile(
        QFileInfo(file).dir().filePath(QStringLiteral("ondulis-preferences.ini")));
    const SettingsStore::LoadResult loaded = settings.load();
    if (!loaded.warning.isEmpty()) window_.warn(loaded.warning);
    // One-icon mode read from the file stays: three stale icons would stay beside the one
    // after the setup. Without a file the switch is off and all four show.
    window_.tray().showIconsFor(settings.oneIcon());
    if (!loaded.birthdayUsable) {
        window_.state().powersDay = now();
        openSetupFromMenu();
        return;
    }
    window_.processEvents();
    window_.pause(20);
    window_.state().powersDay = now();
    if (computePowers()) remindOfCriticalDay();
    window_.banner().setDayCheckRunning(true);
    window_.fade().setDirection(FadeDirection::Out);
    window_.fade().timer().setEnabled(true);
}

void Shell::remindOfCriticalDay() {
    reminder_->dayBegan(window_.state().settingsFile, window_.settings().powersInput(),
                        window_.state().powersDay);
}

bool Shell::saveSettings() {
    SettingsStore& settings = window_.settings();
    settings.setFile(window_.state().settingsFile);
    const SettingsStore::SaveResult saved = settings.save();
    if (!saved.saved) {
        window_.reportError(saved.error);
        return false;
    }
    if (!saved.notice.isEmpty()) window_.warn(saved.notice);
    if (saved.birthdayPutBack) computePowers();
    return true;
}

void Shell::quitWhenAllowed() {
    SetupPanel* setup = panels_.built<SetupPanel>();
    if (!setupOpen_ || !setup || setup->mayQuit()) QCoreApplication::quit();
}

} // namespace ondulis
