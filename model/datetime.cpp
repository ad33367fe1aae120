// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/datetime.h"

#include <cmath>
#include <cstdio>

namespace ondulis {

namespace {

// Days from 1970-01-01 to a proleptic Gregorian date (H. Hinnant's algorithm).
std::int64_t daysFromCivil(std::int64_t y, unsigned m, unsigned d) {
    // Years are counted from March, which puts the leap day at the very end; January and February
    // belong to the year before.
    y -= m <= 2;
    // Integer division truncates toward zero, so a negative year is shifted first to round down: y
    // = -1 lands in era -1 with yoe 399.
    const std::int64_t era = (y >= 0 ? y : y - 399) / 400;
    const auto yoe = static_cast<unsigned>(y - era * 400);
    // Zero-based day of the March-based year: 1 March gives 0, 1 January gives (153 * 10 + 2) / 5
    // = 306.
    const unsigned doy = (153 * (m > 2 ? m - 3 : m + 9) + 2) / 5 + d - 1;
    const unsigned doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    return era * 146097 + static_cast<std::int64_t>(doe) - 719468;
}

// Inverse of daysFromCivil: it splits the count into the same 400-year eras of 146097 days, then
// into year, day of year and month.
Ymd civilFromDays(std::int64_t z) {
    z += 719468;
    const std::int64_t era = (z >= 0 ? z : z - 146096) / 146097;
    const auto doe = static_cast<unsigned>(z - era * 146097);
    // The leap days come out before the division, or the last day of a leap year would slip into
    // the next: doe 1460 gives 1459 / 365 = 3, not 4.
    const unsigned yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    const std::int64_t y = static_cast<std::int64_t>(yoe) + era * 400;
    const unsigned doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    const unsigned mp = (5 * doy + 2) / 153;
    const unsigned d = doy - (153 * mp + 2) / 5 + 1;
    const unsigned m = mp < 10 ? mp + 3 : mp - 9;
    return {static_cast<int>(y + (m <= 2)), static_cast<int>(m), static_cast<int>(d)};
}

// 30/12/1899 counted from 1970-01-01.
constexpr std::int64_t kEpochShift = -25569;

} // namespace

bool isLeapYear(int year) {
    return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
}

int daysInMonth(int year, int month) {
    static constexpr int kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    // This test also keeps the table index below within its twelve entries.
    if (month < 1 || month > 12) return 0;
    return month == 2 && isLeapYear(year) ? 29 : kDays[month - 1];
}

std::optional<DateTime> tryEncodeDate(int year, int month, int day) {
    if (year < 1 || year > 9999 || month < 1 || month > 12) return std::nullopt;
    if (day < 1 || day > daysInMonth(year, month)) return std::nullopt;
    // The shift is negative, so subtracting it adds 25569: 1970-01-01 becomes day 25569.
    return static_cast<DateTime>(
        daysFromCivil(year, static_cast<unsigned>(month), static_cast<unsigned>(day)) -
        kEpochShift);
}

DateTime encodeDate(int year, int month, int day) {
    if (auto t = tryEncodeDate(year, month, day)) return *t;
    throw ConvertError(QT_TRANSLATE_NOOP("DateCheck", "Invalid date: year %1, month %2, day %3"),
                       {std::to_string(year), std::to_string(month), std::to_string(day)});
}

std::int64_t dayNumber(DateTime t) {
    return static_cast<std::int64_t>(std::trunc(t));
}

Ymd decodeDate(DateTime t) {
    return civilFromDays(dayNumber(t) + kEpochShift);
}

double timeOfDay(DateTime t) {
    return std::fabs(t - std::trunc(t));
}

// Any time already in `day` is dropped. Negative days subtract the fraction because timeOfDay
// reads it away from zero: day -1 at 0.25 gives -1.25.
DateTime atTimeOfDay(DateTime day, double fraction) {
    const auto whole = static_cast<DateTime>(dayNumber(day));
    return whole < 0 ? whole - fraction : whole + fraction;
}

double runningDays(DateTime t) {
    return static_cast<double>(dayNumber(t)) + timeOfDay(t);
}

std::string twoDigits(int v) {
    return (v < 10 ? "0" : "") + std::to_string(v);
}

std::string formatDate(DateTime t) {
    const Ymd d = decodeDate(t);
    char text[32];
    std::snprintf(text, sizeof text, "%02d/%02d/%04d", d.day, d.month, d.year);
    return text;
}

std::string formatDayMonth(DateTime t) {
    const Ymd d = decodeDate(t);
    char text[16];
    std::snprintf(text, sizeof text, "%02d/%02d", d.day, d.month);
    return text;
}

// An impossible date throws from encodeDate; the time parts are not checked. Hour 6 gives 21600 /
// 86400 = 0.25.
DateTime fromCivil(int year, int month, int day, int hour, int minute, int second) {
    return atTimeOfDay(encodeDate(year, month, day),
                       (hour * 3600.0 + minute * 60.0 + second) / 86400.0);
}

namespace {

// %1 takes args[0]. A marker without an argument stays as written, and only one digit is read, so
// %12 is %1 followed by a 2.
std::string filled(const char* pattern, const std::vector<std::string>& args) {
    std::string out;
    for (const char* c = pattern; *c; ++c) {
        if (c[0] == '%' && c[1] >= '1' && c[1] <= '9' &&
            static_cast<std::size_t>(c[1] - '1') < args.size()) {
            out += args[static_cast<std::size_t>(c[1] - '1')];
            ++c;
        } else {
            out += *c;
        }
    }
    return out;
}

} // namespace

// The base class is built first, so filled() reads args before they are moved into args_. Only the
// pointer to the pattern is kept: the pattern must outlive the exception, as a string literal
// does.
ConvertError::ConvertError(const char* pattern, std::vector<std::string> args)
    : std::runtime_error(filled(pattern, args)), pattern_(pattern), args_(std::move(args)) {}

} // namespace ondulis
