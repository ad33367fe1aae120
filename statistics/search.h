// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Best and worst days over about 120 years: date and integer arithmetic only.
#include <array>
#include <optional>
#include <vector>

#include "model/datetime.h"

namespace ondulis {

// The fifteen result lists, named by the cycles whose best (or worst) days meet in them.
enum class ResultList {
    Emotional,
    Intellectual,
    Physical,
    Intuitive,
    EmotionalIntellectual,
    PhysicalEmotional,
    EmotionalIntuitive,
    PhysicalIntellectual,
    IntellectualIntuitive,
    PhysicalIntuitive,
    PhysicalEmotionalIntellectual,
    EmotionalIntellectualIntuitive,
    PhysicalIntellectualIntuitive,
    PhysicalEmotionalIntuitive,
    AllTogether,
};
inline constexpr std::size_t kResultListCount = 15;

constexpr std::size_t indexOf(ResultList list) {
    return static_cast<std::size_t>(list);
}

// Every list, in the order of the enumeration.
inline constexpr std::array<ResultList, kResultListCount> kResultLists{
    ResultList::Emotional,
    ResultList::Intellectual,
    ResultList::Physical,
    ResultList::Intuitive,
    ResultList::EmotionalIntellectual,
    ResultList::PhysicalEmotional,
    ResultList::EmotionalIntuitive,
    ResultList::PhysicalIntellectual,
    ResultList::IntellectualIntuitive,
    ResultList::PhysicalIntuitive,
    ResultList::PhysicalEmotionalIntellectual,
    ResultList::EmotionalIntellectualIntuitive,
    ResultList::PhysicalIntellectualIntuitive,
    ResultList::PhysicalEmotionalIntuitive,
    ResultList::AllTogether,
};

// The lists as the statistics panel places them: single cycles, then pairs, triples, all four.
inline constexpr std::array<ResultList, kResultListCount> kPanelOrder{
    ResultList::Emotional,
    ResultList::Intellectual,
    ResultList::Physical,
    ResultList::Intuitive,
    ResultList::EmotionalIntellectual,
    ResultList::PhysicalIntellectual,
    ResultList::PhysicalIntuitive,
    ResultList::PhysicalEmotional,
    ResultList::IntellectualIntuitive,
    ResultList::EmotionalIntuitive,
    ResultList::PhysicalEmotionalIntellectual,
    ResultList::PhysicalIntellectualIntuitive,
    ResultList::EmotionalIntellectualIntuitive,
    ResultList::PhysicalEmotionalIntuitive,
    ResultList::AllTogether,
};

// A list's title row.
constexpr const char* titleOf(ResultList list) {
    constexpr std::array<const char*, kResultListCount> kTitles{
        "Emotion",    "Intellect",    "Physical",      "Intuitive",    "Emo+Intel",
        "Phys+Emo",   "Emo+Intui",    "Phy+Intel",     "Intel+Intui",  "Phys+Intui",
        "Phy+Em+Int", "Em+Int+Intui", "Phy+Int+Intui", "Phy+Em+Intui", "All together"};
    return kTitles[indexOf(list)];
}

struct StatisticsLists {
    // dates[indexOf(list)] are the days of that list, in chronological order.
    std::array<std::vector<DateTime>, kResultListCount> dates;
    std::vector<DateTime>& of(ResultList list) { return dates[indexOf(list)]; }
    const std::vector<DateTime>& of(ResultList list) const { return dates[indexOf(list)]; }
};

// The end date E: the birthday's day and month in the year birth year + 120. A 29 February
// whose year + 120 has none ends on 28 February, as adding years to a date does.
// Throws ConvertError when the birthday, or that end date, is no calendar date.
DateTime searchEndDate(const Ymd& birthday);

// birthday: the person's year, month and day (throws ConvertError when they form no date).
// from: the start moment S, or nothing to start at the birthday.
StatisticsLists searchDays(const Ymd& birthday, bool worst, std::optional<DateTime> from);

} // namespace ondulis
