// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Start at login as the user chose it in the configuration: an entry in the user's own autostart
// folder, or, inside a Flatpak sandbox (whose autostart folder the desktop never reads), a
// request to the desktop's Background portal. Nothing is installed for every user.
#include <QObject>
#include <QString>

namespace ondulis {

class StartAtLogin : public QObject {
    Q_OBJECT
public:
    explicit StartAtLogin(QObject* parent = nullptr);
    // ondulis-preferences.ini, where the choice made inside a sandbox is kept.
    void setPreferencesFile(const QString& file) { preferencesFile_ = file; }

    // Outside a sandbox: the entry is there and does not hide the program. Inside: as last asked.
    bool isOn() const;
    enum class Outcome { Done, HiddenByUser, Failed };
    // Writes or removes the entry, or asks the portal (reason: what its dialog may say). The
    // user's own Hidden=true entry is never overwritten nor removed: HiddenByUser when on was
    // asked. Failed with the reason in problem.
    Outcome setOn(bool on, const QString& reason, QString* problem);

    QString entryPath() const { return entryPath_; }
    static bool inSandbox();

private:
    bool hiddenByUser() const;
    Outcome writeEntry(QString* problem);
    Outcome removeEntry(QString* problem);
    void askPortal(bool on, const QString& reason);

    QString preferencesFile_;
    QString entryPath_;
};

} // namespace ondulis
