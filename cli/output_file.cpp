// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/output_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>

#include "cli/language.h"
#include "cli/text.h"
#include "settings/settings_file.h"

namespace ondulis::cli {

namespace {

// Replaces a file in one step: the text goes to a temporary file in full, and a rename then puts
// it in place. writeFileAtomically checks the path and the existing target before it creates
// anything, so a refusal there changes no file. After that, a failed write or rename removes the
// temporary and throws with the system's reason.
std::string reason(int error) {
    return std::strerror(error);
}

// write may take only part of the text, so the loop drops what was taken and goes on. EINTR means
// nothing was taken yet, and the same bytes are tried again.
bool writeAll(int fd, std::string_view text) {
    while (!text.empty()) {
        const ssize_t n = ::write(fd, text.data(), text.size());
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return false;
        text.remove_prefix(static_cast<std::size_t>(n));
    }
    return true;
}

// A terminal, a pipe or what /dev/stdout stands for takes the text as a stream; appending
// keeps what a shell's >> redirection already holds.
void writeInto(const std::string& file, const std::string& name, std::string_view text) {
    const int fd = ::open(file.c_str(), O_WRONLY | O_APPEND | O_NOCTTY | O_CLOEXEC);
    bool written = fd >= 0 && writeAll(fd, text);
    int error = errno;
    if (fd >= 0 && ::close(fd) != 0 && written) {
        written = false;
        error = errno;
    }
    if (!written)
        throw OutputFileError(
            fill(translate("ondulis-cli", "cannot write %1: %2"), {name, reason(error)}));
}

} // namespace

void writeFileAtomically(const std::string& path, std::string_view text) {
    namespace fs = std::filesystem;
    const std::string name = "\"" + printable(path) + "\"";
    if (path.empty() || !fs::path(path).has_filename())
        throw OutputFileError(
            fill(translate("ondulis-cli", "%1 names no file; nothing was written"), {name}));

    // Through a link the file it names is replaced and the link kept, as the settings save does.
    const LinkTarget target = followLinks(path);
    if (!target.refusedLink.empty())
        throw OutputFileError(
            fill(translate("ondulis-cli", "%1 is a symbolic link of another user in a folder "
                                          "anyone may write to; it was not followed and "
                                          "nothing was written"),
                 {"\"" + printable(target.refusedLink) + "\""}));
    if (target.openFile) return writeInto(target.path, name, text);
    const std::string& file = target.path;
    struct stat existing {};
    const bool exists = ::lstat(file.c_str(), &existing) == 0;
    if (!exists && errno != ENOENT)
        throw OutputFileError(
            fill(translate("ondulis-cli", "cannot look at %1: %2"), {name, reason(errno)}));
    if (exists && (S_ISCHR(existing.st_mode) || S_ISFIFO(existing.st_mode)))
        return writeInto(file, name, text);
    if (exists && !S_ISREG(existing.st_mode))
        throw OutputFileError(fill(
            translate("ondulis-cli", "%1 is not a regular file; it was left as it is"), {name}));

    mode_t mode = 0;
    if (exists) {
        mode = existing.st_mode & 07777;
    } else {
        const mode_t mask = ::umask(0);
        ::umask(mask);
        mode = 0666 & ~mask;
    }

    std::string temporary;
    const int fd = makeTemporaryBeside(file, ".", temporary);
    if (fd < 0)
        throw OutputFileError(
            fill(translate("ondulis-cli", "cannot write beside %1: %2"), {name, reason(errno)}));
    const bool written = ::fchmod(fd, mode) == 0 && writeAll(fd, text) && ::fsync(fd) == 0;
    const int writeError = errno;
    if (::close(fd) != 0 || !written) {
        const int error = written ? errno : writeError;
        ::unlink(temporary.c_str());
        throw OutputFileError(
            fill(translate("ondulis-cli", "cannot write %1: %2"), {name, reason(error)}));
    }
    if (::rename(temporary.c_str(), file.c_str()) != 0) {
        const int error = errno;
        ::unlink(temporary.c_str());
        throw OutputFileError(
            fill(translate("ondulis-cli", "cannot replace %1: %2"), {name, reason(error)}));
    }
    // What an earlier run killed before its rename left behind.
    removeLeftoverTemporaries(file, ".");
}

} // namespace ondulis::cli
