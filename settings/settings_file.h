// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Where the settings file lives, and reading and writing it whole.
#include <sys/types.h>

#include <cstddef>
#include <string>

namespace ondulis {

struct SettingsLocation {
    std::string path;
    // Why an ondulis.ini beside the program is passed over; empty when there is none or it is
    // the one used.
    std::string note;
};

// A copy unpacked into a folder of the user's own keeps its settings beside the program: the
// folder's ondulis.ini when this user owns the folder, it is no system folder (/usr, /opt, a
// Flatpak's /app, ...) and the file there can be read or, missing, made. Otherwise
// $XDG_CONFIG_HOME/ondulis/ondulis.ini (default ~/.config).
SettingsLocation settingsLocation(const std::string& programFolder);
std::string settingsPath(const std::string& programFolder);

// The file a reader should open, without writing anything: as settingsLocation(), except that
// a missing file beside the program is never chosen.
SettingsLocation existingSettingsLocation(const std::string& programFolder);

// True for the folders a package installs programs into, where no user's settings belong.
bool isSystemFolder(const std::string& canonicalFolder);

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
// A symbolic link is followed to its final target (as followLinks allows), which is replaced
// and the link kept. The file is readable and writable by the user only, whatever an existing
// one allowed others. Returns an empty text on success, else the reason.
std::string saveLineAtomically(const std::string& path, const std::string& line);

// Whether a symbolic link may be followed, by the rule of the kernel's protected_symlinks: in
// a folder that is sticky and writable by anyone (/tmp) only a link of the caller's own or of
// the folder's owner; anywhere else any link.
bool mayFollowLink(mode_t folderMode, uid_t folderOwner, uid_t linkOwner, uid_t caller);

struct LinkTarget {
    std::string path;        // the path finally opened (which may not exist yet)
    std::string refusedLink; // set when a link mayFollowLink refuses stops the walk; path is empty
    bool openFile = false; // path is a link in /proc (/dev/stdout leads there) naming an open file
};

// Follows a chain of symbolic links as this user (the effective one) to the path that is
// finally opened; a path that is no link comes back as it is. The walk stops at a link in
// /proc, whose text names no path (pipe:[123]) but which the kernel opens as the file it names.
LinkTarget followLinks(const std::string& path);

// Creates <folder of file>/<prefix><name of file>.XXXXXX (mode 0600, never an existing entry),
// the six characters drawn at random among those removeLeftoverTemporaries recognises. The
// descriptor, or -1 with errno.
int makeTemporaryBeside(const std::string& file, const std::string& prefix, std::string& tmp);

// Removes the temporary files a save killed before its rename left beside the file: prefix +
// the target's name + "." + six letters or digits, regular, owned by this user. Returns how many.
int removeLeftoverTemporaries(const std::string& path, const std::string& prefix = {});

} // namespace ondulis
