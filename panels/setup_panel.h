// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The birthday setup: the user's name and birthday, and a second person to compare with.
#include <QCheckBox>

#include "model/validation.h"
#include "toolkit/panel_host.h"
#include "toolkit/widgets.h"

namespace ondulis {

class PanelHost;

// The three fields of a birthday.
struct DateEdits {
    Edit* year = nullptr;
    Edit* month = nullptr;
    Edit* day = nullptr;
    DateFields fields() const;
    void show(const DateFields& date);
};

class SetupPanel : public Panel {
    Q_OBJECT
public:
    explicit SetupPanel(PanelHost& window);

    // Lays the panel out and fades it in; the shell starts the icon animation.
    void showPanel();
    // The other panels' show routines hide the setup with its contents: person 1's boxes and
    // the buttons, and with person2 the comparison switch and person 2's boxes as well.
    void hideWithContents(bool person2);
    // "Quit" while the setup shows what was typed and not saved: true when the user still
    // wants to quit.
    bool mayQuit();

signals:
    // Shown: the icons animate and the day check rests until the setup ends.
    void shown();
    // OK pressed, before the birthdays are checked.
    void confirming();
    // Confirmed with birthdays that are dates, or cancelled.
    void ended(SetupEnd how);

protected:
    // Enter confirms as OK does, Escape cancels as Cancel does.
    void keyPressEvent(QKeyEvent* event) override;

private:
    // Made in stacking order: person 1's boxes, the comparison switch, person 2's boxes.
    void makePerson1Boxes();
    void makeCompareBox();
    void makePerson2Boxes();
    void confirm();
    void cancel();
    // The fields show the settings; what is typed goes back into them.
    void showSettings();
    void keepTyped();
    // Person 2's fields can be typed in only while comparing.
    void enablePerson2();

    PanelHost& window_;
    Label* title_ = nullptr;
    Panel* name1Box_ = nullptr;
    Label* name1Caption_ = nullptr;
    Edit* name1Edit_ = nullptr;
    Panel* birthday1Box_ = nullptr;
    Label* birthday1Caption_ = nullptr;
    DateEdits birthday1_;
    QCheckBox* compareBox_ = nullptr;
    Panel* name2Box_ = nullptr;
    Label* name2Caption_ = nullptr;
    Edit* name2Edit_ = nullptr;
    Panel* birthday2Box_ = nullptr;
    Label* birthday2Caption_ = nullptr;
    DateEdits birthday2_;
    PanelButton okButton_;
    PanelButton cancelButton_;
    ondulis::Shape* frame_ = nullptr;
    bool syncing_ = false; // between the fields and the settings, either way
};

} // namespace ondulis
