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
    void invalidate() { computed_ = false; }
    bool computed() const { return computed_; }
    // While the grids are filled (the progress banner covers the controls).
    bool computing() const { return computing_; }
    // The birthday setup's OK chooses person 1 again (which computes again when it changes).
    void choosePerson1() { person1Choice_->setChecked(true); }
    // Its ground shows the shared picture from the opening until the window hides.
    void disarmBackground() { backgroundArmed_ = false; }
    bool backgroundArmed() const { return backgroundArmed_; }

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
    void colourOptions(); // the options' silver ground
    // OK and Escape: the window fades out and hides.
    void fadeOutOfView();
    void optionsChanged();
    void updateTitle(); // "The best/worst days of " + the chosen person's name
    void openChartAt(StringGrid* grid);
    void drawResultCell(StringGrid* grid, ResultList list, int row, const QRect& rect, int state);
    void showProgress(const QString& text, const QColor& ground, const QColor& ink);
    // One run of the search into the grids.
    void computeOnce();
    // Shows or hides the progress banner, and with it makes the controls under it inert.
    void coverControls(bool covered);

    PanelHost& window_;
    PaintBox* background_ = nullptr;
    Label* title_ = nullptr;
    std::array<StringGrid*, 15> grids_{};
    // The days each grid lists, as day numbers, in the order of ResultList.
    std::array<std::vector<std::int32_t>, 15> days_;
    Panel* options_ = nullptr;
    QCheckBox* fromTodayBox_ = nullptr;
    QCheckBox* worstDaysBox_ = nullptr;
    QRadioButton* person1Choice_ = nullptr;
    QRadioButton* person2Choice_ = nullptr;
    Panel* progressBanner_ = nullptr;
    Label* progressCaption_ = nullptr;
    PanelButton graphicButton_;
    PanelButton setupButton_;
    PanelButton okButton_;
    ondulis::Shape* frame_ = nullptr;
    bool computed_ = false;
    bool computing_ = false;
    bool backgroundArmed_ = false;
    // The options as chosen: the person counts only while comparing.
    struct Options {
        bool comparing = false;
        bool person1 = true;
        bool worstDays = false;
        bool fromToday = false;
    } chosen_;
    // An option changed (by code: the user cannot reach them) while a run was under way.
    bool rerunRequested_ = false;
};

} // namespace ondulis
