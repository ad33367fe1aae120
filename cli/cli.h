// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// ondulis-cli: today's powers, the chart's numbers and the statistics lists for terminals,
// scripts and status bars. It only reads the settings file of the tray program.
#include <ostream>
#include <string>
#include <vector>

namespace ondulis::cli {

// 1: anything else went wrong, such as output that could not be written. 4: ics found no
// event to write.
enum ExitCode { kDone = 0, kFailed = 1, kBadCommandLine = 2, kNoSettings = 3, kNoEvent = 4 };

// The settings file: $ONDULIS_SETTINGS when set and not empty, else the one the tray program
// in programFolder uses. A file beside the program that is passed over is said on err.
std::string settingsFile(const std::string& programFolder, std::ostream& err);

// Runs one command line (the arguments after the program name).
int run(const std::vector<std::string>& args, const std::string& programFolder, std::ostream& out,
        std::ostream& err);

} // namespace ondulis::cli
