// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What several panels share: where the program's files are, today's powers and the chart's day.
// The window owns the one instance; every panel reaches it through the window.
#include <QDate>
#include <QString>

#include "toolkit/paint.h"
#include "model/cycles.h"
#include "model/datetime.h"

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
    // Today's powers in cycle order, written only by the computation of today's powers.
    Powers person1Powers;
    Powers person2Powers;
    // Today's power panel's heading, written with the powers: names and the powers' day.
    QString todayHeading;
    TextStyle canvasTextStyle; // how the chart and the result grids draw their texts
};

} // namespace ondulis
