// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Best and worst days over about 120 years: date and integer arithmetic only.
#include <array>
#include <optional>
#include <vector>

#include "model/datetime.h"

namespace ondulis {

struct ResultList {
    int grid;          // number of the result grid (1..11, 13..16)
    const char* title; // its title row
};

// The fifteen lists, in the order of their grid numbers.
inline constexpr std::array<ResultList, 15> kResultLists{{
    {1, "Emotion"},
    {2, "Intellect"},
    {3, "Physical"},
    {4, "Intuitive"},
    {5, "Emo+Intel"},
    {6, "Phys+Emo"},
    {7, "Emo+Intui"},
    {8, "Phy+Intel"},
    {9, "Intel+Intui"},
    {10, "Phys+Intui"},
    {11, "Phy+Em+Int"},
    {13, "Em+Int+Intui"},
    {14, "Phy+Int+Intui"},
    {15, "Phy+Em+Intui"},
    {16, "All together"},
}};

struct StatisticsLists {
    // dates[i] belongs to kResultLists[i]; each list is in chronological order.
    std::array<std::vector<DateTime>, 15> dates;
};

// Position of a grid's list in kResultLists (and StatisticsLists::dates); -1 for no such grid.
constexpr int listIndex(int grid) {
    for (std::size_t i = 0; i < kResultLists.size(); ++i)
        if (kResultLists[i].grid == grid) return static_cast<int>(i);
    return -1;
}

// The end date E: the birthday's day and month in the year birth year + 120. A 29 February
// whose year + 120 has none ends on 28 February, as adding years to a date does.
// Throws ConvertError when the birthday, or that end date, is no calendar date.
DateTime searchEndDate(const Ymd& birthday);

// birthday: the person's year, month and day (throws ConvertError when they form no date).
// from: the start moment S, or nothing to start at the birthday.
StatisticsLists searchDays(const Ymd& birthday, bool worst, std::optional<DateTime> from);

} // namespace ondulis
