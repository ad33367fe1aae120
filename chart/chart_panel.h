// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The chart panel: the four curves of one or two persons over 31 days around the chart's day,
// a legend, and the buttons that move the day, run it as an animation or leave the panel.
#include <array>

#include "model/datetime.h"
#include "toolkit/widgets.h"

namespace ondulis {

class PanelHost;

enum class ChartAnimation { Stopped, Forward, Backward };

class ChartPanel : public Panel {
    Q_OBJECT
public:
    explicit ChartPanel(PanelHost& window);

    // Lays the panel out for one or two persons, draws the chart and fades the window in.
    void showPanel();
    // Grid, labels and curves into the shared picture, then onto the screen. Throws when a
    // birthday is no date; nothing is replaced then.
    void drawChart();
    // The chart at another day; a drawing that fails leaves the day and the chart as they were.
    void showDay(DateTime day);

    ChartAnimation animation() const { return animation_; }
    // The animation's next tick finds it stopped and ends it; "stop" stays shown.
    void stopAnimation() { animation_ = ChartAnimation::Stopped; }
    // Stopped and its timer off at once: another panel takes the window.
    void endAnimation();

signals:
    // "Choose Date": the chart's date chooser over it.
    void dateChooserWanted();

protected:
    // Escape closes the panel; Page Up, Page Down and Home step the day as "- 30", "+ 30" and
    // "Today" do.
    void keyPressEvent(QKeyEvent* event) override;

private:
    friend struct ShellTestAccess;
    void makeTexts();
    void makeLegend();
    void makeNameLabels();
    void makeButtons();
    void connectButtons();
    // What a screen reader reads of the plot: the title, and the day's powers of each person.
    void describePlot(DateTime birthday1, bool compare, DateTime birthday2);
    // The same from the birthday fields, which may hold no date.
    void guardedDescribe();

    void stepBack30Days();
    void stepForward30Days();
    void backToToday();
    void openDateChooser();
    void runForward();
    void runBackward();
    void stopAndHideStopButton();
    void animationStep();
    // OK and Escape: the window fades out and hides.
    void fadeOutOfView();
    // Redraws after the day moved from previous; false when the drawing failed.
    bool redraw(DateTime previous);

    PanelHost& window_;
    PaintBox* plot_ = nullptr;
    Label* title_ = nullptr;
    Label* dayLabel_ = nullptr;
    std::array<Label*, 4> person1Legend_{};
    std::array<Label*, 4> person2Legend_{};
    std::array<Label*, 4> person1Names_{};
    std::array<Label*, 4> person2Names_{};
    // The row of buttons under the plot.
    struct Buttons {
        PanelButton ok, chooseDate, today, back30, forward30, setup, statistics, forward, backward,
            stop;
    } buttons_;
    ondulis::Shape* frame_ = nullptr;
    Timer* animationTimer_ = nullptr; // one day per tick
    ChartAnimation animation_ = ChartAnimation::Stopped;
};

} // namespace ondulis
