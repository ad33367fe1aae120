// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What a panel may ask of the window it lives in. The window's shell alone knows the panels and
// opens, fades and switches them; a panel knows this interface and nothing of the others: it
// lays itself out, paints its ground, and asks to go elsewhere (here, or by its own signals,
// which the shell connects).
#include <QImage>
#include <QWidget>
#include <exception>

#include "language/language.h"
#include "toolkit/panel_id.h"
#include "toolkit/shared_state.h"
#include "toolkit/window_fade.h"

namespace ondulis {

class FocusFrame;
class SettingsStore;
class WindowFade;

// How the birthday setup was left.
enum class SetupEnd { Confirmed, Cancelled };

class PanelHost : public QWidget {
    Q_OBJECT
public:
    using QWidget::QWidget;

    virtual SharedState& state() = 0;
    virtual SettingsStore& settings() = 0;
    virtual WindowFade& fade() = 0;

    // ---- going elsewhere ----
    // A button that leads elsewhere: the window fades out, then opens next. With next the
    // setup, the setup opens and returnTo follows once it closes.
    virtual void leaveFor(PanelId next, PanelId returnTo = PanelId::None) = 0;
    // The birthday setup is open (its icons animate) or the statistics are being computed:
    // menu choices and buttons that open other panels do nothing.
    virtual bool busy() const = 0;

    // ---- the show routines' steps ----
    // Before a panel lays itself out: the chart's animation ends (unless the chart is the
    // panel), the fade is cut to nothing and every other panel is hidden.
    virtual void beginShowing(const QWidget* panel) = 0;
    // After: the window centred, shown and faded in; the panel (or, by keyboard, its first
    // field) takes the focus.
    virtual void fadeIn(QWidget* panel, QWidget* firstField = nullptr) = 0;
    // The picture the shown panel paints its ground into. Fetched afresh after every event
    // pass: a handler in the pass may have let it go.
    virtual QImage* sharedPicture() = 0;
    virtual void makeSharedPicture(int width, int height) = 0;

    // ---- services ----
    virtual void warn(const QString& text) = 0;
    virtual void reportError(const QString& text) = 0;
    virtual void processEvents() = 0;
    virtual void pause(int milliseconds) = 0;
    virtual void centre() = 0;
    virtual void takeFocus(QWidget* panel, QWidget* firstField = nullptr) = 0;
    virtual FocusFrame& focusFrame() = 0;

    // Runs a handler body; an exception becomes an error box and the program carries on.
    template <typename F> void guarded(F&& body) {
        try {
            body();
        } catch (const std::exception& e) {
            reportError(errorText(e));
        }
    }
};

} // namespace ondulis
