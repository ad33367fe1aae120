// SPDX-License-Identifier: GPL-3.0-or-later
#include "powers/critical_notice.h"

#include <QCoreApplication>
#include <QStringList>

#include "model/critical.h"
#include "model/cycles.h"
#include "model/validation.h"
#include "powers/names.h"

namespace ondulis {

namespace {

// The texts' context: lupdate reads it from each call.
QString translated(const char* text) {
    return QCoreApplication::translate("CriticalDay", text);
}

const char* const kCycleNames[4] = {
    QT_TRANSLATE_NOOP("CriticalDay", "emotional"), QT_TRANSLATE_NOOP("CriticalDay", "intellectual"),
    QT_TRANSLATE_NOOP("CriticalDay", "physical"), QT_TRANSLATE_NOOP("CriticalDay", "intuitive")};

const char* const kTogether[3] = {QT_TRANSLATE_NOOP("CriticalDay", "double"),
                                  QT_TRANSLATE_NOOP("CriticalDay", "triple"),
                                  QT_TRANSLATE_NOOP("CriticalDay", "quadruple")};

// "a", "a and b", "a, b and c".
QString joined(const QStringList& names) {
    QString out = names.first();
    for (qsizetype i = 1; i + 1 < names.size(); ++i)
        out = QCoreApplication::translate("CriticalDay", "%1, %2").arg(out, names[i]);
    if (names.size() > 1)
        out = QCoreApplication::translate("CriticalDay", "%1 and %2").arg(out, names.last());
    return out;
}

// The line of one person, empty when the day is not critical for them.
QString personLine(const QString& name, const DateFields& birthday, DateTime day) {
    if (!isCalendarDate(birthday)) return {};
    const auto critical = criticalCyclesOn(encodeFields(birthday), day);
    QStringList names;
    for (std::size_t i = 0; i < kCycles.size(); ++i)
        if (critical[i]) names << translated(kCycleNames[i]);
    if (names.isEmpty()) return {};
    QString line =
        (names.size() == 1 ? QCoreApplication::translate("CriticalDay", "%1 crosses 50 % today")
                           : QCoreApplication::translate("CriticalDay", "%1 cross 50 % today"))
            .arg(joined(names));
    line[0] = line[0].toUpper();
    if (names.size() > 1)
        line = QCoreApplication::translate("CriticalDay", "%1 (%2)")
                   .arg(line, translated(kTogether[names.size() - 2]));
    const QString shown = shownTrimmedName(name);
    return shown.isEmpty() ? line
                           : QCoreApplication::translate("CriticalDay", "%1: %2").arg(shown, line);
}

} // namespace

CriticalNotice criticalNotice(const PowersInput& input, DateTime day) {
    QStringList lines;
    lines << personLine(input.name1, input.birthday1, day);
    if (input.comparing) lines << personLine(input.name2, input.birthday2, day);
    lines.removeAll(QString());
    return {QCoreApplication::translate("CriticalDay", "Critical day"), lines.join('\n')};
}

} // namespace ondulis
