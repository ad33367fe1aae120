// SPDX-License-Identifier: GPL-3.0-or-later
#include "toolkit/platform.h"

#include <QtGlobal>

namespace ondulis {

namespace {

bool isSet(const QByteArray& value) {
    return !value.trimmed().isEmpty();
}

} // namespace

QByteArray preferredPlatform(const EnvironmentReader& env) {
    if (isSet(env("QT_QPA_PLATFORM"))) return {};
    const bool waylandSession =
        isSet(env("WAYLAND_DISPLAY")) || env("XDG_SESSION_TYPE").trimmed().toLower() == "wayland";
    if (!waylandSession) return {};
    if (isSet(env("DISPLAY"))) return QByteArrayLiteral("xcb");
    // Qt itself would try X11 first on some desktops, and there is none here.
    if (isSet(env("WAYLAND_DISPLAY"))) return QByteArrayLiteral("wayland");
    return {};
}

bool choosePlatform() {
    const QByteArray platform = preferredPlatform([](const char* name) { return qgetenv(name); });
    if (platform.isEmpty()) return false;
    qputenv("QT_QPA_PLATFORM", platform);
    return true;
}

bool hasWindowOpacity(QStringView platformName) {
    // The others print a refusal for every opacity they are given.
    return platformName == u"xcb" || platformName == u"windows" || platformName == u"cocoa" ||
           platformName == u"offscreen";
}

bool placesPopups(QStringView platformName) {
    return !platformName.startsWith(u"wayland");
}

} // namespace ondulis
