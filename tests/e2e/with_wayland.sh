#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Runs a command in a Wayland session: weston's headless back end with Xwayland, on a private
# D-Bus session bus, then stops weston (which takes its Xwayland with it) and the bus. The
# command gets WAYLAND_DISPLAY and, in ONDULIS_XWAYLAND_DISPLAY, the X display Xwayland serves;
# DISPLAY is left unset so that each test decides whether X11 is reachable.
set -u
. "$(dirname "$0")/needs_tools.sh"
needs_tools weston Xwayland dbus-run-session
work=$(mktemp -d)
export XDG_RUNTIME_DIR="$work/runtime"
mkdir -m 700 "$XDG_RUNTIME_DIR"
socket="ondulis-$$"
unset DISPLAY WAYLAND_DISPLAY
weston --backend=headless-backend.so --xwayland --socket="$socket" --idle-time=0 \
  --log="$work/weston.log" >/dev/null 2>&1 &
weston_pid=$!
xdisplay=
# Polled with a generous deadline: a busy machine may take seconds to start it.
for _ in $(seq 1 300); do
  xdisplay=$(sed -n 's/.*xserver listening on display \(:[0-9]*\).*/\1/p' "$work/weston.log" \
    2>/dev/null | head -n1)
  [ -S "$XDG_RUNTIME_DIR/$socket" ] && [ -n "$xdisplay" ] && break
  kill -0 "$weston_pid" 2>/dev/null || break
  sleep 0.1
done
if [ ! -S "$XDG_RUNTIME_DIR/$socket" ] || [ -z "$xdisplay" ]; then
  echo "weston did not start:"; cat "$work/weston.log"
  kill "$weston_pid" 2>/dev/null; wait "$weston_pid" 2>/dev/null; rm -rf "$work"; exit 1
fi
export WAYLAND_DISPLAY="$socket" ONDULIS_XWAYLAND_DISPLAY="$xdisplay"
dbus-run-session -- "$@"
status=$?
kill "$weston_pid" 2>/dev/null
wait "$weston_pid" 2>/dev/null
rm -rf "$work"
exit $status
