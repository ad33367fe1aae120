// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/compat.h"

#include <cstdio>

#include "cli/language.h"
#include "cli/text.h"
#include "model/compatibility.h"
#include "model/cycles.h"

namespace ondulis::cli {

namespace {

std::string personJson(const NamedBirthday& p) {
    return "{\"name\":" + jsonString(p.name) + ",\"birthday\":" + jsonString(isoDate(p.birthday)) +
           "}";
}

// One text row. The number is right-aligned to three places, so 7, 42 and 100 end in the same
// column; the label stays out of the fixed buffer because its length depends on the language.
std::string line(const std::string& label, int percent) {
    char text[32];
    std::snprintf(text, sizeof text, " %3d %%\n", percent);
    return padded(label, 13) + text;
}

} // namespace

// Both forms come from one calculation. daysApart appears in the JSON only, and the JSON keys are
// not translated, while the text uses translated labels.
std::string compatibilityReport(const NamedBirthday& first, const NamedBirthday& second,
                                bool json) {
    const Compatibility c = compatibilityOf(first.birthday, second.birthday);
    if (!json) {
        std::string out;
        for (std::size_t i = 0; i < kCycles.size(); ++i)
            out += line(cycleName(i), c.cycle[i]);
        return out + line(translate("ondulis-cli", "overall"), c.overall);
    }
    std::string out = "{\"person1\":" + personJson(first) + ",\"person2\":" + personJson(second) +
                      ",\"daysApart\":" + std::to_string(c.daysApart) + ",\"cycles\":{";
    for (std::size_t i = 0; i < kCycles.size(); ++i)
        out += (i ? "," : "") + jsonString(kCycles[i].name) +
               ":{\"period\":" + std::to_string(kCycles[i].period) +
               ",\"compatibility\":" + std::to_string(c.cycle[i]) + "}";
    return out + "},\"overall\":" + std::to_string(c.overall) + "}\n";
}

} // namespace ondulis::cli
