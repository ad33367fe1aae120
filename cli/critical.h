// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The critical-days command: the days on which cycles cross their 50 % line.
#include <string>
#include <string_view>

#include "model/datetime.h"

namespace ondulis::cli {

// What users call a day with that many cycles critical together: "double", "triple",
// "quadruple"; empty below two.
std::string togetherWord(int count);

// Every day from firstDay over `days` days with at least one critical cycle. Text: one line per
// day, the date, the cycles in cycle order and the together word. JSON: a list of objects
// {"date", "cycles": [names]}.
std::string criticalDays(DateTime birthday, DateTime firstDay, int days, bool json);

} // namespace ondulis::cli
