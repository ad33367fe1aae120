// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The one window: a borderless, fading form that shows one panel at a time. It owns the panels
// and keeps only what they share: the fade and what comes after a fade-out, the off-screen
// picture the panels paint their ground into, centring, message boxes and the menu guard.
#include <QImage>
#include <QWidget>
#include <functional>
#include <initializer_list>
#include <memory>
#include <type_traits>

#include "language/language.h"
#include "app/shared_state.h"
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
class TodaysPowers;
class FocusFrame;

// What the end of a fade-out opens.
enum class NextPanel { None, Statistics, Chart, Today };
enum class FadeDirection { In, Out };

// Where the tray pictures are: icobio/ beside the program, ../share/ondulis/icobio relative to
// it, the data folder the program was built for, else the copy built into the program.
QString resolvePictureFolder(const QString& programFolder, const QString& configuredFolder);

// Tests point the program folder elsewhere before a window is created.
void setProgramFolderOverride(const QString& folder);
// The application's title; message boxes carry it.
void setApplicationTitle(const QString& title);
QString applicationTitle();
// " 64 bits" or " 32 bits", the build's word size, which the titles state.
QString wordSize();

// Hides each of the widgets that exists: a panel that was never built has nothing to hide.
void hideExisting(std::initializer_list<QWidget*> widgets);

class MainWindow : public QWidget {
    Q_OBJECT

public:
    explicit MainWindow(QWidget* parent = nullptr);
    ~MainWindow() override;

    SharedState& state() { return state_; }
    StartupBanner& banner() { return *parts_.banner; }
    TrayIcons& tray() { return *parts_.tray; }
    SettingsStore& settings() { return *parts_.settings; }
    TodaysPowers& powers() { return *parts_.powers; }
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
    // Hides every built panel but the one given (the date chooser and the setup's fields too):
    // panels stack in the order they were built, so a show routine cannot leave one standing.
    void hidePanelsBut(const QWidget* shown);

    // ---- the fade ----
    int alphaBlendValue() const { return alphaBlend_; }
    // Applies the value and pushes it to the display at once.
    void setAlphaBlendValue(int value);
    FadeDirection fadeDirection() const { return fadeDirection_; }
    void setFadeDirection(FadeDirection direction) { fadeDirection_ = direction; }
    Timer& fadeTimer() { return *fadeTimer_; }
    // One step of 15 towards the direction's end; at the end of a fade-out, finishFadeOut().
    void fadeStep();
    // Hides every panel, lets the shared picture go and opens what comes next.
    void finishFadeOut();
    // What the hidden window no longer needs: its backing store's pixels, rendered texts, the
    // heap's free pages.
    void releaseHiddenWindowMemory();
    NextPanel nextPanel() const { return nextPanel_; }
    void setNextPanel(NextPanel next) { nextPanel_ = next; }
    // The end of the next fade-out opens the birthday setup first; the next panel waits for
    // the setup to close.
    bool setupRequested() const { return setupRequested_; }
    void setSetupRequested(bool requested) { setupRequested_ = requested; }
    // Fades out and hides the window (the OK of today's power and of the about panel).
    void fadeOutAndHide();

    // ---- the picture the panel being shown paints its ground into ----
    QImage* sharedPicture() { return sharedPicture_.get(); }
    bool holdsSharedPicture() const { return sharedPicture_ != nullptr; }
    // A new black picture of the given logical size at the window's device pixel ratio.
    void makeSharedPicture(int width, int height);
    void releaseSharedPicture() { sharedPicture_.reset(); }

    // ---- services of every panel ----
    // Shows a warning with the single button Yes.
    void warn(const QString& text);
    // Shows an error's text and carries on (exceptions stop at the handler boundary).
    void reportError(const QString& text);
    void processEvents();
    void pause(int milliseconds);
    // Centres the window on the screen the user is at (see centringScreen).
    void centre();
    QScreen* centringScreen() const;
    // The icon animation of the birthday setup runs or the statistics are being computed: the
    // menu items that open panels do nothing.
    bool menuBlocked() const;
    // A panel faded in: the window becomes the active one and the panel takes the keyboard
    // focus, or its first field when the keyboard opened it (a mouse user sees no focus).
    void takeFocus(QWidget* panel, QWidget* firstField = nullptr);
    FocusFrame& focusFrame() { return *focusFrame_; }
    // Runs a handler body; an exception becomes an error box and the program carries on.
    template <typename F> void guarded(F&& body);

private:
    void startUp();
    // Makes the tray and connects what its menu and icons ask for.
    void connectTray();
    // Builds a panel of those made when first needed, unless it is there already.
    template <typename P> P& buildOnce(P*& part);

    SharedState state_;
    int alphaBlend_ = 0;
    FadeDirection fadeDirection_ = FadeDirection::In;
    NextPanel nextPanel_ = NextPanel::None;
    bool setupRequested_ = false;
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
        std::unique_ptr<TodaysPowers> powers;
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

template <typename F> void MainWindow::guarded(F&& body) {
    try {
        body();
    } catch (const std::exception& e) {
        reportError(errorText(e));
    }
}

} // namespace ondulis
