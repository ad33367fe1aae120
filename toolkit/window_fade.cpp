// SPDX-License-Identifier: GPL-3.0-or-later
#include "toolkit/window_fade.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QWidget>
#include <algorithm>
#ifdef ONDULIS_HAVE_XCB
#include <xcb/xcb.h>
#endif

#include "toolkit/platform.h"
#include "toolkit/widgets.h"

namespace ondulis {

namespace {

void flushDisplay() {
#ifdef ONDULIS_HAVE_XCB
    if (auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>())
        if (xcb_connection_t* connection = x11->connection()) xcb_flush(connection);
#endif
}

} // namespace

WindowFade::WindowFade(QWidget& window) : QObject(&window), window_(window) {
    timer_ = new Timer(&window, QStringLiteral("alpha"), 30);
    connect(timer_, &Timer::timeout, this, &WindowFade::step);
}

void WindowFade::setAlphaBlendValue(int value) {
    alpha_ = std::clamp(value, 0, 255);
    // Where the platform refuses opacity the fade still runs its course, but the window shows
    // fully from the moment it is shown.
    if (!hasWindowOpacity(QGuiApplication::platformName())) return;
    window_.setWindowOpacity(alpha_ / 255.0);
    // Without a repaint and a flush the new opacity waits in the output buffer for some other
    // event: under a compositor the window would stay faint until the mouse moves. The flush
    // runs no events, so no other handler can step in here.
    if (window_.isVisible()) {
        window_.repaint();
        flushDisplay();
    }
}

void WindowFade::step() {
    // Off first, so that a step never runs inside another one's event pass.
    timer_->setEnabled(false);
    QCoreApplication::processEvents();
    // The direction is read after the event pass: a close pressed meanwhile counts at once.
    if (direction_ == FadeDirection::In) {
        if (alpha_ + 15 < 255) {
            setAlphaBlendValue(alpha_ + 15);
            timer_->setEnabled(true);
        } else {
            setAlphaBlendValue(255);
        }
        return;
    }
    if (alpha_ - 15 > 0) {
        setAlphaBlendValue(alpha_ - 15);
        timer_->setEnabled(true);
        return;
    }
    emit fadedOut();
}

} // namespace ondulis
