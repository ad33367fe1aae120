#include "model/clock.h"

#include <ctime>
#include <utility>

namespace ondulis {

namespace {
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

} // namespace ondulis
