// SPDX-License-Identifier: GPL-3.0-or-later
#include "statistics/search.h"

#include <cstdint>
#include <limits>

namespace ondulis {

namespace {

// One cycle of the search: its period and, per mode, the offset from a repetition's end mark
// back to its target day (period - target phase).
struct SearchCycle {
    std::int64_t period;
    std::int64_t bestOffset;
    std::int64_t worstOffset;
};

// Emotional, intellectual, physical, intuitive: the order of the passes. The intuitive cycle
// peaks at phases 9 and 10 and bottoms at 28 and 29; the first of each is the one listed.
constexpr SearchCycle kEmo{28, 21, 7};
constexpr SearchCycle kInt{33, 25, 8};
constexpr SearchCycle kPhy{23, 17, 6};
constexpr SearchCycle kIntui{38, 29, 10};

// Whole days only: every date of the search is a midnight, so day numbers are exact.
struct Pass {
    std::int64_t birth;
    std::int64_t end;
    std::optional<DateTime> from;
    bool worst;

    std::int64_t offset(const SearchCycle& c) const { return worst ? c.worstOffset : c.bestOffset; }

    // True when day lies at most w days before or after a target day of cycle c.
    bool within(std::int64_t day, const SearchCycle& c, std::int64_t w) const {
        const std::int64_t j = (day + offset(c) - birth) % c.period;
        return j <= w || j >= c.period - w;
    }

    // Calls visit(day) for the target day of every repetition that begins before the end date
    // and whose end mark is not before the start moment.
    template <typename Visit> void run(const SearchCycle& c, Visit visit) const {
        const std::int64_t off = offset(c);
        // On the running scale, so that a start moment before 1900 orders by time too.
        const double start = from ? runningDays(*from) : -std::numeric_limits<double>::infinity();
        for (std::int64_t mark = birth; mark < end;) {
            mark += c.period;
            if (static_cast<double>(mark) < start) continue;
            visit(mark - off);
        }
    }
};

template <int Grid> std::vector<DateTime>& list(StatisticsLists& out) {
    constexpr int i = listIndex(Grid);
    static_assert(i >= 0, "no such result grid");
    return out.dates[static_cast<std::size_t>(i)];
}

DateTime endDateFor(const Ymd& b) {
    const int year = b.year + 120;
    if (b.month == 2 && b.day == 29 && !isLeapYear(year)) return encodeDate(year, 2, 28);
    return encodeDate(year, b.month, b.day);
}

} // namespace

DateTime searchEndDate(const Ymd& birthday) {
    encodeDate(birthday.year, birthday.month, birthday.day);
    return endDateFor(birthday);
}

StatisticsLists searchDays(const Ymd& birthday, bool worst, std::optional<DateTime> from) {
    const DateTime b = encodeDate(birthday.year, birthday.month, birthday.day);
    const Pass pass{dayNumber(b), dayNumber(endDateFor(birthday)), from, worst};

    StatisticsLists out;
    auto& g1 = list<1>(out);
    auto& g2 = list<2>(out);
    auto& g3 = list<3>(out);
    auto& g4 = list<4>(out);
    auto& g5 = list<5>(out);
    auto& g6 = list<6>(out);
    auto& g7 = list<7>(out);
    auto& g8 = list<8>(out);
    auto& g9 = list<9>(out);
    auto& g10 = list<10>(out);
    auto& g11 = list<11>(out);
    auto& g13 = list<13>(out);
    auto& g14 = list<14>(out);
    auto& g15 = list<15>(out);
    auto& g16 = list<16>(out);
    const auto span = static_cast<std::size_t>(pass.end - pass.birth);
    g1.reserve(span / kEmo.period + 2);
    g2.reserve(span / kInt.period + 2);
    g3.reserve(span / kPhy.period + 2);
    g4.reserve(span / kIntui.period + 2);

    pass.run(kEmo, [&](std::int64_t d) {
        const auto t = static_cast<DateTime>(d);
        g1.push_back(t);
        if (pass.within(d, kInt, 2)) {
            g5.push_back(t);
            if (pass.within(d, kIntui, 2)) g13.push_back(t);
        }
        if (pass.within(d, kIntui, 2)) g7.push_back(t);
    });
    pass.run(kInt, [&](std::int64_t d) {
        const auto t = static_cast<DateTime>(d);
        g2.push_back(t);
        if (pass.within(d, kIntui, 2)) g9.push_back(t);
    });
    pass.run(kPhy, [&](std::int64_t d) {
        const auto t = static_cast<DateTime>(d);
        g3.push_back(t);
        if (pass.within(d, kInt, 2) && pass.within(d, kIntui, 3)) g14.push_back(t);
        if (pass.within(d, kEmo, 2)) {
            g6.push_back(t);
            if (pass.within(d, kIntui, 3)) g15.push_back(t);
            if (pass.within(d, kInt, 2)) {
                g11.push_back(t);
                if (pass.within(d, kIntui, 3)) g16.push_back(t);
            }
        }
        if (pass.within(d, kInt, 2)) g8.push_back(t);
        if (pass.within(d, kIntui, 2)) g10.push_back(t);
    });
    pass.run(kIntui, [&](std::int64_t d) { g4.push_back(static_cast<DateTime>(d)); });
    return out;
}

} // namespace ondulis
