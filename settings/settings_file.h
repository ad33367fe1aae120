#pragma once
// Where the settings file lives, and reading and writing it whole.
#include <cstddef>
#include <string>

namespace ondulis {

// The folder's own ondulis.ini when the folder is writable or already holds one; otherwise
// $XDG_CONFIG_HOME/ondulis/ondulis.ini (default ~/.config).
std::string settingsPath(const std::string& programFolder);

// The file a reader should open, without writing anything: the folder's own ondulis.ini when
// there is one, else the one under $XDG_CONFIG_HOME.
std::string existingSettingsPath(const std::string& programFolder);

// The longest first line a load reads; a save refuses a longer one rather than lose it.
inline constexpr std::size_t kMaxLineBytes = std::size_t{8} << 20;

enum class ReadStatus { Ok, Missing, Unreadable };

struct FirstLine {
    ReadStatus status = ReadStatus::Missing;
    std::string line;  // up to the first CR or LF
    std::string error; // why it could not be read
};

FirstLine readFirstLine(const std::string& path);

// Writes line + LF through a temporary file beside the target, flushed and renamed over it.
// A symbolic link is followed to its final target, which is replaced and the link kept. A new
// file is readable and writable by the user only; an existing one keeps its mode. Returns an
// empty text on success, else the reason.
std::string saveLineAtomically(const std::string& path, const std::string& line);

// Removes the temporary files a save killed before its rename left beside the file: the
// target's name + "." + six letters or digits, regular, owned by this user. Returns how many.
int removeLeftoverTemporaries(const std::string& path);

} // namespace ondulis
