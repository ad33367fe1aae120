// SPDX-License-Identifier: GPL-3.0-or-later
#include "settings/preferences.h"

#include <QDir>
#include <QFileInfo>
#include <QSettings>

namespace ondulis {

namespace {

const QString kCriticalDays = QStringLiteral("Reminders/criticalDays");
const QString kLastNotified = QStringLiteral("Reminders/lastNotified");

} // namespace

Preferences::Preferences(const QString& settingsFile)
    : path_(QFileInfo(settingsFile).dir().filePath(QStringLiteral("ondulis-preferences.ini"))) {}

QString Preferences::read(const QString& key) const {
    const QSettings file(path_, QSettings::IniFormat);
    return file.value(key).toString().trimmed();
}

bool Preferences::criticalDayReminders() const {
    return read(kCriticalDays).compare(QStringLiteral("true"), Qt::CaseInsensitive) == 0;
}

QDate Preferences::lastDayReminded() const {
    return QDate::fromString(read(kLastNotified), Qt::ISODate);
}

bool Preferences::setCriticalDayReminders(bool on) {
    return write(kCriticalDays, on);
}

bool Preferences::setLastDayReminded(QDate day) {
    return write(kLastNotified, day.toString(Qt::ISODate));
}

bool Preferences::write(const QString& key, const QVariant& value) {
    QSettings file(path_, QSettings::IniFormat);
    file.setValue(key, value);
    file.sync();
    // Qt's INI reader takes what it can of a file edited by hand (FormatError) and writes that
    // back with the key; only a file that could not be written is a failure.
    return file.status() != QSettings::AccessError;
}

} // namespace ondulis
