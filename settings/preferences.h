// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The preferences beyond the settings line: ondulis-preferences.ini (Qt's INI format) in the
// folder of the settings file, whose line keeps its exact format. Each read looks at the file
// afresh, so that a hand edit counts at the next look.
#include <QDate>
#include <QString>

namespace ondulis {

class Preferences {
public:
    // settingsFile: where ondulis.ini is (or would be) kept.
    explicit Preferences(const QString& settingsFile);
    QString path() const { return path_; }

    // [Reminders] criticalDays: a notification on critical days; off when the file or the key
    // is missing.
    bool criticalDayReminders() const;
    // [Reminders] lastNotified: the day of the last reminder the desktop took (yyyy-MM-dd);
    // null when none, or when the text is no date.
    QDate lastDayReminded() const;

    // Write at once; false when the file could not be written.
    bool setCriticalDayReminders(bool on);
    bool setLastDayReminded(QDate day);

private:
    QString read(const QString& key) const;
    bool write(const QString& key, const QVariant& value);
    QString path_;
};

} // namespace ondulis
