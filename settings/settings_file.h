#pragma once
// Where the settings file lives, and reading and writing it whole.
#include <string>

namespace ondulis {

// The folder's own ondulis.ini when the folder is writable or already holds one; otherwise
// $XDG_CONFIG_HOME/ondulis/ondulis.ini (default ~/.config).
std::string settingsPath(const std::string& programFolder);

enum class ReadStatus { Ok, Missing, Unreadable };

struct FirstLine {
    ReadStatus status = ReadStatus::Missing;
    std::string line;  // up to the first CR or LF
    std::string error; // why it could not be read
};

FirstLine readFirstLine(const std::string& path);

// Writes line + LF through a temporary file beside the target, flushed and renamed over it,
// readable and writable by the user only. Returns an empty text on success, else the reason.
std::string saveLineAtomically(const std::string& path, const std::string& line);

} // namespace ondulis
