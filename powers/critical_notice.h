// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The reminder of a critical day: who has one on a day and in which cycles, in words.
#include <QString>

#include "model/datetime.h"
#include "powers/today_report.h"

namespace ondulis {

struct CriticalNotice {
    QString summary; // "Critical day"
    // A line per person whose day is critical (person 2 only while comparing), e.g.
    // "Ann: Emotional and intuitive cross 50 % today (double)"; empty when nobody's is.
    QString body;
    bool empty() const { return body.isEmpty(); }
};

// Critical by the rule ondulis-cli critical follows (a cycle's phase is 0 or half its period,
// rounded up). A birthday that is no date gives no line.
CriticalNotice criticalNotice(const PowersInput& input, DateTime day);

} // namespace ondulis
