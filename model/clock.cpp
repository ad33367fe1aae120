// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/clock.h"

#include <ctime>
#include <utility>

namespace ondulis {

namespace {
// Gives the current local time and converts local times to UTC. now looks at the function held
// here on each call and falls back to systemNow when it is empty; setClock fills it and resetClock
// empties it.
std::function<DateTime()>& override() {
    static std::function<DateTime()> clock;
    return clock;
}
} // namespace

DateTime systemNow() {
    timespec ts{};
    clock_gettime(CLOCK_REALTIME, &ts);
    const time_t secs = ts.tv_sec;
    tm local{};
    localtime_r(&secs, &local);
    // tm counts years from 1900 and months from 0. The nanoseconds are added afterwards as a
    // fraction of a day.
    return fromCivil(local.tm_year + 1900, local.tm_mon + 1, local.tm_mday, local.tm_hour,
                     local.tm_min, local.tm_sec) +
           (ts.tv_nsec / 1e9) / 86400.0;
}

DateTime now() {
    if (override()) return override()();
    return systemNow();
}

void setClock(std::function<DateTime()> clock) {
    override() = std::move(clock);
}

void resetClock() {
    override() = nullptr;
}

DateTime localToUtc(DateTime local) {
    const Ymd day = decodeDate(local);
    const double seconds = timeOfDay(local) * 86400.0;
    // mktime takes whole seconds only, so the fraction is left out here and added back to
    // utcSeconds.
    const auto whole = static_cast<long>(seconds);
    tm fields{};
    fields.tm_year = day.year - 1900;
    fields.tm_mon = day.month - 1;
    fields.tm_mday = day.day;
    fields.tm_hour = static_cast<int>(whole / 3600);
    fields.tm_min = static_cast<int>(whole / 60 % 60);
    fields.tm_sec = static_cast<int>(whole % 60);
    fields.tm_isdst = -1; // whichever the rules say for that moment
    const time_t moment = mktime(&fields);
    tm utc{};
    // A time that cannot be converted comes back unchanged, still local.
    if (moment == static_cast<time_t>(-1) || !gmtime_r(&moment, &utc)) return local;
    const double utcSeconds = utc.tm_hour * 3600.0 + utc.tm_min * 60.0 + utc.tm_sec +
                              (seconds - static_cast<double>(whole));
    // The date is encoded anew because the shift can cross midnight: 00:30 at two hours ahead of
    // UTC is 22:30 the day before.
    return atTimeOfDay(encodeDate(utc.tm_year + 1900, utc.tm_mon + 1, utc.tm_mday),
                       utcSeconds / 86400.0);
}

} // namespace ondulis
