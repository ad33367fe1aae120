// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Which windowing platform to run on, decided before the application object exists, and what
// the chosen platform allows. No GUI dependency: callers pass the platform's name.
#include <QByteArray>
#include <QStringView>
#include <functional>

namespace ondulis {

// Reads one environment variable; an unset variable reads as a null QByteArray.
using EnvironmentReader = std::function<QByteArray(const char* name)>;

// The platform plugin to ask for ("xcb"), or an empty value to leave Qt's own choice. In a
// Wayland session with an X server reachable (Xwayland), X11 is chosen: only there can the
// window place itself and fade. Without X11 the Wayland display is used natively. A platform
// the user named is always kept.
QByteArray preferredPlatform(const EnvironmentReader& env);

// Applies preferredPlatform() to this process's environment; true when it set a platform there,
// which is for this process alone and is taken out again once the application object exists.
bool choosePlatform();

// False where the platform refuses window opacity (native Wayland among others): windows then
// show at once.
bool hasWindowOpacity(QStringView platformName);

// False where the program cannot place a menu of its own at the pointer (native Wayland).
bool placesPopups(QStringView platformName);

} // namespace ondulis
