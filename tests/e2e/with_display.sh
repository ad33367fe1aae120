#!/usr/bin/env bash
# Runs a command on a fresh Xvfb display with the trayer tray host.
set -u
xvfb_log=$(mktemp)
exec 3< <(Xvfb -displayfd 1 -screen 0 1280x1024x24 -nolisten tcp 2>"$xvfb_log")
read -r -t 20 display <&3 || { echo "Xvfb did not start:"; cat "$xvfb_log"; exit 1; }
export DISPLAY=":$display"
trayer --edge top --align right --widthtype request --height 24 --transparent false \
  --tint 0x202020 --SetDockType true --expand true >/dev/null 2>&1 &
trayer_pid=$!
for _ in $(seq 1 50); do
  xwininfo -root -tree 2>/dev/null | grep -q -i '"panel"\|trayer' && break
  sleep 0.1
done
"$@"
status=$?
kill "$trayer_pid" 2>/dev/null
pkill -f "Xvfb -displayfd 1 -screen 0 1280x1024x24" 2>/dev/null || true
rm -f "$xvfb_log"
exit $status
