// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The configuration: one icon or four in the tray (and a click-action choice that is never
// shown but is kept in the settings file).
#include <QCheckBox>
#include <QRadioButton>
#include <array>

#include "app/toolkit/widgets.h"

namespace ondulis {

class MainWindow;

class ConfigPanel : public Panel {
    Q_OBJECT
public:
    explicit ConfigPanel(MainWindow& window);
    // The start-up layout: the click-action choice hidden, the box and the buttons moved up.
    void layOutForStart();

    bool oneIcon() const { return oneIconBox_->isChecked(); }
    // Through the box: the tray follows it as when the user ticks it.
    void setOneIcon(bool on) { oneIconBox_->setChecked(on); }
    // '1' today's power, '2' the chart, '3' the statistics.
    char clickAction() const;
    void setClickAction(char action);

    // "Config" from the menu; it also replaces an open birthday setup.
    void openFromMenu();
    void showPanel();

protected:
    // Enter confirms as OK does, Escape cancels as Cancel does.
    void keyPressEvent(QKeyEvent* event) override;

private:
    void confirm();
    void cancel();
    void oneIconToggled();

    MainWindow& window_;
    Label* title_ = nullptr;
    QCheckBox* oneIconBox_ = nullptr;
    Panel* clickChoiceBox_ = nullptr;
    Label* clickChoiceCaption_ = nullptr;
    std::array<QRadioButton*, 3> clickChoices_{};
    PanelButton okButton_;
    PanelButton cancelButton_;
    ondulis::Shape* frame_ = nullptr;
};

} // namespace ondulis
