// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/validation.h"

#include "model/convert.h"

namespace ondulis {

namespace {

bool allNumbers(const DateFields& f) {
    return isStrictNumber(f.year) && isStrictNumber(f.month) && isStrictNumber(f.day);
}

bool inRanges(const DateFields& f) {
    const int y = *strToInt(f.year);
    const int m = *strToInt(f.month);
    const int d = *strToInt(f.day);
    return y > 0 && y < 3000 && m >= 1 && m <= 12 && d >= 1 && d <= 31;
}

} // namespace

DateCheck validateBirthdays(const DateFields& person1, bool compare, const DateFields& person2) {
    if (!allNumbers(person1)) return DateCheck::MessageB;
    if (!inRanges(person1)) return DateCheck::MessageA;
    // Without a comparison, person 2's texts are not looked at and may be empty.
    if (!compare) return DateCheck::Accept;
    if (!allNumbers(person2)) return DateCheck::MessageB;
    if (!inRanges(person2)) return DateCheck::MessageB; // person 2's ranges answer with B
    return DateCheck::Accept;
}

DateTime encodeFields(const DateFields& fields) {
    return encodeDate(strToIntOrThrow(fields.year), strToIntOrThrow(fields.month),
                      strToIntOrThrow(fields.day));
}

bool isCalendarDate(const DateFields& fields) {
    try {
        encodeFields(fields);
        return true;
    } catch (const ConvertError&) {
        return false;
    }
}

std::string_view messageText(DateCheck check) {
    switch (check) {
    case DateCheck::MessageA:
        return kMessageA;
    case DateCheck::MessageB:
        return kMessageB;
    case DateCheck::Accept:
        break;
    }
    // Accept has no message and yields an empty view.
    return {};
}

} // namespace ondulis
