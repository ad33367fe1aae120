#include "settings/settings_file.h"

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <filesystem>
#include <string_view>
#include <sys/stat.h>
#include <unistd.h>

namespace ondulis {

namespace fs = std::filesystem;

namespace {

std::string withSlash(std::string folder) {
    if (folder.empty() || folder.back() != '/') folder += '/';
    return folder;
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

} // namespace

// Tries a file for real: permission bits say nothing for root or on a read-only mount.
static bool folderWritable(const std::string& folder) {
    std::string probe = withSlash(folder) + ".ondulis-probe-XXXXXX";
    const int fd = ::mkstemp(probe.data());
    if (fd < 0) return false;
    ::close(fd);
    ::unlink(probe.c_str());
    return true;
}

std::string settingsPath(const std::string& programFolder) {
    const std::string beside = withSlash(programFolder) + "ondulis.ini";
    std::error_code ec;
    if (fs::exists(beside, ec) || folderWritable(programFolder)) return beside;
    return configHome() + "ondulis/ondulis.ini";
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
    result.line = end == std::string::npos ? data : data.substr(0, end);
    result.status = ReadStatus::Ok;
    return result;
}

std::string saveLineAtomically(const std::string& path, const std::string& line) {
    if (line.size() >= kMaxLineBytes)
        return "the names are too long: the line would take " + std::to_string(line.size()) +
               " bytes, and a load reads back at most " + std::to_string(kMaxLineBytes - 1);
    std::error_code ec;
    const fs::path target(path);
    if (target.has_parent_path()) fs::create_directories(target.parent_path(), ec);
    std::string tmp = path + ".XXXXXX";
    const int fd = ::mkstemp(tmp.data()); // created 0600
    if (fd < 0) return "cannot create " + tmp + ": " + std::strerror(errno);
    const bool ok = writeAll(fd, line + "\n") && ::fsync(fd) == 0;
    const int writeErr = errno;
    if (::close(fd) != 0 || !ok) {
        ::unlink(tmp.c_str());
        return "cannot write " + tmp + ": " + std::strerror(ok ? errno : writeErr);
    }
    if (::rename(tmp.c_str(), path.c_str()) != 0) {
        const int err = errno;
        ::unlink(tmp.c_str());
        return "cannot replace " + path + ": " + std::strerror(err);
    }
    // Make the rename itself durable.
    if (target.has_parent_path()) {
        const int dfd = ::open(target.parent_path().c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
        if (dfd >= 0) {
            ::fsync(dfd);
            ::close(dfd);
        }
    }
    return {};
}

} // namespace ondulis
