// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The program's command line: --show=PANEL, --help and --version. It is read before the
// application object exists, so that help and version need no display; Qt's own options
// (-platform, -style...) are the application object's and are checked once it took them.
#include <QString>
#include <QStringList>
#include <optional>

#include "toolkit/panel_id.h"

namespace ondulis {

struct CommandLine {
    enum class Outcome { Run, Help, Version, Error };
    Outcome outcome = Outcome::Run;
    PanelId show = PanelId::None; // the panel --show asked for; None without the option
    QString problem;              // what was wrong, for Error
};

// Reads the arguments (without the program's name). Loose: words it does not know are left to
// the application object (before it exists). Strict: they are errors (after it took its own).
CommandLine readCommandLine(const QStringList& arguments, bool strict);

// The word that names a panel on the command line and in a later start's request ("today",
// "chart", "statistics", "setup", "config", "about"), and back.
QString panelWord(PanelId panel);
std::optional<PanelId> panelForWord(const QString& word);

// What --help and --version print, in the user's language; the error line and its hint.
QString helpText();
QString versionText();
QString errorText(const CommandLine& line);

// Handles --help, --version and a bad --show before the application object exists: prints, and
// returns the exit status; none when the program is to run.
std::optional<int> answerEarly(int argc, char** argv);

} // namespace ondulis
