// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Date-time as a count of days since 30/12/1899, the time of day as fraction.
#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

// Marks a message for lupdate (the window and ondulis-cli show it translated); this code needs
// no Qt.
#ifndef QT_TRANSLATE_NOOP
#define QT_TRANSLATE_NOOP(context, text) text
#endif

namespace ondulis {

using DateTime = double;

// Raised where a text or a year/month/day triple cannot become a date. what() is the English
// message; the pattern (%1, %2... for the arguments) lets the window show it translated.
class ConvertError : public std::runtime_error {
public:
    ConvertError(const char* pattern, std::vector<std::string> args);
    const char* pattern() const { return pattern_; }
    const std::vector<std::string>& args() const { return args_; }

private:
    const char* pattern_;
    std::vector<std::string> args_;
};

struct Ymd {
    int year = 0;
    int month = 0;
    int day = 0;
};

bool isLeapYear(int year);
int daysInMonth(int year, int month);

// Rejects what is no calendar date: month outside 1..12, a day the month lacks, year
// outside 1..9999.
std::optional<DateTime> tryEncodeDate(int year, int month, int day);
DateTime encodeDate(int year, int month, int day); // throws ConvertError

// The day number is the whole part, truncated toward zero.
std::int64_t dayNumber(DateTime t);
Ymd decodeDate(DateTime t);

// The time of day as a fraction 0 <= f < 1. Before 30/12/1899 the fraction counts away from
// zero: -1.25 is 29/12/1899 06:00.
double timeOfDay(DateTime t);
// The day of `day` at the time of day `fraction` (0 <= fraction < 1), whatever the year.
DateTime atTimeOfDay(DateTime day, double fraction);
// Days since 30/12/1899 00:00 on one running scale (-1.25 gives -0.75), so that date-times
// on both sides of that day compare by time.
double runningDays(DateTime t);

std::string formatDate(DateTime t);     // dd/mm/yyyy
std::string formatDayMonth(DateTime t); // dd/mm
std::string twoDigits(int v);           // "0" + v below 10, else v

DateTime fromCivil(int year, int month, int day, int hour = 0, int minute = 0, int second = 0);

} // namespace ondulis
