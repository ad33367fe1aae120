// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What several panels share: where the program's files are, today's powers and the chart's day.
// The window's shell owns the one instance and hands it to the panels.
#include <QDate>
#include <QString>

#include "model/datetime.h"
#include "powers/today_report.h"
#include "toolkit/paint.h"

namespace ondulis {

struct SharedState {
    QString programFolder; // with a trailing separator
    QString settingsFile;  // where ondulis.ini is read and written
    QString pictureFolder; // icobio/, with a trailing separator
    // The day the powers were last computed for; the day check compares today with it.
    DateTime powersDay = 0;
    // The centre day of the chart: the start-up moment at first, then wherever the chart's
    // buttons, its date chooser or a double click on a statistics date move it.
    DateTime chartDay = 0;
    // The day the program started: the date chooser's calendar shows it until the user picks.
    QDate startDay;
    // Today's powers, written only by the shell's computation of them.
    TodayReport report;
    bool reportComputed = false; // false until the first computation, and after one that failed
    TextStyle canvasTextStyle;   // how the chart and the result grids draw their texts
};

} // namespace ondulis
