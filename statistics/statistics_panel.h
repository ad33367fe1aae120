// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The statistics panel: fifteen grids of the days on which one cycle, or two, three or all four
// together, stand at their best (or worst), over about 120 years from the birthday or today.
#include <QCheckBox>
#include <QRadioButton>
#include <array>
#include <cstdint>
#include <vector>

#include "model/datetime.h"
#include "statistics/search.h"
#include "toolkit/stringgrid.h"
#include "toolkit/widgets.h"

namespace ondulis {

class PanelHost;

class StatisticsPanel : public Panel {
    Q_OBJECT
public:
    explicit StatisticsPanel(PanelHost& window);

    // "Statistic" from the menu, or the end of a fade-out towards it: computed at the first
    // opening (shown at once, the banner reporting the run), faded in afterwards.
    void showPanel();
    // Fills the fifteen grids for the chosen person and options.
    void compute();
    // A birthday field changed: the next opening computes again.
    void invalidate() { run_.computed = false; }
    bool computed() const { return run_.computed; }
    // The birthday setup's OK chooses person 1 again (which computes again when it changes).
    void choosePerson1() { options_.person1->setChecked(true); }
    // Its ground shows the shared picture from the opening until the window hides.
    void disarmBackground() { run_.backgroundArmed = false; }
    bool backgroundArmed() const { return run_.backgroundArmed; }

    // The grid that shows that list.
    StringGrid* grid(ResultList list) const;
    // The fifteen grids in the order of ResultList.
    const std::array<StringGrid*, 15>& grids() const { return grids_; }

signals:
    // A date of a list double-clicked (or Enter): the chart at that day.
    void chartWantedAt(DateTime day);
    // The run starts or ends; while it runs the menu opens no panel.
    void computingChanged(bool computing);

protected:
    // Escape closes the panel as its OK does.
    void keyPressEvent(QKeyEvent* event) override;

private:
    friend struct ShellTestAccess;
    // What a screen reader reads for a day of a list: "12/03/2013, emotional, best".
    QString spokenDay(ResultList list, const QString& date) const;
    // OK and Escape: the window fades out and hides.
    void fadeOutOfView();
    void optionsChanged();
    void updateTitle(); // "The best/worst days of " + the chosen person's name
    void openChartAt(StringGrid* grid);
    void drawResultCell(StringGrid* grid, ResultList list, int row, const QRect& rect, int state);
    void makeGrids();
    // The options and, over them during a run, the progress banner.
    void makeOptions();
    void makeButtons();
    // One run of the search into the grids.
    void computeOnce();
    // The lists fill in four passes, one per cycle, the banner saying which comes next.
    void showListsInTurn();

    // Shows or hides the progress banner, and with it makes the controls under it inert.
    void coverControls(bool covered);

    PanelHost& window_;
    PaintBox* background_ = nullptr;
    Label* title_ = nullptr;
    std::array<StringGrid*, 15> grids_{};
    // The days each grid lists, as day numbers, in the order of ResultList.
    std::array<std::vector<std::int32_t>, 15> days_;
    // The options' box and its controls.
    struct OptionControls {
        Panel* box = nullptr;
        QCheckBox* fromToday = nullptr;
        QCheckBox* worstDays = nullptr;
        QRadioButton* person1 = nullptr;
        QRadioButton* person2 = nullptr;
        void colour(); // the silver ground
    } options_;
    // The banner that covers the options and buttons during a run.
    struct Progress {
        Panel* banner = nullptr;
        Label* caption = nullptr;
        void report(const QString& text, const QColor& ground, const QColor& ink);
    } progress_;
    struct Buttons {
        PanelButton chart, setup, ok;
    } buttons_;
    ondulis::Shape* frame_ = nullptr;
    struct RunState {
        bool computed = false;
        bool computing = false;
        // The ground shows the shared picture from the opening until the window hides.
        bool backgroundArmed = false;
        // An option changed (by code: the user cannot reach them) while a run was under way.
        bool rerunRequested = false;
    } run_;
    // The options as chosen: the person counts only while comparing.
    struct Options {
        bool comparing = false;
        bool person1 = true;
        bool worstDays = false;
        bool fromToday = false;
    } chosen_;
};

} // namespace ondulis
