// SPDX-License-Identifier: GPL-3.0-or-later
#include "settings/settings_file.h"

#include <cerrno>
#include <climits>
#include <cstdlib>
#include <cstring>
#include <dirent.h>
#include <fcntl.h>
#include <linux/magic.h>
#include <string_view>
#include <sys/random.h>
#include <sys/stat.h>
#include <sys/vfs.h>
#include <unistd.h>
#include <utility>

namespace ondulis {

namespace {

// A path's folder ("" for a bare name) and its last part. Plain string work rather than
// std::filesystem, whose code would stay resident in a program that idles all day.
std::string folderOf(const std::string& path) {
    const auto slash = path.rfind('/');
    if (slash == std::string::npos) return {};
    return slash == 0 ? "/" : path.substr(0, slash);
}

std::string nameOf(const std::string& path) {
    const auto slash = path.rfind('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

std::string withSlash(std::string folder) {
    if (folder.empty() || folder.back() != '/') folder += '/';
    return folder;
}

std::string inFolder(const std::string& folder, const std::string& name) {
    return folder.empty() ? name : withSlash(folder) + name;
}

// Creates the folder and those above it that are missing; what fails shows when the file is
// created in it.
void makeFolders(const std::string& folder) {
    if (folder.empty()) return;
    for (auto slash = folder.find('/', 1); slash != std::string::npos;
         slash = folder.find('/', slash + 1))
        ::mkdir(folder.substr(0, slash).c_str(), 0777);
    ::mkdir(folder.c_str(), 0777);
}

std::string configHome() {
    if (const char* xdg = std::getenv("XDG_CONFIG_HOME"); xdg && *xdg == '/') return withSlash(xdg);
    if (const char* home = std::getenv("HOME"); home && *home) return withSlash(home) + ".config/";
    return "/tmp/";
}

bool writeAll(int fd, const std::string& data) {
    std::size_t done = 0;
    while (done < data.size()) {
        const ssize_t n = ::write(fd, data.data() + done, data.size() - done);
        if (n < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        done += static_cast<std::size_t>(n);
    }
    return true;
}

// The six characters a save puts after the target's name and "."; a save draws only names
// that mix at least two kinds of character, so a word such as "backup" or a number such as
// "202401" (the user's own copy) never looks like one of ours.
bool isOurSuffix(std::string_view suffix) {
    if (suffix.size() != 6) return false;
    int lower = 0, upper = 0, digit = 0;
    for (const char c : suffix) {
        if (c >= 'a' && c <= 'z')
            lower = 1;
        else if (c >= 'A' && c <= 'Z')
            upper = 1;
        else if (c >= '0' && c <= '9')
            digit = 1;
        else
            return false;
    }
    return lower + upper + digit >= 2;
}

bool isTemporaryOf(const std::string& entry, const std::string& base) {
    return entry.size() == base.size() + 7 && entry.compare(0, base.size(), base) == 0 &&
           entry[base.size()] == '.' &&
           isOurSuffix(std::string_view(entry).substr(base.size() + 1));
}

std::string canonicalFolder(const std::string& folder) {
    char real[PATH_MAX];
    return ::realpath(folder.empty() ? "." : folder.c_str(), real) ? std::string(real) : folder;
}

// A folder this user owns, outside the system folders: a copy the user unpacked there.
bool isPortableFolder(const std::string& folder, std::string* why) {
    const std::string real = canonicalFolder(folder);
    struct stat st {};
    if (::stat(real.c_str(), &st) != 0 || !S_ISDIR(st.st_mode)) {
        *why = "its folder cannot be examined";
        return false;
    }
    if (isSystemFolder(real)) {
        *why = real + " is a system folder";
        return false;
    }
    if (st.st_uid != ::geteuid()) {
        *why = real + " belongs to another user";
        return false;
    }
    return true;
}

// Opens nothing that could block (a pipe) and keeps nothing open.
bool canOpenForReading(const std::string& path, std::string* why) {
    const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) {
        *why = "it cannot be read (" + std::string(std::strerror(errno)) + ")";
        return false;
    }
    ::close(fd);
    return true;
}

} // namespace

bool mayFollowLink(mode_t folderMode, uid_t folderOwner, uid_t linkOwner, uid_t caller) {
    const mode_t shared = S_ISVTX | S_IWOTH;
    return (folderMode & shared) != shared || linkOwner == caller || linkOwner == folderOwner;
}

LinkTarget followLinks(const std::string& path) {
    std::string current = path;
    for (int hop = 0; hop < 40; ++hop) {
        struct stat st {};
        if (::lstat(current.c_str(), &st) != 0 || !S_ISLNK(st.st_mode)) return {current, {}, false};
        // The rule the kernel applies when it follows a link itself; here the walk is ours.
        const std::string from = folderOf(current);
        const char* folder = from.empty() ? "." : from.c_str();
        struct stat holder {};
        if (::stat(folder, &holder) == 0 &&
            !mayFollowLink(holder.st_mode, holder.st_uid, st.st_uid, ::geteuid()))
            return {{}, current, false};
        struct statfs fs {};
        if (::statfs(folder, &fs) == 0 && fs.f_type == PROC_SUPER_MAGIC) return {current, {}, true};
        std::string link(static_cast<std::size_t>(st.st_size > 0 ? st.st_size : 255) + 1, '\0');
        const ssize_t n = ::readlink(current.c_str(), link.data(), link.size());
        if (n < 0 || static_cast<std::size_t>(n) >= link.size()) return {current, {}, false};
        link.resize(static_cast<std::size_t>(n));
        current = link.front() == '/' || from.empty() ? link : inFolder(from, link);
    }
    return {current, {}, false}; // a loop: the rename then fails and says why
}

int makeTemporaryBeside(const std::string& file, const std::string& prefix, std::string& tmp) {
    // The name is drawn whole before the file is made: a save killed at any moment leaves only
    // names removeLeftoverTemporaries recognises.
    static constexpr std::string_view kLetters =
        "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
    const std::string base = inFolder(folderOf(file), prefix + nameOf(file) + ".");
    for (int attempt = 0; attempt < 1000; ++attempt) {
        std::string suffix;
        do {
            unsigned char bytes[6];
            if (::getrandom(bytes, sizeof bytes, 0) != ssize_t(sizeof bytes)) return -1;
            suffix.clear();
            for (const unsigned char b : bytes)
                suffix += kLetters[b % kLetters.size()];
        } while (!isOurSuffix(suffix));
        tmp = base + suffix;
        const int fd =
            ::open(tmp.c_str(), O_RDWR | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
        if (fd >= 0 || errno != EEXIST) return fd;
    }
    errno = EEXIST;
    return -1;
}

bool isSystemFolder(const std::string& canonicalFolder) {
    if (canonicalFolder == "/") return true;
    // /app: a Flatpak's own files, read-only in its sandbox.
    for (const char* prefix : {"/usr", "/opt", "/bin", "/sbin", "/lib", "/lib32", "/lib64",
                               "/libx32", "/etc", "/snap", "/app"}) {
        const std::string_view p(prefix);
        if (canonicalFolder.compare(0, p.size(), p) == 0 &&
            (canonicalFolder.size() == p.size() || canonicalFolder[p.size()] == '/'))
            return true;
    }
    return false;
}

// Tries a file for real: permission bits say nothing for root or on a read-only mount.
static bool folderWritable(const std::string& folder) {
    std::string probe = withSlash(folder) + ".ondulis-probe-XXXXXX";
    const int fd = ::mkstemp(probe.data());
    if (fd < 0) return false;
    ::close(fd);
    ::unlink(probe.c_str());
    return true;
}

namespace {

SettingsLocation locate(const std::string& programFolder, bool mayCreate) {
    const std::string beside = withSlash(programFolder) + "ondulis.ini";
    const std::string xdg = configHome() + "ondulis/ondulis.ini";
    struct stat st {};
    // A link to a file not made yet is a file to make.
    const bool exists = ::stat(beside.c_str(), &st) == 0;
    std::string why;
    if (isPortableFolder(programFolder, &why)) {
        if (exists ? canOpenForReading(beside, &why) : mayCreate && folderWritable(programFolder))
            return {beside, {}};
        if (!exists) return {xdg, {}};
    }
    if (!exists) return {xdg, {}};
    return {xdg, "the settings file " + beside + " beside the program is not used (" + why +
                     "); using " + xdg};
}

} // namespace

SettingsLocation settingsLocation(const std::string& programFolder) {
    return locate(programFolder, true);
}

std::string settingsPath(const std::string& programFolder) {
    return settingsLocation(programFolder).path;
}

SettingsLocation existingSettingsLocation(const std::string& programFolder) {
    return locate(programFolder, false);
}

FirstLine readFirstLine(const std::string& path) {
    FirstLine result;
    struct stat st {};
    if (::stat(path.c_str(), &st) != 0) {
        if (errno == ENOENT || errno == ENOTDIR) return result; // Missing
        result.status = ReadStatus::Unreadable;
        result.error = std::strerror(errno);
        return result;
    }
    // A named pipe would block the start-up until some writer came; a device never ends.
    if (!S_ISREG(st.st_mode)) {
        result.status = ReadStatus::Unreadable;
        result.error = S_ISDIR(st.st_mode) ? "it is a folder" : "it is not a regular file";
        return result;
    }
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) {
        result.status = ReadStatus::Unreadable;
        result.error = std::strerror(errno);
        return result;
    }
    // The first line is all that is read; a huge file without a line break is read only so far.
    std::string data;
    char buf[4096];
    for (;;) {
        const ssize_t n = ::read(fd, buf, sizeof buf);
        if (n < 0) {
            if (errno == EINTR) continue;
            result.status = ReadStatus::Unreadable;
            result.error = std::strerror(errno);
            ::close(fd);
            return result;
        }
        if (n == 0) break;
        const std::string_view chunk(buf, static_cast<std::size_t>(n));
        data.append(chunk);
        // Only the new bytes are searched, so a long line costs one pass.
        if (chunk.find_first_of("\r\n") != std::string_view::npos || data.size() >= kMaxLineBytes)
            break;
    }
    ::close(fd);
    const auto end = data.find_first_of("\r\n");
    if (end != std::string::npos) data.resize(end);
    result.line = std::move(data);
    result.status = ReadStatus::Ok;
    return result;
}

std::string saveLineAtomically(const std::string& path, const std::string& line) {
    if (line.size() >= kMaxLineBytes)
        return "the names are too long: the line would take " + std::to_string(line.size()) +
               " bytes, and a load reads back at most " + std::to_string(kMaxLineBytes - 1);
    // Through a link (a settings file kept with other dotfiles) the file it names is replaced.
    const LinkTarget target = followLinks(path);
    if (!target.refusedLink.empty())
        return "the symbolic link " + target.refusedLink +
               " belongs to another user and stands in a folder anyone may write to, so it is "
               "not followed";
    const std::string& file = target.path;
    const std::string folder = folderOf(file).empty() ? "." : folderOf(file);
    makeFolders(folderOf(file));
    std::string tmp;
    const int fd = makeTemporaryBeside(file, {}, tmp);
    if (fd < 0) return "cannot create a file in the folder " + folder + ": " + std::strerror(errno);
    // Names and birthdays are the user's own: an older file others could read is made private.
    bool ok = true;
    struct stat old {};
    if (::stat(file.c_str(), &old) == 0 && S_ISREG(old.st_mode))
        ok = ::fchmod(fd, old.st_mode & 0700) == 0;
    ok = ok && writeAll(fd, line + "\n") && ::fsync(fd) == 0;
    const int writeErr = errno;
    if (::close(fd) != 0 || !ok) {
        const int err = ok ? errno : writeErr;
        ::unlink(tmp.c_str());
        return "cannot write a file in the folder " + folder + ": " + std::strerror(err);
    }
    if (::rename(tmp.c_str(), file.c_str()) != 0) {
        const int err = errno;
        ::unlink(tmp.c_str());
        return "cannot replace " + file + ": " + std::strerror(err);
    }
    // Make the rename itself durable.
    if (const int dfd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC); dfd >= 0) {
        ::fsync(dfd);
        ::close(dfd);
    }
    return {};
}

int removeLeftoverTemporaries(const std::string& path, const std::string& prefix) {
    const LinkTarget target = followLinks(path);
    if (target.path.empty()) return 0;
    const std::string& file = target.path;
    const std::string base = prefix + nameOf(file);
    const std::string folder = folderOf(file);
    DIR* dir = ::opendir(folder.empty() ? "." : folder.c_str());
    if (!dir) return 0;
    int removed = 0;
    while (const dirent* e = ::readdir(dir)) {
        const std::string entry = e->d_name;
        if (!isTemporaryOf(entry, base)) continue;
        const std::string entryPath = inFolder(folder, entry);
        struct stat st {};
        if (::lstat(entryPath.c_str(), &st) != 0 || !S_ISREG(st.st_mode) ||
            st.st_uid != ::geteuid())
            continue;
        if (::unlink(entryPath.c_str()) == 0) ++removed;
    }
    ::closedir(dir);
    return removed;
}

} // namespace ondulis
