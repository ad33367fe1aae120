// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/critical_day_reminder.h"

#include "powers/critical_notice.h"
#include "settings/preferences.h"

namespace ondulis {

CriticalDayReminder::CriticalDayReminder(QObject* parent) : QObject(parent), notifier_(this) {
    connect(&notifier_, &DesktopNotifier::openTodayRequested, this,
            &CriticalDayReminder::openTodayRequested);
    // Only a day the desktop took counts: without a server the next start tries again. A file
    // that cannot be written only means that a restart today reminds again.
    connect(&notifier_, &DesktopNotifier::delivered, this,
            [this] { Preferences(settingsFile_).setLastDayReminded(sending_); });
}

void CriticalDayReminder::dayBegan(const QString& settingsFile, const PowersInput& input,
                                   DateTime day) {
    const Ymd ymd = decodeDate(day);
    const QDate today(ymd.year, ymd.month, ymd.day);
    const Preferences preferences(settingsFile);
    // Once a try is under way (or was made) for the day, this run makes no other.
    if (today == sending_ || !preferences.criticalDayReminders() ||
        preferences.lastDayReminded() == today)
        return;
    const CriticalNotice notice = criticalNotice(input, day);
    if (notice.empty()) return;
    settingsFile_ = settingsFile;
    sending_ = today;
    notifier_.send(notice.summary, notice.body);
}

} // namespace ondulis
