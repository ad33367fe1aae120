// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/critical.h"

#include "cli/language.h"
#include "cli/text.h"
#include "model/critical.h"
#include "model/cycles.h"

namespace ondulis::cli {

// Lists the days in a span that have critical cycles, as text or JSON. criticalDays asks
// criticalCyclesOn about one day at a time, gathers the names and their count, and writes the day
// only if the count is above zero. togetherWord closes text lines only. JSON keeps the
// untranslated names from kCycles, while text takes the translated ones from cycleName.
std::string togetherWord(int count) {
    switch (count) {
    case 2:
        return translate("ondulis-cli", "double");
    case 3:
        return translate("ondulis-cli", "triple");
    case 4:
        return translate("ondulis-cli", "quadruple");
    default:
        return {};
    }
}

std::string criticalDays(DateTime birthday, DateTime firstDay, int days, bool json) {
    std::string out = json ? "[" : "";
    bool first = true;
    for (int k = 0; k < days; ++k) {
        const DateTime day = firstDay + k;
        const auto critical = criticalCyclesOn(birthday, day);
        std::string names;
        int count = 0;
        for (std::size_t i = 0; i < kCycles.size(); ++i) {
            if (!critical[i]) continue;
            if (json)
                names += (count ? "," : "") + jsonString(kCycles[i].name);
            else
                names += (count ? ", " : "") + cycleName(i);
            ++count;
        }
        if (count == 0) continue;
        if (json) {
            out += (first ? "" : ",") + std::string("{\"date\":") + jsonString(isoDate(day)) +
                   ",\"cycles\":[" + names + "]}";
        } else {
            out += formatDate(day) + "  " + names;
            if (count > 1) out += "  " + togetherWord(count);
            out += "\n";
        }
        first = false;
    }
    return json ? out + "]\n" : out;
}

} // namespace ondulis::cli
