// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <string>
#include <string_view>

#include "model/datetime.h"

namespace ondulis {

// The messages in English; the window and ondulis-cli show them translated (context "DateCheck").
inline constexpr std::string_view kDateFormatWarning =
    QT_TRANSLATE_NOOP("DateCheck", "Date format is not valid...");
inline constexpr std::string_view kMessageA =
    QT_TRANSLATE_NOOP("DateCheck", "The Date is not correct : It should be Year / Month / Day\r\n"
                                   "Example : 1980/12/31 for 31 of december 1980");
inline constexpr std::string_view kMessageB =
    QT_TRANSLATE_NOOP("DateCheck", "The Date is not correct, it is not a date number\r\n"
                                   "Example : 1980/12/31 for 31 of december 1980");

struct DateFields {
    std::string year;
    std::string month;
    std::string day;
    bool operator==(const DateFields&) const = default;
};

enum class DateCheck { Accept, MessageA, MessageB };

// The birthday setup's check: numbers, then ranges; the day a month lacks is left to the
// computation.
DateCheck validateBirthdays(const DateFields& person1, bool compare, const DateFields& person2);

// Converts the three texts and encodes the date; throws ConvertError on either failure.
DateTime encodeFields(const DateFields& fields);
// Whether encodeFields takes the three texts.
bool isCalendarDate(const DateFields& fields);

std::string_view messageText(DateCheck check);

} // namespace ondulis
