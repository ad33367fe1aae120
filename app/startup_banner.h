// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The small banner of start-up ("Loading Ondulis...", then "Ondulis runs..."), the settings load
// two seconds later, and the check once a minute whether the day has changed.
#include <QObject>

#include "toolkit/panel_id.h"
#include "toolkit/widgets.h"

namespace ondulis {

class MainWindow;

class StartupBanner : public QObject {
    Q_OBJECT
public:
    explicit StartupBanner(MainWindow& window);
    // Sizes the window to the banner, centres it and fades it in; the load follows 2 s later.
    void show();
    void hide();
    // Until the settings have been loaded.
    bool loading() const { return loadTimer_ != nullptr; }
    // A later start (or this one's --show) asked for a panel before the load: the banner's
    // fade-out ends in it (the setup, when the load opens it instead, comes forward by itself).
    void showAfterLoading(PanelId panel) { requested_ = panel; }
    // The check runs except while the birthday setup is open.
    void setDayCheckRunning(bool running) { dayCheckTimer_->setEnabled(running); }

private:
    void finishLoading();
    void checkDayChange();

    MainWindow& window_;
    Label* caption_ = nullptr;
    Shape* frame_ = nullptr;
    Timer* loadTimer_ = nullptr;     // once, 2 s after creation
    Timer* dayCheckTimer_ = nullptr; // every minute
    PanelId requested_ = PanelId::None;
};

} // namespace ondulis
