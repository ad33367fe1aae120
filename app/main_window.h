// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The one window and its shell: a borderless, fading form that shows one panel at a time. The
// shell alone knows the panels: it opens, fades and switches them, keeps what comes after a
// fade-out and the busy state the menu reads, and hands the panels what they share.
#include <QImage>
#include <QWidget>
#include <functional>
#include <initializer_list>
#include <memory>
#include <type_traits>

#include "language/language.h"
#include "toolkit/application_title.h"
#include "toolkit/panel_host.h"
#include "toolkit/widgets.h"

namespace ondulis {

class StartupBanner;
class TrayIcons;
class TodayPanel;
class ChartPanel;
class DateChooser;
class StatisticsPanel;
class SetupPanel;
class ConfigPanel;
class AboutPanel;
class SettingsStore;
class FocusFrame;

// Where the tray pictures are: icobio/ beside the program, ../share/ondulis/icobio relative to
// it, the data folder the program was built for, else the copy built into the program.
QString resolvePictureFolder(const QString& programFolder, const QString& configuredFolder);

// Tests point the program folder elsewhere before a window is created.
void setProgramFolderOverride(const QString& folder);

class MainWindow : public PanelHost {
    Q_OBJECT

public:
    explicit MainWindow(QWidget* parent = nullptr);
    ~MainWindow() override;

    SharedState& state() override { return state_; }
    SettingsStore& settings() override { return *parts_.settings; }
    StartupBanner& banner() { return *parts_.banner; }
    TrayIcons& tray() { return *parts_.tray; }
    // The panels, built the first time they are shown: most users open them seldom, and a
    // program that lives in the tray all day should not hold them from the start.
    TodayPanel& today();
    SetupPanel& setup();
    ConfigPanel& config();
    ChartPanel& chart();
    DateChooser& dateChooser();
    StatisticsPanel& statistics();
    AboutPanel& about();
    // A panel if it has been built, else null: hiding or stopping a panel never builds it.
    template <typename P> P* built() const;

    // ---- navigation ----
    void open(PanelId panel) override;
    void leaveFor(PanelId next, PanelId returnTo = PanelId::None) override;
    // Fades out and hides the window.
    void fadeOutAndHide() { leaveFor(PanelId::None); }
    // Shows the panel as the end of a fade-out does (the start-up and a later start use it).
    void present(PanelId panel);
    bool busy() const override { return setupOpen_ || computing_; }
    void setComputing(bool computing) override { computing_ = computing; }
    // What the end of the next fade-out opens, and whether the setup comes first.
    PanelId nextPanel() const { return nextPanel_; }
    bool setupRequested() const { return setupRequested_; }
    // The fade-out under way ends in this panel (a later start's request during the load).
    void followFadeOutWith(PanelId next) { nextPanel_ = next; }
    void showChartAt(DateTime day) override;
    void chooseChartDay() override;
    void chartDayChosen(DateTime day) override;
    void chartDayNotChosen() override;
    void chartDayInvalid(const QString& why) override;
    void setupShown() override;
    void setupConfirming() override;
    void setupEnded(SetupEnd how) override;
    bool computePowers() override;
    // Reads the settings file: with a usable birthday the banner fades out, else the setup
    // opens. A later start's request made during the load follows.
    void loadSettings();
    bool saveSettings() override;
    void configurationClosing() override;
    // "Quit": asks first while the open setup holds typing that was not saved.
    void quitWhenAllowed();

    // ---- the fade ----
    void beginShowing(const QWidget* panel) override;
    void fadeIn(QWidget* panel, QWidget* firstField = nullptr) override;
    void hidePanelsBut(const QWidget* shown) override;
    int alphaBlendValue() const override { return alphaBlend_; }
    // Applies the value and pushes it to the display at once.
    void setAlphaBlendValue(int value) override;
    FadeDirection fadeDirection() const { return fadeDirection_; }
    void setFadeDirection(FadeDirection direction) override { fadeDirection_ = direction; }
    Timer& fadeTimer() override { return *fadeTimer_; }
    // One step of 15 towards the direction's end; at the end of a fade-out, finishFadeOut().
    void fadeStep();
    // Hides every panel, lets the shared picture go and opens what comes next.
    void finishFadeOut();
    // What the hidden window no longer needs: its backing store's pixels, rendered texts, the
    // heap's free pages.
    void releaseHiddenWindowMemory();

    // ---- the picture the panel being shown paints its ground into ----
    QImage* sharedPicture() override { return sharedPicture_.get(); }
    bool holdsSharedPicture() const { return sharedPicture_ != nullptr; }
    // A new black picture of the given logical size at the window's device pixel ratio.
    void makeSharedPicture(int width, int height) override;

    // ---- services of every panel ----
    // Shows a warning with the single button Yes.
    void warn(const QString& text) override;
    // Shows an error's text and carries on (exceptions stop at the handler boundary).
    void reportError(const QString& text) override;
    void processEvents() override;
    void pause(int milliseconds) override;
    // Centres the window on the screen the user is at (see centringScreen).
    void centre() override;
    QScreen* centringScreen() const;
    // A panel faded in: the window becomes the active one and the panel takes the keyboard
    // focus, or its first field when the keyboard opened it (a mouse user sees no focus).
    void takeFocus(QWidget* panel, QWidget* firstField = nullptr) override;
    FocusFrame& focusFrame() override { return *focusFrame_; }

private:
    friend struct ShellTestAccess;
    void startUp();
    void connectParts();
    // Builds a panel of those made when first needed, unless it is there already.
    template <typename P> P& buildOnce(P*& part);
    // What the end of a fade-out opens: the setup first when asked for, else the next panel.
    void openNext();
    void openSetupFromMenu();

    SharedState state_;
    int alphaBlend_ = 0;
    FadeDirection fadeDirection_ = FadeDirection::In;
    PanelId nextPanel_ = PanelId::None;
    bool setupRequested_ = false;
    // The busy state: the birthday setup is open (its icons animate), the statistics compute.
    bool setupOpen_ = false;
    bool computing_ = false;
    std::unique_ptr<QImage> sharedPicture_;
    Timer* fadeTimer_ = nullptr;
    FocusFrame* focusFrame_ = nullptr;
    // The panels and the rest the window owns (the widgets and objects as its children).
    struct Parts {
        StartupBanner* banner = nullptr;
        TrayIcons* tray = nullptr;
        TodayPanel* today = nullptr;
        ChartPanel* chart = nullptr;
        DateChooser* dateChooser = nullptr;
        StatisticsPanel* statistics = nullptr;
        SetupPanel* setup = nullptr;
        ConfigPanel* config = nullptr;
        AboutPanel* about = nullptr;
        SettingsStore* settings = nullptr;
    } parts_;
};

template <typename P> P* MainWindow::built() const {
    if constexpr (std::is_same_v<P, TodayPanel>)
        return parts_.today;
    else if constexpr (std::is_same_v<P, SetupPanel>)
        return parts_.setup;
    else if constexpr (std::is_same_v<P, ConfigPanel>)
        return parts_.config;
    else if constexpr (std::is_same_v<P, ChartPanel>)
        return parts_.chart;
    else if constexpr (std::is_same_v<P, DateChooser>)
        return parts_.dateChooser;
    else if constexpr (std::is_same_v<P, StatisticsPanel>)
        return parts_.statistics;
    else {
        static_assert(std::is_same_v<P, AboutPanel>);
        return parts_.about;
    }
}

} // namespace ondulis
