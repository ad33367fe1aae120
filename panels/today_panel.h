// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Today's power: four bars with their percentages, for one person or two side by side.
#include <array>

#include "toolkit/widgets.h"

namespace ondulis {

class PanelHost;

class TodayPanel : public Panel {
    Q_OBJECT
public:
    explicit TodayPanel(PanelHost& window);

    // The heading of the last computation of today's powers.
    void showHeading();
    // Lays the panel out, paints the bars and fades the window in.
    void showPanel();

protected:
    // Escape closes the panel as its OK does.
    void keyPressEvent(QKeyEvent* event) override;

private:
    // What a screen reader reads: the heading as the panel's name, each value by its cycle.
    void nameValues(bool compare);

    PanelHost& window_;
    PaintBox* background_ = nullptr;
    Label* heading_ = nullptr;
    std::array<Label*, 4> cycleNames_{};
    std::array<Label*, 4> person1Values_{};
    std::array<Label*, 4> person2Values_{};
    ondulis::Shape* frame_ = nullptr;
    PanelButton graphicButton_;
    PanelButton statisticsButton_;
    PanelButton setupButton_;
    PanelButton okButton_;
};

} // namespace ondulis
