// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The configuration: one icon or four in the tray, start at login, the reminders of critical
// days (kept in the preferences file), and a click-action choice that is never shown but is kept
// in the settings file.
#include <QCheckBox>
#include <QRadioButton>
#include <array>

#include "toolkit/widgets.h"

namespace ondulis {

class PanelHost;

class ConfigPanel : public Panel {
    Q_OBJECT
public:
    explicit ConfigPanel(PanelHost& window);

    // Lays the panel out and fades it in; from the menu it also replaces an open birthday setup.
    void showPanel();
    // Start at login is no setting of the file: the shell shows where it stands when the panel
    // opens and reads the choice at OK.
    void showStartAtLogin(bool on);
    bool startAtLoginChosen() const;

signals:
    // The panel is about to show: the start at login is wanted.
    void showing();
    // OK: the settings are written and the window fades out (it stays when nothing could be
    // written); Cancel: it fades out.
    void confirmed();
    void cancelled();

protected:
    // Enter confirms as OK does, Escape cancels as Cancel does.
    void keyPressEvent(QKeyEvent* event) override;

private:
    void confirm();
    void cancel();
    // The box and the choice show the settings; a tick goes back into them.
    void showSettings();
    void keepChosen();
    // The reminders' switch on a line of its own under lineAbove; how much lower the panel's
    // foot goes.
    int addRemindersLine(QCheckBox* lineAbove);

    PanelHost& window_;
    Label* title_ = nullptr;
    QCheckBox* oneIconBox_ = nullptr;
    QCheckBox* startAtLoginBox_ = nullptr;
    QCheckBox* remindersBox_ = nullptr; // in the preferences, not the settings line
    Panel* clickChoiceBox_ = nullptr;
    Label* clickChoiceCaption_ = nullptr;
    std::array<QRadioButton*, 3> clickChoices_{};
    PanelButton okButton_;
    PanelButton cancelButton_;
    ondulis::Shape* frame_ = nullptr;
    bool syncing_ = false; // between the box and choice and the settings, either way
};

} // namespace ondulis
