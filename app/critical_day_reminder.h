// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The reminder of a critical day: once a day, at the first start that day or at the day's
// rollover, when the configuration's switch is on and the day is critical for person 1 (or
// person 2 while comparing). The day a desktop took one is kept in the preferences file, so
// that a restart the same day sends none.
#include <QDate>
#include <QObject>
#include <QString>

#include "powers/today_report.h"
#include "tray/desktop_notifier.h"

namespace ondulis {

class CriticalDayReminder : public QObject {
    Q_OBJECT
public:
    explicit CriticalDayReminder(QObject* parent = nullptr);
    // The settings were loaded, or the day changed while running; settingsFile says where the
    // preferences are.
    void dayBegan(const QString& settingsFile, const PowersInput& input, DateTime day);

signals:
    // A click on the notification, or its "Open today's power".
    void openTodayRequested();

private:
    DesktopNotifier notifier_;
    QString settingsFile_; // of the notification on its way
    QDate sending_;        // its day
};

} // namespace ondulis
