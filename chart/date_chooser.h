// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The chart's date chooser: a month calendar and three fields, over the chart.
#include <QDate>

#include "model/datetime.h"
#include "toolkit/widgets.h"

class QCalendarWidget;

namespace ondulis {

class PanelHost;

class DateChooser : public Panel {
    Q_OBJECT
public:
    explicit DateChooser(PanelHost& window);
    // Shows the calendar's day in the fields and the chooser in the middle of the window.
    void open();

signals:
    // The chart moves to the day; the keyboard goes back to the chart in each case.
    void dayChosen(DateTime day);
    void dayNotChosen();
    // The fields hold no date: why, for the user.
    void dayInvalid(const QString& why);

protected:
    // Enter takes the fields' day as "OK for that Date" does; Escape closes the chooser.
    void keyPressEvent(QKeyEvent* event) override;

private:
    QCalendarWidget* calendar();
    void showInFields(const QDate& day);
    void calendarClicked();
    // "OK for that Date" or a double click on the calendar: the chart moves to the fields' day.
    void confirm();

    PanelHost& window_;
    Label* caption_ = nullptr;
    Edit* yearEdit_ = nullptr;
    Edit* monthEdit_ = nullptr;
    Edit* dayEdit_ = nullptr;
    PanelButton okButton_;
    // Made when the chooser first opens: a month calendar costs about 2 MiB at idle.
    QCalendarWidget* calendar_ = nullptr;
    QDate calendarDay_;
};

} // namespace ondulis
