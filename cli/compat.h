// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The compatibility command: how closely the cycles of two persons run in step.
#include <string>

#include "model/datetime.h"

namespace ondulis::cli {

struct NamedBirthday {
    std::string name; // empty when given on the command line
    DateTime birthday = 0;
};

// Text: one line per cycle with its compatibility in %, then the overall figure. JSON: one
// object with both persons, the days between the birthdays, the cycles and the overall figure.
std::string compatibilityReport(const NamedBirthday& first, const NamedBirthday& second, bool json);

} // namespace ondulis::cli
