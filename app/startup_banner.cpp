// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/startup_banner.h"

#include "app/main_window.h"
#include "app/shell.h"
#include "model/clock.h"
#include "toolkit/colors.h"
#include "tray/tray_icons.h"

namespace ondulis {

// Shows a caption and a frame on the main window during start-up and runs two timers. show()
// enables the 2 s one, whose timeout loads the settings and then discards the timer; the 60 s one
// compares dates and has the powers computed when the day differs. show() uses loadTimer_ without
// a test, so it must run before finishLoading() clears it.
StartupBanner::StartupBanner(MainWindow& window) : QObject(&window), window_(window) {
    caption_ = new Label(&window, QStringLiteral("Label1"), QRect(6, 4, 232, 31),
                         tr("Loading Ondulis..."));
    caption_->setCentred(true, false);
    caption_->setFont(pixelFont(QStringLiteral("Sans"), 21));
    caption_->setTextColor(colors::Cream);
    frame_ = new Shape(&window, QStringLiteral("Shape7"));
    loadTimer_ = new Timer(&window, QStringLiteral("Timer1"), 2000);
    dayCheckTimer_ = new Timer(&window, QStringLiteral("Timer3"), 60000);
    connect(loadTimer_, &Timer::timeout, this, &StartupBanner::finishLoading);
    connect(dayCheckTimer_, &Timer::timeout, this, &StartupBanner::checkDayChange);
}

void StartupBanner::show() {
    caption_->move(caption_->x(), 6);
    frame_->place(1, 1, window_.width() - 2, window_.height() - 2);
    window_.processEvents();
    loadTimer_->setEnabled(true);
    window_.show();
    window_.fade().setDirection(FadeDirection::In);
    window_.fade().timer().setEnabled(true);
}

void StartupBanner::hide() {
    caption_->hide();
    frame_->hide();
}

void StartupBanner::finishLoading() {
    loadTimer_->setEnabled(false);
    QPalette p = window_.palette();
    p.setColor(QPalette::Window, colors::WindowGreen);
    window_.setPalette(p);
    caption_->setText(tr("Ondulis runs..."));
    window_.tray().resetAnimationDirection();
    Shell& shell = window_.shell();
    shell.loadSettings();
    if (requested_ != PanelId::None && window_.fade().direction() == FadeDirection::Out &&
        !shell.setupRequested())
        shell.followFadeOutWith(requested_);
    requested_ = PanelId::None;
    loadTimer_->deleteLater();
    loadTimer_ = nullptr;
}

void StartupBanner::checkDayChange() {
    dayCheckTimer_->setEnabled(false);
    // The whole date, so that a sleep from the 5th of one month to the 5th of the next counts.
    const DateTime current = now();
    if (formatDate(current) != formatDate(window_.state().powersDay)) {
        window_.state().powersDay = current;
        if (window_.shell().computePowers()) window_.shell().remindOfCriticalDay();
    }
    dayCheckTimer_->setEnabled(true);
}

} // namespace ondulis
