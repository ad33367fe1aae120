#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs the Debian packages Ondulis needs, when any is missing:
#   deps.sh run    building and running the program (scripts/run.sh)
#   deps.sh test   the same, and the test hosts and tools (scripts/test.sh and the other scripts)
# Without an argument it installs the test list, which holds the run list.
set -euo pipefail
list=${1:-test}
# Building, the translations of the program and of its desktop files, and running it (with a
# display of its own in scripts/run.sh when there is none).
run_packages=(
  cmake ninja-build g++ pkg-config
  qt6-base-dev libgl-dev libxcb1-dev
  qt6-tools-dev qt6-l10n-tools qt6-translations-l10n gettext
  fonts-liberation fonts-dejavu-core qt6-wayland dbus
  xvfb xauth trayer imagemagick
)
# Tray hosts and desktops the end-to-end tests start, the clients they drive, the validators,
# the sanitizer and fuzz builds, the benchmarks.
test_packages=(
  clang libclang-rt-14-dev
  locales-all fonts-wqy-microhei
  xdotool x11-utils x11-xserver-utils
  lxqt-panel xfce4-panel xfconf weston xwayland
  gnome-shell gnome-shell-extension-appindicator
  plasma-workspace plasma-desktop kwin-x11 kwin-wayland qtwayland5 kded5
  qt6ct qt6-gtk-platformtheme
  at-spi2-core python3-pyatspi gir1.2-atspi-2.0 orca
  xdg-dbus-proxy bubblewrap dunst libnotify-bin
  faketime libfaketime procps time strace stress-ng libbenchmark-dev
  python3 python3-icalendar zsh fish
  desktop-file-utils appstream man-db groff-base lintian dpkg-dev file
)
case "$list" in
run) packages=("${run_packages[@]}") ;;
test) packages=("${run_packages[@]}" "${test_packages[@]}") ;;
*)
  echo "usage: $0 [run|test]" >&2
  exit 2
  ;;
esac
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
