#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Runs a command on a fresh Xvfb display with a private D-Bus session bus and the trayer tray
# host, then stops what it started. With --tray-host=none the display starts without a tray
# (the command starts its own hosts).
# Usage: with_display.sh [--tray-host=trayer|none] command...
set -u
host=trayer
case "${1:-}" in
--tray-host=*) host=${1#--tray-host=}; shift ;;
esac
. "$(dirname "$0")/needs_tools.sh"
needs_tools Xvfb dbus-daemon xwininfo
[ "$host" = none ] || needs_tools trayer
work=$(mktemp -d)
# A desktop session has a private runtime folder; give the programs one too.
export XDG_RUNTIME_DIR="$work/runtime"
mkdir -m 700 "$XDG_RUNTIME_DIR"
# A test of a scaled screen asks for a bigger one (ONDULIS_XVFB_SCREEN).
Xvfb -displayfd 5 -screen 0 "${ONDULIS_XVFB_SCREEN:-1280x1024x24}" -nolisten tcp 5>"$work/display" 2>"$work/xvfb.log" &
xvfb_pid=$!
# Polled with generous deadlines: a busy machine may take seconds to start each.
for _ in $(seq 1 300); do
  [ -s "$work/display" ] && break
  sleep 0.1
done
if [ ! -s "$work/display" ]; then
  echo "Xvfb did not start:"; cat "$work/xvfb.log"; kill "$xvfb_pid" 2>/dev/null; exit 1
fi
export DISPLAY=":$(head -n1 "$work/display")"
# A bus of its own: nothing reaches the user's session, and no bus is started on demand.
dbus-daemon --session --nofork --address="unix:path=$work/bus" --print-address=6 \
  6>"$work/bus-address" 2>"$work/dbus.log" &
dbus_pid=$!
for _ in $(seq 1 300); do
  [ -s "$work/bus-address" ] && break
  sleep 0.1
done
if [ ! -s "$work/bus-address" ]; then
  echo "dbus-daemon did not start:"; cat "$work/dbus.log"
  kill "$dbus_pid" "$xvfb_pid" 2>/dev/null; wait; rm -rf "$work"; exit 1
fi
DBUS_SESSION_BUS_ADDRESS=$(head -n1 "$work/bus-address")
export DBUS_SESSION_BUS_ADDRESS
# What a command that ended early (a test aborted before it stopped the desktop it started) left
# running: everything started here carries the work folder in its environment (XDG_RUNTIME_DIR,
# the bus address), also what the bus started.
stop_leftovers() {
  local left
  left=$(grep -lF "$work/" /proc/[0-9]*/environ 2>/dev/null | cut -d/ -f3 |
    grep -vxE "$$|$xvfb_pid|$dbus_pid")
  [ -z "$left" ] && return
  kill $left 2>/dev/null
  local pid
  for _ in $(seq 1 100); do
    for pid in $left; do
      kill -0 "$pid" 2>/dev/null && break
      pid=
    done
    [ -z "$pid" ] && return
    sleep 0.1
  done
  kill -9 $left 2>/dev/null
}
if [ "$host" = none ]; then
  "$@"
  status=$?
  stop_leftovers
  kill "$dbus_pid" "$xvfb_pid" 2>/dev/null
  wait "$dbus_pid" "$xvfb_pid" 2>/dev/null
  rm -rf "$work"
  exit $status
fi
# On a busy machine trayer sometimes fails to open the new display ("cannot open display")
# and exits; start it again then, and give up loudly rather than test without a tray.
trayer_pid=
for _ in 1 2 3; do
  trayer --edge top --align right --widthtype request --height 24 --transparent false \
    --tint 0x202020 --SetDockType true >"$work/trayer.log" 2>&1 &
  trayer_pid=$!
  for _ in $(seq 1 300); do
    xwininfo -root -tree 2>/dev/null | grep -q '("panel" "trayer")' && break 2
    kill -0 "$trayer_pid" 2>/dev/null || break
    sleep 0.1
  done
  kill "$trayer_pid" 2>/dev/null
  wait "$trayer_pid" 2>/dev/null
done
if ! xwininfo -root -tree 2>/dev/null | grep -q '("panel" "trayer")'; then
  echo "trayer did not start:"; cat "$work/trayer.log"
  kill "$trayer_pid" "$dbus_pid" "$xvfb_pid" 2>/dev/null; wait; rm -rf "$work"; exit 1
fi
"$@"
status=$?
kill "$trayer_pid" "$dbus_pid" "$xvfb_pid" 2>/dev/null
wait "$trayer_pid" "$dbus_pid" "$xvfb_pid" 2>/dev/null
rm -rf "$work"
exit $status
