// SPDX-License-Identifier: GPL-3.0-or-later
// The number test against a reference built on strtoll, and the birthday check with the
// calendar encoding on any six field texts. Input: up to seven texts split at line feeds,
// year, month and day of person 1, then of person 2, then the comparison switch ("1" = on).
#include <array>
#include <cerrno>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>
#include <string_view>

#include "model/convert.h"
#include "model/cycles.h"
#include "model/datetime.h"
#include "model/validation.h"

using namespace ondulis;

namespace {

[[noreturn]] void fail(const char* what, std::string_view text) {
    std::fprintf(stderr, "%s for \"%.*s\"\n", what, static_cast<int>(text.size()), text.data());
    std::abort();
}

bool isDigit(char c) {
    return c >= '0' && c <= '9';
}

// Decimal digits after an optional sign, in the 32-bit range; strtoll does the arithmetic.
std::optional<std::int32_t> referenceInt(std::string_view text) {
    const std::size_t digits = !text.empty() && (text[0] == '+' || text[0] == '-') ? 1 : 0;
    if (text.size() == digits) return std::nullopt;
    for (std::size_t i = digits; i < text.size(); ++i)
        if (!isDigit(text[i])) return std::nullopt;
    const std::string copy(text);
    errno = 0;
    char* end = nullptr;
    const long long v = std::strtoll(copy.c_str(), &end, 10);
    if (errno == ERANGE || end != copy.c_str() + copy.size()) return std::nullopt;
    if (v < INT32_MIN || v > INT32_MAX) return std::nullopt;
    return static_cast<std::int32_t>(v);
}

void checkNumber(std::string_view text) {
    const auto expected = referenceInt(text);
    const auto got = strToInt(text);
    if (expected != got) fail("strToInt differs from the reference", text);
    if (isStrictNumber(text) != expected.has_value())
        fail("isStrictNumber differs from the reference", text);
}

bool inRanges(const DateFields& f) {
    const auto y = referenceInt(f.year);
    const auto m = referenceInt(f.month);
    const auto d = referenceInt(f.day);
    return *y >= 1 && *y <= 2999 && *m >= 1 && *m <= 12 && *d >= 1 && *d <= 31;
}

bool allNumbers(const DateFields& f) {
    return referenceInt(f.year) && referenceInt(f.month) && referenceInt(f.day);
}

DateCheck expectedCheck(const DateFields& p1, bool compare, const DateFields& p2) {
    if (!allNumbers(p1)) return DateCheck::MessageB;
    if (!inRanges(p1)) return DateCheck::MessageA;
    if (!compare) return DateCheck::Accept;
    if (!allNumbers(p2) || !inRanges(p2)) return DateCheck::MessageB;
    return DateCheck::Accept;
}

// encodeFields gives a date whose calendar fields are the numbers typed, or ConvertError.
void checkEncoding(const DateFields& f) {
    std::optional<DateTime> t;
    try {
        t = encodeFields(f);
    } catch (const ConvertError&) {
    }
    const auto y = referenceInt(f.year);
    const auto m = referenceInt(f.month);
    const auto d = referenceInt(f.day);
    const bool isDate = y && m && d && *y >= 1 && *y <= 9999 && *m >= 1 && *m <= 12 && *d >= 1 &&
                        *d <= daysInMonth(*y, *m);
    if (isDate != t.has_value())
        fail("encodeFields accepts what is no date, or the reverse", f.year);
    if (!t) return;
    const Ymd back = decodeDate(*t);
    if (back.year != *y || back.month != *m || back.day != *d)
        fail("the encoded date does not decode to its fields", f.year);
    // Its powers on the chart's extreme days stay in range.
    for (const DateTime day : {0.0, *t, 2958465.0, -693593.0}) {
        for (const int p : powersOn(*t, day).value)
            if (p < 0 || p > 100 || level(p) < 0 || level(p) > 10)
                fail("a power or level out of range", f.year);
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    std::array<std::string, 7> part;
    std::size_t at = 0;
    for (std::size_t i = 0; i < part.size() && at <= bytes.size(); ++i) {
        std::size_t end = bytes.find('\n', at);
        if (end == std::string_view::npos || i + 1 == part.size()) end = bytes.size();
        part[i] = std::string(bytes.substr(at, end - at));
        at = end + 1;
    }
    checkNumber(bytes);
    for (const std::string& p : part)
        checkNumber(p);

    const DateFields p1{part[0], part[1], part[2]};
    const DateFields p2{part[3], part[4], part[5]};
    const bool compare = part[6] == "1";
    const DateCheck got = validateBirthdays(p1, compare, p2);
    if (got != expectedCheck(p1, compare, p2)) fail("validateBirthdays answers wrongly", bytes);
    // Person 2 is not looked at while comparison is off.
    if (!compare && validateBirthdays(p1, false, DateFields{"x", "", "-"}) != got)
        fail("person 2 changed the answer with comparison off", bytes);
    checkEncoding(p1);
    checkEncoding(p2);
    return 0;
}
