// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Opening a web address: which program opens addresses on this desktop (worked out once per
// run, off the start-up's path) and starting it without waiting. Plain POSIX: environment, search
// path, process list, spawn.
#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

namespace ondulis {

enum TXDESKTOPTYPE { DesktopNone = 0, DesktopKDE = 1, DesktopGNOME = 2, DesktopXfce = 3 };

// Chosen by DOBROWSERDETECTION: the opener's full path (empty when none) and what goes between
// it and the address ("openURL " for kfmclient).
extern std::string THEDEFAULTBROWSER;
extern std::string THEBROWSERPARAMS;

inline constexpr std::array<const char*, 8> DEFBROWSERS{
    "firefox", "iceweasel", "opera", "mozilla", "netscape", "konqueror", "galeon", "safari"};

// Launch results besides 0 (started) and the system's error code of a failed start.
inline constexpr std::int32_t kNoBrowser = 2;
inline constexpr std::int32_t kNotExecutable = -1234;

TXDESKTOPTYPE GetXDesktopType();
// True only for a regular file that this process may execute.
bool FILEISEXECUTABLE(const std::string& name);
void FINDDEFAULTBROWSER(std::string& browser, std::string& params);
std::int32_t ExecuteBrowserWithURL(const std::string& browser, const std::string& url,
                                   const std::string& params);
// Opens the address with the detected program; waits first for a detection still running.
std::int32_t OPENURLINBROWSER(const std::string& url);
void DOBROWSERDETECTION();
// DOBROWSERDETECTION on a thread of its own, so that the process list never delays the first
// window; once per run. finishBrowserDetection waits for it (at most the process list's
// deadline); nothing to wait for when none was started.
void startBrowserDetection();
void finishBrowserDetection();
// How long the process list may take before it is stopped and counts as failed.
inline constexpr long kProcessListDeadlineMs = 3000;

// The full path of the first executable regular file of that name in an absolute directory of
// PATH (of the system's default path when PATH is unset or empty); empty and relative entries
// (the current directory) are never searched.
std::string searchPath(const std::string& name);

// Where the debug log lines go; stderr unless a test listens.
using DebugLog = std::function<void(std::string_view line)>;
void setDebugLog(DebugLog log);

} // namespace ondulis
