// SPDX-License-Identifier: GPL-3.0-or-later
#include "weblink/browser.h"

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <mutex>
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>
#include <vector>

namespace ondulis {

namespace {

// The function-local static is built on first use, so logging does not depend on the
// initialization order of globals in other source files.
DebugLog& debugLog() {
    static DebugLog log;
    return log;
}

// An empty std::function tests false, which selects stderr. The explicit precision is needed
// because a string_view need not end in a null byte.
void logLine(std::string_view line) {
    if (debugLog()) {
        debugLog()(line);
        return;
    }
    std::fprintf(stderr, "%.*s\n", static_cast<int>(line.size()), line.data());
}

// Unset and empty variables both come back as an empty string; callers cannot tell them apart.
std::string env(const char* name) {
    const char* v = std::getenv(name);
    return v ? v : "";
}

std::string upper(std::string text) {
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
    return text;
}

// The cast matters where char is signed: bytes of 0x80 and above would be negative there and count
// as blank, which would cut UTF-8 text at the ends.
bool blankOrControl(char c) {
    return static_cast<unsigned char>(c) <= ' ';
}

std::string trimControls(std::string_view s) {
    const auto first = std::find_if_not(s.begin(), s.end(), blankOrControl);
    const auto last = std::find_if_not(s.rbegin(), s.rend(), blankOrControl).base();
    // For a string of nothing but blanks, first is the end and last is the beginning, so the
    // comparison fails and the result is empty instead of an invalid range.
    return first < last ? std::string(first, last) : std::string();
}

// stat follows symbolic links, so a link to a regular file passes too.
bool isRegularFile(const std::string& name) {
    struct stat st {};
    return ::stat(name.c_str(), &st) == 0 && S_ISREG(st.st_mode);
}

bool exists(const std::string& name) {
    struct stat st {};
    return ::stat(name.c_str(), &st) == 0;
}

// For log text only: arguments are joined without quoting, so the result is not fit to be run.
std::string commandLine(const std::vector<std::string>& args) {
    std::string out;
    for (const std::string& a : args)
        out += (out.empty() ? "" : " ") + a;
    return out;
}

// Starts args[0] with its arguments, detached: the middle child exits at once and is reaped
// here, so the browser never becomes our zombie. Returns 0 or the errno of the failed start.
int launchDetached(const std::vector<std::string>& args) {
    // Built before the fork, since allocating memory is not async-signal-safe in the child. The
    // pointers refer to strings in args, which must outlive the exec.
    std::vector<char*> argv;
    for (const std::string& a : args)
        argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    int fds[2];
    if (::pipe(fds) != 0) return errno;
    ::fcntl(fds[0], F_SETFD, FD_CLOEXEC);
    ::fcntl(fds[1], F_SETFD, FD_CLOEXEC);
    const pid_t child = ::fork();
    if (child < 0) {
        const int e = errno;
        ::close(fds[0]);
        ::close(fds[1]);
        return e;
    }
    if (child == 0) {
        // Only async-signal-safe calls from here on.
        ::close(fds[0]);
        const pid_t grandchild = ::fork();
        if (grandchild == 0) {
            ::setsid();
            // A blocked-signal mask survives exec, so it is cleared to keep the browser from
            // inheriting this process's mask.
            sigset_t none;
            sigemptyset(&none);
            sigprocmask(SIG_SETMASK, &none, nullptr);
            ::execv(argv[0], argv.data());
        }
        // Either fork or exec failed: pass errno back through the pipe.
        if (grandchild > 0) ::_exit(0);
        // Reached by the grandchild after a failed exec, or by the middle child when the second
        // fork fails.
        const int e = errno;
        [[maybe_unused]] const ssize_t w = ::write(fds[1], &e, sizeof e);
        ::_exit(127);
    }
    ::close(fds[1]);
    int status = 0;
    while (::waitpid(child, &status, 0) < 0 && errno == EINTR) {
    }
    // The write end closes when the browser's exec succeeds; an errno arrives otherwise.
    int e = 0;
    ssize_t got = 0;
    do {
        got = ::read(fds[0], &e, sizeof e);
    } while (got < 0 && errno == EINTR);
    ::close(fds[0]);
    // A full int means a failed start, for example 13 (EACCES) on Linux; zero bytes mean that exec
    // closed the pipe and the browser is running.
    return got == static_cast<ssize_t>(sizeof e) ? e : 0;
}

// The directories a name is looked up in: PATH, or without one (unset or empty) the system's
// default search path, as execvp does.
std::string searchDirectories() {
    std::string path = env("PATH");
    if (!path.empty()) return path;
    // confstr with no buffer reports the size needed, including the terminating null, which the
    // resize below drops again.
    const std::size_t size = ::confstr(_CS_PATH, nullptr, 0);
    if (size == 0) return "/bin:/usr/bin";
    path.assign(size, '\0');
    ::confstr(_CS_PATH, path.data(), size);
    path.resize(size - 1);
    return path;
}

} // namespace

void setDebugLog(DebugLog log) {
    debugLog() = std::move(log);
}

std::string searchPath(const std::string& name) {
    if (name.empty() || name.find('/') != std::string::npos) return {};
    const std::string path = searchDirectories();
    std::size_t start = 0;
    while (start <= path.size()) {
        std::size_t end = path.find(':', start);
        if (end == std::string::npos) end = path.size();
        const std::string dir = path.substr(start, end - start);
        start = end + 1;
        if (dir.empty() || dir.front() != '/') continue;
        const std::string candidate = dir + (dir.back() == '/' ? "" : "/") + name;
        // Like execvp, a file this process may not run does not hide one further on.
        if (isExecutableFile(candidate)) return candidate;
    }
    return {};
}

Desktop detectDesktop() {
    if (upper(env("KDE_FULL_SESSION")) == "TRUE") return Desktop::Kde;
    if (!env("GNOME_DESKTOP_SESSION_ID").empty()) return Desktop::Gnome;
    // A list, the most particular name first ("ubuntu:GNOME").
    const std::string current = upper(env("XDG_CURRENT_DESKTOP"));
    if (current.empty()) return Desktop::None;
    std::size_t start = 0;
    while (start <= current.size()) {
        std::size_t end = current.find(':', start);
        if (end == std::string::npos) end = current.size();
        const std::string_view name(current.data() + start, end - start);
        start = end + 1;
        if (name == "KDE") return Desktop::Kde;
        if (name == "GNOME") return Desktop::Gnome;
        if (name == "XFCE") return Desktop::Xfce;
    }
    return Desktop::Other;
}

bool isExecutableFile(const std::string& name) {
    return isRegularFile(name) && ::faccessat(AT_FDCWD, name.c_str(), X_OK, AT_EACCESS) == 0;
}

Browser findDefaultBrowser() {
    Browser found;
    std::string& browser = found.program;
    const Desktop desktop = detectDesktop();
    const std::string xdgOpen = searchPath("xdg-open");
    const std::string kdeOpen = searchPath("kde-open");
    const std::string kfmclient = searchPath("kfmclient");
    const std::string gnomeOpen = searchPath("gnome-open");
    const std::string exoOpen = searchPath("exo-open");
    switch (desktop) {
    case Desktop::Kde: {
        std::string launch = env("DESKTOP_LAUNCH");
        if (!launch.empty()) launch = searchPath(launch);
        if (!xdgOpen.empty()) {
            browser = xdgOpen;
        } else if (!launch.empty()) {
            browser = launch;
        } else if (!kdeOpen.empty()) {
            browser = kdeOpen;
        } else if (!kfmclient.empty()) {
            browser = kfmclient;
            found.arguments = "openURL ";
        } else {
            browser = gnomeOpen;
        }
        break;
    }
    case Desktop::Gnome:
        browser = !xdgOpen.empty() ? xdgOpen : gnomeOpen;
        break;
    case Desktop::Xfce:
        browser = !xdgOpen.empty() ? xdgOpen : exoOpen;
        break;
    case Desktop::Other:
        browser = xdgOpen;
        break;
    case Desktop::None:
        break;
    }
    if (!browser.empty()) return found;
    for (const char* name : kKnownBrowsers) {
        browser = searchPath(name);
        if (!browser.empty()) return found;
    }
    return found;
}

std::int32_t launchBrowser(const Browser& opener, const std::string& url) {
    const std::string& browser = opener.program;
    const std::string& params = opener.arguments;
    if (!exists(browser)) return kNoBrowser;
    if (!isExecutableFile(trimControls(browser))) return kNotExecutable;
    // An argument list, not a command line: no shell, and a space in the browser's path or
    // the address splits nothing. Only our own params are cut into words.
    std::vector<std::string> args{browser};
    std::size_t start = 0;
    while (start < params.size()) {
        std::size_t end = params.find(' ', start);
        if (end == std::string::npos) end = params.size();
        if (end > start) args.push_back(params.substr(start, end - start));
        start = end + 1;
    }
    if (!url.empty()) args.push_back(url);
    const int error = launchDetached(args);
    if (error == 0) return 0;
    logLine("An exception occurred in ExecuteBrowserWithURL:");
    logLine("LaunchError: Failed to execute \"" + commandLine(args) +
            "\": " + std::strerror(error));
    return error;
}

std::int32_t openInBrowser(const Browser& browser, const std::string& url) {
    std::string address;
    for (const char c : trimControls(url)) {
        if (c == ' ')
            address += "%20";
        else
            address += c;
    }
    if (browser.program.empty()) return kNoBrowser;
    return launchBrowser(browser, address);
}

DefaultBrowser::~DefaultBrowser() {
    if (search_.joinable()) search_.join();
}

void DefaultBrowser::startLooking() {
    const std::lock_guard<std::mutex> hold(lock_);
    if (started_) return;
    started_ = true;
    // found_ is read only after the thread has been joined.
    search_ = std::thread([this] { found_ = findDefaultBrowser(); });
}

Browser DefaultBrowser::found() {
    const std::lock_guard<std::mutex> hold(lock_);
    if (search_.joinable()) search_.join();
    return found_;
}

void DefaultBrowser::use(Browser browser) {
    const std::lock_guard<std::mutex> hold(lock_);
    if (search_.joinable()) search_.join();
    found_ = std::move(browser);
}

std::int32_t DefaultBrowser::open(const std::string& url) {
    return openInBrowser(found(), url);
}

DefaultBrowser& defaultBrowser() {
    static DefaultBrowser browser;
    return browser;
}

} // namespace ondulis
