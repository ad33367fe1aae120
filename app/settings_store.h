// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Loading the settings file into the panels at start-up, and saving what they hold.
#include <QCoreApplication>
#include <optional>

#include "model/validation.h"

namespace ondulis {

class MainWindow;

class SettingsStore {
    Q_DECLARE_TR_FUNCTIONS(ondulis::SettingsStore)

public:
    explicit SettingsStore(MainWindow& window) : window_(window) {}
    // Reads the file into the fields. With a usable birthday the powers are computed and the
    // banner fades out; otherwise (no file, a damaged one) the banner fades into the setup.
    void load();
    // Writes the fields; false (after a message) when nothing was written.
    bool save();

private:
    MainWindow& window_;
    // Each person's last birthday read from or written to the settings file that was a date:
    // what a save writes in place of a birthday that is not. None until one was read or written.
    std::optional<DateFields> storedBirthday1_;
    std::optional<DateFields> storedBirthday2_;
};

} // namespace ondulis
