// SPDX-License-Identifier: GPL-3.0-or-later
#include "settings/autostart_entry.h"

namespace ondulis {

namespace {

std::string_view trimmed(std::string_view text) {
    const auto first = text.find_first_not_of(" \t\r");
    if (first == std::string_view::npos) return {};
    const auto last = text.find_last_not_of(" \t\r");
    return text.substr(first, last - first + 1);
}

} // namespace

std::string autostartEntryPath(const char* xdgConfigHome, const char* home) {
    std::string folder;
    // freedesktop.org's XDG base directories: a relative XDG_CONFIG_HOME is to be ignored.
    if (xdgConfigHome && xdgConfigHome[0] == '/')
        folder = xdgConfigHome;
    else if (home && home[0] == '/')
        folder = std::string(home) + "/.config";
    else
        return {};
    return folder + "/autostart/org.ondulis.Ondulis.desktop";
}

std::string desktopExecArgument(std::string_view programPath) {
    std::string escaped;
    bool quote = false;
    for (const char ch : programPath) {
        // A line break or another control character cannot stand in an entry's value.
        if (static_cast<unsigned char>(ch) < 0x20 || ch == 0x7f) return {};
        switch (ch) {
        case '"':
        case '`':
        case '$':
        case '\\':
            // Inside quotes these four take a backslash; the entry's own escaping doubles it.
            escaped += "\\\\";
            escaped += ch;
            quote = true;
            break;
        case '%':
            escaped += "%%"; // a field code otherwise
            break;
        case ' ':
        case '\t':
        case '\'':
        case '>':
        case '<':
        case '~':
        case '|':
        case '&':
        case ';':
        case '*':
        case '?':
        case '#':
        case '(':
        case ')':
            escaped += ch;
            quote = true;
            break;
        default:
            escaped += ch;
        }
    }
    return quote ? "\"" + escaped + "\"" : escaped;
}

std::string autostartEntryText(std::string_view programPath) {
    const std::string exec = desktopExecArgument(programPath);
    if (exec.empty()) return {};
    return "[Desktop Entry]\n"
           "Type=Application\n"
           "Name=Ondulis\n"
           "Comment=Your biorhythm in the tray\n"
           "Exec=" +
           exec +
           "\n"
           "Icon=org.ondulis.Ondulis\n"
           "Terminal=false\n"
           "X-GNOME-Autostart-enabled=true\n";
}

bool entryIsHidden(std::string_view entryText) {
    bool inMainGroup = false;
    while (!entryText.empty()) {
        const auto end = entryText.find('\n');
        const std::string_view line = trimmed(entryText.substr(0, end));
        entryText = end == std::string_view::npos ? std::string_view() : entryText.substr(end + 1);
        if (line.empty() || line.front() == '#') continue;
        if (line.front() == '[') {
            inMainGroup = line == "[Desktop Entry]";
            continue;
        }
        const auto eq = line.find('=');
        if (!inMainGroup || eq == std::string_view::npos) continue;
        if (trimmed(line.substr(0, eq)) == "Hidden") return trimmed(line.substr(eq + 1)) == "true";
    }
    return false;
}

} // namespace ondulis
