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
    using enum ResultList;
    auto& emotional = out.of(Emotional);
    auto& intellectual = out.of(Intellectual);
    auto& physical = out.of(Physical);
    auto& intuitive = out.of(Intuitive);
    const auto span = static_cast<std::size_t>(pass.end - pass.birth);
    emotional.reserve(span / kEmo.period + 2);
    intellectual.reserve(span / kInt.period + 2);
    physical.reserve(span / kPhy.period + 2);
    intuitive.reserve(span / kIntui.period + 2);

    pass.run(kEmo, [&](std::int64_t d) {
        const auto t = static_cast<DateTime>(d);
        emotional.push_back(t);
        if (pass.within(d, kInt, 2)) {
            out.of(EmotionalIntellectual).push_back(t);
            if (pass.within(d, kIntui, 2)) out.of(EmotionalIntellectualIntuitive).push_back(t);
        }
        if (pass.within(d, kIntui, 2)) out.of(EmotionalIntuitive).push_back(t);
    });
    pass.run(kInt, [&](std::int64_t d) {
        const auto t = static_cast<DateTime>(d);
        intellectual.push_back(t);
        if (pass.within(d, kIntui, 2)) out.of(IntellectualIntuitive).push_back(t);
    });
    pass.run(kPhy, [&](std::int64_t d) {
        const auto t = static_cast<DateTime>(d);
        physical.push_back(t);
        if (pass.within(d, kInt, 2) && pass.within(d, kIntui, 3))
            out.of(PhysicalIntellectualIntuitive).push_back(t);
        if (pass.within(d, kEmo, 2)) {
            out.of(PhysicalEmotional).push_back(t);
            if (pass.within(d, kIntui, 3)) out.of(PhysicalEmotionalIntuitive).push_back(t);
            if (pass.within(d, kInt, 2)) {
                out.of(PhysicalEmotionalIntellectual).push_back(t);
                if (pass.within(d, kIntui, 3)) out.of(AllTogether).push_back(t);
            }
        }
        if (pass.within(d, kInt, 2)) out.of(PhysicalIntellectual).push_back(t);
        if (pass.within(d, kIntui, 2)) out.of(PhysicalIntuitive).push_back(t);
    });
    pass.run(kIntui, [&](std::int64_t d) { intuitive.push_back(static_cast<DateTime>(d)); });
    return out;
}

} // namespace ondulis
