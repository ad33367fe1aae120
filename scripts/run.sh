#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds Ondulis (Release) and starts it. Without a display it starts one (Xvfb with the
# trayer tray host) and saves a screenshot so you can see it running.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
"$root/scripts/deps.sh" run
cmake -S "$root" -B "$root/build-release" -G Ninja -DCMAKE_BUILD_TYPE=Release -DONDULIS_BUILD_TESTS=OFF >/dev/null
ninja -C "$root/build-release" ondulis
program="$root/build-release/bin/ondulis"
if [ -n "${DISPLAY:-}" ]; then
  exec "$program"
fi
echo "No display: starting Xvfb with the trayer tray host."
exec 3< <(Xvfb -displayfd 1 -screen 0 1280x1024x24 -nolisten tcp 2>/dev/null)
read -r display <&3
export DISPLAY=":$display"
trayer --edge top --align right --widthtype request --height 24 --SetDockType true >/dev/null 2>&1 &
sleep 1
"$program" &
pid=$!
sleep 4
shot="$root/build-release/screenshot.png"
import -window root "$shot"
echo "Ondulis runs on $DISPLAY (pid $pid); screenshot: $shot"
echo "Press Ctrl-C to stop."
trap 'kill $pid 2>/dev/null; pkill -P $$ 2>/dev/null; exit 0' INT TERM
wait $pid
