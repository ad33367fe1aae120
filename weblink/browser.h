// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Opening a web address when the desktop's own way (the toolkit's, a portal in a sandbox) did
// not: which program opens addresses on this desktop (worked out once per run, off the start-up's
// path) and starting it without waiting. Plain POSIX: environment, search path, spawn.
#include <array>
#include <cstdint>
#include <functional>
#include <mutex>
#include <string>
#include <string_view>
#include <thread>

namespace ondulis {

// The desktop session, as far as the address opener depends on it.
// Other: a desktop the session names (LXQt, MATE, Cinnamon, sway...) that opens addresses with
// xdg-open.
enum class Desktop { None = 0, Kde = 1, Gnome = 2, Xfce = 3, Other = 4 };

// The program that opens addresses: its full path (empty when none) and what goes between it
// and the address ("openURL " for kfmclient).
struct Browser {
    std::string program;
    std::string arguments;
};

// Looked for on the search path, in this order, when the desktop names no opener.
inline constexpr std::array<const char*, 10> kKnownBrowsers{
    "firefox",   "iceweasel", "opera",  "mozilla",  "netscape",
    "konqueror", "galeon",    "safari", "chromium", "google-chrome"};

// Launch results besides 0 (started) and the system's error code of a failed start.
inline constexpr std::int32_t kNoBrowser = 2;
inline constexpr std::int32_t kNotExecutable = -1234;

// From the session's variables: KDE_FULL_SESSION, GNOME_DESKTOP_SESSION_ID, XDG_CURRENT_DESKTOP.
Desktop detectDesktop();
// True only for a regular file that this process may execute.
bool isExecutableFile(const std::string& name);
// The desktop's opener, else the first known browser on the search path.
Browser findDefaultBrowser();
// Starts the browser with the address as it is.
std::int32_t launchBrowser(const Browser& browser, const std::string& url);
// Starts the browser with the address trimmed and its inner spaces as %20.
std::int32_t openInBrowser(const Browser& browser, const std::string& url);

// The browser this run opens addresses with: looked for once, on a thread of its own, so that
// the search path's look-ups never delay the first window.
class DefaultBrowser {
public:
    DefaultBrowser() = default;
    DefaultBrowser(const DefaultBrowser&) = delete;
    DefaultBrowser& operator=(const DefaultBrowser&) = delete;
    ~DefaultBrowser();

    // Starts the search; once per object, later calls do nothing.
    void startLooking();
    // What was found (or given); waits for a search still running. Empty when no search was
    // started.
    Browser found();
    // Takes this browser as found, in place of a search (one under way is waited for first).
    void use(Browser browser);
    // openInBrowser with what was found.
    std::int32_t open(const std::string& url);

private:
    std::mutex lock_;
    std::thread search_;
    bool started_ = false;
    Browser found_;
};

// The run's one: the start-up starts its search, the about panel's links open through it.
DefaultBrowser& defaultBrowser();

// The full path of the first executable regular file of that name in an absolute directory of
// PATH (of the system's default path when PATH is unset or empty); empty and relative entries
// (the current directory) are never searched.
std::string searchPath(const std::string& name);

// Where the debug log lines go; stderr unless a test listens.
using DebugLog = std::function<void(std::string_view line)>;
void setDebugLog(DebugLog log);

} // namespace ondulis
