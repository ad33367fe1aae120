#include "app/platform.h"

#include <QGuiApplication>

namespace ondulis {

namespace {

bool isSet(const QByteArray& value) {
    return !value.trimmed().isEmpty();
}

bool nativeWayland() {
    return QGuiApplication::platformName().startsWith(QLatin1String("wayland"));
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

void choosePlatform() {
    const QByteArray platform = preferredPlatform([](const char* name) { return qgetenv(name); });
    if (!platform.isEmpty()) qputenv("QT_QPA_PLATFORM", platform);
}

bool platformHasWindowOpacity() {
    // The others print a refusal for every opacity they are given.
    const QString name = QGuiApplication::platformName();
    return name == QLatin1String("xcb") || name == QLatin1String("windows") ||
           name == QLatin1String("cocoa") || name == QLatin1String("offscreen");
}

bool platformPlacesPopups() {
    return !nativeWayland();
}

} // namespace ondulis
