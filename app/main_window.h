// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The one window: a borderless, fading form that shows one panel at a time. It owns the panels'
// shelf and the shell that switches them, and gives the panels what they share: the fade, the
// picture they paint their ground into, centring, focus and message boxes.
#include <QImage>
#include <QWidget>
#include <memory>

#include "toolkit/application_title.h"
#include "toolkit/panel_host.h"
#include "toolkit/widgets.h"

namespace ondulis {

class StartupBanner;
class TrayIcons;
class SettingsStore;
class FocusFrame;
class PanelShelf;
class Shell;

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
    WindowFade& fade() override { return *fade_; }
    StartupBanner& banner() { return *parts_.banner; }
    TrayIcons& tray() { return *parts_.tray; }
    PanelShelf& panels() { return *parts_.panels; }
    Shell& shell() { return *parts_.shell; }

    void leaveFor(PanelId next, PanelId returnTo = PanelId::None) override;
    bool busy() const override;
    void beginShowing(const QWidget* panel) override;
    void fadeIn(QWidget* panel, QWidget* firstField = nullptr) override;
    // The end of a fade-out: hides every panel, lets the shared picture go and opens what
    // comes next.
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
    void startUp();

    SharedState state_;
    std::unique_ptr<QImage> sharedPicture_;
    WindowFade* fade_ = nullptr;
    FocusFrame* focusFrame_ = nullptr;
    // The parts the window owns (the widgets and objects as its children).
    struct Parts {
        StartupBanner* banner = nullptr;
        TrayIcons* tray = nullptr;
        SettingsStore* settings = nullptr;
        std::unique_ptr<PanelShelf> panels;
        Shell* shell = nullptr;
    } parts_;
};

} // namespace ondulis
