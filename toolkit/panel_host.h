// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What a panel may ask of the window it lives in. The window's shell alone knows the panels and
// opens, fades and switches them; a panel knows this interface and nothing of the others: it
// lays itself out, paints its ground and says where the user wants to go next.
#include <QImage>
#include <QWidget>
#include <exception>

#include "language/language.h"
#include "model/datetime.h"
#include "toolkit/panel_id.h"
#include "toolkit/shared_state.h"

namespace ondulis {

class FocusFrame;
class SettingsStore;
class Timer;

enum class FadeDirection { In, Out };

// How the birthday setup was left.
enum class SetupEnd { Confirmed, Cancelled };

class PanelHost : public QWidget {
    Q_OBJECT
public:
    using QWidget::QWidget;

    virtual SharedState& state() = 0;
    virtual SettingsStore& settings() = 0;

    // ---- going elsewhere ----
    // A menu choice: the panel in place of whatever is shown.
    virtual void open(PanelId panel) = 0;
    // A button that leads elsewhere: the window fades out, then opens next. With next the
    // setup, the setup opens and returnTo follows once it closes.
    virtual void leaveFor(PanelId next, PanelId returnTo = PanelId::None) = 0;
    // The icon animation of an open setup runs, or the statistics are being computed: menu
    // choices that open panels do nothing.
    virtual bool busy() const = 0;
    virtual void setComputing(bool computing) = 0;
    // The chart at the given day, shown at once (a statistics date double-clicked).
    virtual void showChartAt(DateTime day) = 0;
    // The chart's date chooser over the chart; the chart again once a day is chosen or not.
    virtual void chooseChartDay() = 0;
    virtual void chartDayChosen(DateTime day) = 0;
    virtual void chartDayNotChosen() = 0;
    // The fields hold no date: the chart stays as it was behind the report of why.
    virtual void chartDayInvalid(const QString& why) = 0;
    // The birthday setup tells how it ends; the shell stops the icons' animation and computes.
    virtual void setupShown() = 0;
    // The setup's OK was pressed: the statistics choose person 1 again, checked or not.
    virtual void setupConfirming() = 0;
    // Confirmed (the birthdays checked) or cancelled: computes, saves when confirmed, and
    // fades out towards what comes next; a save that fails leaves the setup open.
    virtual void setupEnded(SetupEnd how) = 0;
    // Today's powers anew from the settings (false after the date-format warning).
    virtual bool computePowers() = 0;
    // Writes the settings; false (after a message) when nothing was written.
    virtual bool saveSettings() = 0;
    // The configuration closes: a setup it replaced ends as the setup's Cancel would, and the
    // day check runs again.
    virtual void configurationClosing() = 0;

    // ---- the show routines' steps ----
    // Before a panel lays itself out: the chart's animation ends, the fade is cut to nothing
    // and every other panel is hidden.
    virtual void beginShowing(const QWidget* panel) = 0;
    // After: the window centred, shown and faded in; the panel (or, by keyboard, its first
    // field) takes the focus.
    virtual void fadeIn(QWidget* panel, QWidget* firstField = nullptr) = 0;
    virtual void hidePanelsBut(const QWidget* shown) = 0;
    virtual int alphaBlendValue() const = 0;
    virtual void setAlphaBlendValue(int value) = 0;
    virtual void setFadeDirection(FadeDirection direction) = 0;
    virtual Timer& fadeTimer() = 0;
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
