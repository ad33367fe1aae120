// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The user's autostart entry that starts the program at login: where it lives, what it holds,
// and whether an entry found there is the user's own switch-off.
#include <string>
#include <string_view>

namespace ondulis {

// $XDG_CONFIG_HOME/autostart/org.ondulis.Ondulis.desktop (default ~/.config); empty when
// neither variable gives a folder.
std::string autostartEntryPath(const char* xdgConfigHome, const char* home);

// The Exec= value that starts this program: quoted as freedesktop.org's desktop entry rules ask
// when the path holds a space or a character those rules reserve. Empty for a path with
// a control character (a line break), which no entry can hold.
std::string desktopExecArgument(std::string_view programPath);

// The whole entry for the program at that path; empty when the path cannot be written in one.
std::string autostartEntryText(std::string_view programPath);

// An entry whose [Desktop Entry] group says Hidden=true: the user switched the start at login
// off in the desktop's own settings, and the file is theirs.
bool entryIsHidden(std::string_view entryText);

} // namespace ondulis
