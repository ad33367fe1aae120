#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs the Debian packages Ondulis needs to build, run and test, when any is missing.
set -euo pipefail
packages=(
  cmake ninja-build g++ clang libclang-rt-14-dev pkg-config
  qt6-base-dev libgl-dev libxcb1-dev
  qt6-tools-dev qt6-l10n-tools qt6-translations-l10n locales-all
  fonts-liberation fonts-dejavu-core fonts-wqy-microhei
  xvfb xauth trayer xdotool x11-utils x11-xserver-utils imagemagick
  dbus lxqt-panel xfce4-panel xfconf weston xwayland qt6-wayland
  gnome-shell gnome-shell-extension-appindicator
  plasma-workspace plasma-desktop kwin-x11 kwin-wayland qtwayland5 kded5
  qt6ct qt6-gtk-platformtheme
  faketime libfaketime procps time dunst
  libbenchmark-dev strace
  python3 python3-icalendar
  at-spi2-core python3-pyatspi gir1.2-atspi-2.0
  desktop-file-utils appstream man-db groff-base lintian dpkg-dev file
)
missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0
echo "Installing: ${missing[*]}"
sudo=()
[ "$(id -u)" -eq 0 ] || sudo=(sudo)
export DEBIAN_FRONTEND=noninteractive
"${sudo[@]}" apt-get update -qq
"${sudo[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"
