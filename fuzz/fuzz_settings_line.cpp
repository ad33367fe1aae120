// SPDX-License-Identifier: GPL-3.0-or-later
// Any bytes as the first line of the settings file: parseLine must take them, composeLine must
// either refuse with ConvertError or write a line that gives the names (and, where the date
// fields keep their widths, everything else) back on the next load.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

#include "model/convert.h"
#include "model/datetime.h"
#include "settings/settings_codec.h"

using namespace ondulis;

namespace {

[[noreturn]] void fail(const char* what, std::string_view a, std::string_view b) {
    std::fprintf(stderr, "%s\n  expected: \"%.*s\"\n  got:      \"%.*s\"\n", what,
                 static_cast<int>(a.size()), a.data(), static_cast<int>(b.size()), b.data());
    std::abort();
}

void expectEqual(const char* what, std::string_view expected, std::string_view got) {
    if (expected != got) fail(what, expected, got);
}

// What the next load reads positionally has to keep the widths the format counts on.
bool standardWidths(const std::string& year, const std::string& month, const std::string& day) {
    return year.size() == 4 && month.size() == 2 && day.size() == 2;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);

    // The name codec alone: every byte string survives, and the stored form holds no separator.
    const std::string stored = encodeName(bytes);
    if (stored.find_first_of(";\"\r\n") != std::string::npos)
        fail("a separator is left in an encoded name", "", stored);
    expectEqual("decodeName(encodeName(x)) != x", bytes, decodeName(stored));

    SettingsFields f = parseLine(bytes);
    // The window keeps its radio choice for any other byte and saves one of the three.
    if (f.clickAction != '1' && f.clickAction != '2' && f.clickAction != '3') f.clickAction = '1';

    ComposedLine composed;
    try {
        composed = composeLine(f);
    } catch (const ConvertError&) {
        return 0; // a date field that is no number: nothing is written
    }
    if (composed.line.find_first_of("\r\n") != std::string::npos)
        fail("the composed line holds a line break", "", composed.line);

    const SettingsFields back = parseLine(composed.line);
    expectEqual("person 1's name", trimBlanks(f.name1), back.name1);

    const std::string year1 = composed.line.substr(composed.line.find(';') + 1, 4);
    if (!standardWidths(year1, composed.month1, composed.day1)) return 0;
    expectEqual("person 2's name", trimBlanks(f.name2), back.name2);
    expectEqual("person 1's year", year1, back.year1);
    expectEqual("person 1's month", composed.month1, back.month1);
    expectEqual("person 1's day", composed.day1, back.day1);

    const auto quote = composed.line.find('"');
    const std::string year2 = composed.line.substr(quote + 1, 4);
    if (!standardWidths(year2, composed.month2, composed.day2)) return 0;
    expectEqual("person 2's month", composed.month2, back.month2);
    expectEqual("person 2's day", composed.day2, back.day2);
    if (back.compare != f.compare || back.oneIcon != f.oneIcon || back.clickAction != f.clickAction)
        fail("a switch changed", composeLine(f).line, composed.line);
    return 0;
}
