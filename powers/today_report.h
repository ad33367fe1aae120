// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Today's powers as one value: computed once from the setup's values and a day, then handed to
// the tray (which builds its hints from it) and to today's power panel.
#include <QString>
#include <cstddef>

#include "model/cycles.h"
#include "model/datetime.h"
#include "model/validation.h"

namespace ondulis {

// What the powers are computed from: the setup's values as typed.
struct PowersInput {
    QString name1, name2;
    DateFields birthday1, birthday2;
    bool comparing = false;
};

struct TodayReport {
    DateTime day = 0;
    QString name1, name2; // whole, as typed
    bool comparing = false;
    Powers person1;
    Powers person2; // zero unless comparing

    // Person 1's cycle of the highest power; a tie stays with the earlier cycle.
    std::size_t strongestCycle() const;
    // Today's power panel's heading: the names and the day, translated in that panel's context.
    QString heading() const;
};

// Throws ConvertError when a birthday that counts is no date.
TodayReport makeTodayReport(const PowersInput& input, DateTime day);
// One person's powers on a day; throws ConvertError when the birthday is no date.
Powers powersFor(const DateFields& birthday, DateTime day);

} // namespace ondulis
