// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <functional>

#include "model/datetime.h"

namespace ondulis {

// The one source of "now" (local time). Reads the system clock, so libfaketime moves it;
// tests may replace it.
DateTime now();
DateTime systemNow();
void setClock(std::function<DateTime()> clock);
void resetClock();

// The UTC date-time of a local one, by the time zone rules in force then (TZ).
DateTime localToUtc(DateTime local);

} // namespace ondulis
