// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/start_at_login.h"

#include <QCoreApplication>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusObjectPath>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QSaveFile>
#include <QSettings>

#include "settings/autostart_entry.h"

namespace ondulis {

namespace {

const QString kPreferenceKey = QStringLiteral("Desktop/StartAtLogin");

} // namespace

StartAtLogin::StartAtLogin(QObject* parent)
    : QObject(parent), entryPath_(QString::fromStdString(autostartEntryPath(
                           qgetenv("XDG_CONFIG_HOME").constData(), qgetenv("HOME").constData()))) {}

bool StartAtLogin::inSandbox() {
    return QFileInfo::exists(QStringLiteral("/.flatpak-info"));
}

bool StartAtLogin::hiddenByUser() const {
    QFile file(entryPath_);
    if (entryPath_.isEmpty() || !file.open(QIODevice::ReadOnly)) return false;
    return entryIsHidden(file.read(64 * 1024).toStdString());
}

bool StartAtLogin::isOn() const {
    if (inSandbox())
        return QSettings(preferencesFile_, QSettings::IniFormat).value(kPreferenceKey).toBool();
    return !entryPath_.isEmpty() && QFileInfo::exists(entryPath_) && !hiddenByUser();
}

StartAtLogin::Outcome StartAtLogin::setOn(bool on, const QString& reason, QString* problem) {
    if (inSandbox()) {
        QSettings preferences(preferencesFile_, QSettings::IniFormat);
        preferences.setValue(kPreferenceKey, on);
        preferences.sync();
        askPortal(on, reason);
        return Outcome::Done;
    }
    if (hiddenByUser()) return on ? Outcome::HiddenByUser : Outcome::Done;
    return on ? writeEntry(problem) : removeEntry(problem);
}

StartAtLogin::Outcome StartAtLogin::writeEntry(QString* problem) {
    const std::string text =
        autostartEntryText(QCoreApplication::applicationFilePath().toStdString());
    if (entryPath_.isEmpty() || text.empty()) {
        *problem = entryPath_.isEmpty() ? QStringLiteral("HOME is not set")
                                        : QCoreApplication::applicationFilePath();
        return Outcome::Failed;
    }
    QDir().mkpath(QFileInfo(entryPath_).absolutePath());
    QSaveFile file(entryPath_);
    const auto size = static_cast<qint64>(text.size());
    if (file.open(QIODevice::WriteOnly) && file.write(text.data(), size) == size && file.commit())
        return Outcome::Done;
    *problem = entryPath_ + QStringLiteral(": ") + file.errorString();
    return Outcome::Failed;
}

StartAtLogin::Outcome StartAtLogin::removeEntry(QString* problem) {
    QFile file(entryPath_);
    if (entryPath_.isEmpty() || !file.exists() || file.remove()) return Outcome::Done;
    *problem = entryPath_ + QStringLiteral(": ") + file.errorString();
    return Outcome::Failed;
}

// The portal writes the entry on the host itself. Its answer (the user may refuse) comes later
// as a Request's Response, which nothing here waits for.
void StartAtLogin::askPortal(bool on, const QString& reason) {
    QDBusMessage call = QDBusMessage::createMethodCall(
        QStringLiteral("org.freedesktop.portal.Desktop"),
        QStringLiteral("/org/freedesktop/portal/desktop"),
        QStringLiteral("org.freedesktop.portal.Background"), QStringLiteral("RequestBackground"));
    const QVariantMap options{
        {QStringLiteral("handle_token"),
         QStringLiteral("ondulis%1").arg(QRandomGenerator::global()->generate())},
        {QStringLiteral("reason"), reason},
        {QStringLiteral("autostart"), on},
        {QStringLiteral("commandline"), QStringList{QStringLiteral("ondulis")}},
        {QStringLiteral("dbus-activatable"), false}};
    call << QString() << options;
    auto* watcher =
        new QDBusPendingCallWatcher(QDBusConnection::sessionBus().asyncCall(call, 10000), this);
    connect(watcher, &QDBusPendingCallWatcher::finished, this, [](QDBusPendingCallWatcher* w) {
        const QDBusPendingReply<QDBusObjectPath> reply = *w;
        if (reply.isError())
            qWarning("The Background portal did not take the start at login: %s",
                     qPrintable(reply.error().message()));
        w->deleteLater();
    });
}

} // namespace ondulis
