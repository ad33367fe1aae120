#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Takes the pictures in docs/screenshots from the real program: on Xvfb with the trayer tray host,
# with a fixed settings file and a fixed day (faketime), each panel opened through the tray menu
# and the window cut out of the screen.
#   screenshot.sh [PROGRAM]    without PROGRAM it builds build-release/bin/ondulis first
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)

if [ "${1:-}" != --on-display ]; then
  program=${1:-}
  if [ -z "$program" ]; then
    "$root/scripts/deps.sh" test
    cmake -S "$root" -B "$root/build-release" -G Ninja -DCMAKE_BUILD_TYPE=Release \
      -DONDULIS_BUILD_TESTS=OFF >/dev/null
    ninja -C "$root/build-release" ondulis
    program="$root/build-release/bin/ondulis"
  fi
  # A display, a session bus and a tray of their own, stopped afterwards.
  exec "$root/tests/e2e/with_display.sh" "$0" --on-display "$(realpath "$program")"
fi
program=$2
out="$root/docs/screenshots"
mkdir -p "$out"

# The program and its pictures in a folder of their own, so the settings file beside it is the
# one written here and nothing of the user's is read.
work=$(mktemp -d)
pid=
cleanup() {
  [ -z "$pid" ] || { kill "$pid" 2>/dev/null; wait "$pid" 2>/dev/null || true; }
  rm -rf "$work"
}
trap cleanup EXIT
cp "$program" "$work/ondulis"
cp -r "$(dirname "$program")/icobio" "$work/icobio"
printf 'Ann;1980;06;15;Bob"1975;06;02;1;0;1\n' >"$work/ondulis.ini"

# Polls a command for up to ten seconds.
wait_for() {
  for _ in $(seq 1 200); do
    "$@" && return 0
    sleep 0.05
  done
  echo "timed out waiting for: $*" >&2
  return 1
}

# The program's viewable top-level windows: "id width height x y" per line.
windows() {
  local id info
  for id in $(xwininfo -root -children | awk '/\("ondulis" "ondulis"\)/ {print $1}'); do
    info=$(xwininfo -id "$id")
    grep -q IsViewable <<<"$info" || continue
    awk -v id="$id" '/Absolute upper-left X/ {x=$NF} /Absolute upper-left Y/ {y=$NF}
      /Width:/ {w=$NF} /Height:/ {h=$NF} END {print id, w, h, x, y}' <<<"$info"
  done
}

# The centres of the program's tray icons, "x y" per line from left to right: the windows in the
# tree under trayer's panel, whose lines end with "WxH+x+y  +X+Y".
icons() {
  xwininfo -root -tree | awk '
    /\("panel" "trayer"\)/ { match($0, /^ */); panel = RLENGTH; next }
    panel && /^ *0x/ { match($0, /^ */); if (RLENGTH <= panel) panel = 0 }
    panel && /\("ondulis" "ondulis"\)/ {
      split($(NF - 1), size, /[x+]/); split($NF, at, "+")
      print at[2] + int(size[1] / 2), at[3] + int(size[2] / 2) }' | sort -n
}
icons_shown() { [ "$(icons | wc -l)" -ge 4 ]; }
no_window() { [ -z "$(windows)" ]; }
# Fully faded in: the opacity property is gone or at its maximum.
opaque() {
  local opacity
  opacity=$(xprop -id "$1" _NET_WM_WINDOW_OPACITY)
  [[ $opacity != *=* || $opacity == *4294967295 ]]
}

# The tray menu's items, top to bottom, are rows of one height.
menu_items=7
shoot() {
  local item=$1 file=$2 before menu id
  # In English whatever the caller's language: the metainfo's screenshots are the English ones.
  LD_PRELOAD=$(ls /usr/lib/*/faketime/libfaketime.so.1 /usr/lib/faketime/libfaketime.so.1 \
    2>/dev/null | head -n1) FAKETIME="@2013-03-05 14:00:00" FAKETIME_DONT_FAKE_MONOTONIC=1 \
    XDG_CONFIG_HOME="$work/config" LANGUAGE=en "$work/ondulis" 2>>"$work/stderr" &
  pid=$!
  wait_for icons_shown
  # The start-up banner fades out first.
  wait_for no_window
  before=$(windows)
  read -r x y <<<"$(icons | head -n1)"
  xdotool mousemove "$x" "$y" click 3
  menu_open() { menu=$(windows | grep -vxF -- "$before" | head -n1); [ -n "$menu" ]; }
  wait_for menu_open
  read -r id w h mx my <<<"$menu"
  xdotool mousemove $((mx + w / 2)) $((my + (2 * item + 1) * h / (2 * menu_items))) click 1
  menu_closed() { ! windows | grep -q "^$id "; }
  wait_for menu_closed
  # The pointer leaves the window so that nothing shows it hovering.
  xdotool mousemove 0 0
  panel_shown() { read -r id _ <<<"$(windows)"; [ -n "$id" ] && opaque "$id"; }
  wait_for panel_shown
  import -window "$id" -strip -define png:exclude-chunks=date,time "$out/$file"
  echo "$out/$file: $(windows | awk -v id="$id" '$1 == id {print $2 "x" $3}')"
  kill "$pid"
  wait "$pid" || true
  pid=
}

shoot 0 today.png
shoot 1 chart.png
