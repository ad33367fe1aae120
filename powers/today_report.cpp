// SPDX-License-Identifier: GPL-3.0-or-later
#include "powers/today_report.h"

#include <QCoreApplication>

#include "model/convert.h"
#include "powers/names.h"

namespace ondulis {

namespace {

Powers powersAfter(const DateFields& birthday, std::int64_t today) {
    const std::int64_t days = today - dayNumber(encodeFields(birthday));
    Powers result;
    for (std::size_t c = 0; c < kCycles.size(); ++c)
        result.value[c] = power(days, kCycles[c].period);
    return result;
}

} // namespace

std::size_t TodayReport::strongestCycle() const {
    std::size_t picked = 0;
    for (std::size_t i = 1; i < person1.value.size(); ++i)
        if (person1.value[i] > person1.value[picked]) picked = i;
    return picked;
}

QString TodayReport::heading() const {
    const QString date = QString::fromStdString(formatDate(day));
    if (comparing)
        return QCoreApplication::translate("ondulis::TodayPanel",
                                           "Biorhythm of %1 and %2 for today : %3")
            .arg(shownName(name1), shownName(name2), date);
    return QCoreApplication::translate("ondulis::TodayPanel", "Biorhythm of %1 for today : %2")
        .arg(shownName(name1), date);
}

Powers powersFor(const DateFields& birthday, DateTime day) {
    return powersAfter(birthday, dayNumber(day));
}

TodayReport makeTodayReport(const PowersInput& input, DateTime day) {
    TodayReport report;
    report.day = day;
    report.name1 = input.name1;
    report.name2 = input.name2;
    report.comparing = input.comparing;
    const std::int64_t today = dayNumber(day);
    report.person1 = powersAfter(input.birthday1, today);
    if (input.comparing) report.person2 = powersAfter(input.birthday2, today);
    return report;
}

} // namespace ondulis
