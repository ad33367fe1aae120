#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# A day of use of the real program, driven through its tray menu on a fresh Xvfb display with the
# trayer tray host (tests/e2e/with_display.sh), measured with /proc and xdotool only:
#   idle: resident memory (RSS) and its anonymous part once the program sits in the tray;
#   every panel once (today, the chart with 30 animation steps, statistics, setup Cancel,
#   configuration Cancel, about; each closed by Escape), then 5 s in the tray;
#   the setup opened and cancelled 20 times; the setup left open for 20 s, with the wake-ups
#   (context switches of all threads) while it is open;
#   CYCLES (default 200) cycles of every panel, memory every 20 cycles, the median fade-in of
#   today's power (menu click to full opacity) and fade-out (Escape to the window gone) of each
#   block, to show drift; memory again 5 s after the last cycle.
# Set QT_SCALE_FACTOR=2 for a screen scaled 2 times; SETUP_ONLY=1 for the setup left open alone
# (SETUP_SECONDS long), SETUP_OPEN_HOOK=<command> to run it with the pid while it is open.
# Usage: bench/day_in_tray.sh <folder with ondulis and icobio/>
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
bin=$(cd "${1:?usage: day_in_tray.sh <bin folder>}" && pwd)
if [ -z "${DAY_IN_TRAY_ON_XVFB:-}" ]; then
  DAY_IN_TRAY_ON_XVFB=1 exec "$here/../tests/e2e/with_display.sh" "$0" "$bin"
fi
cycles=${CYCLES:-200}
work=$(mktemp -d)
pid=""
cleanup() {
  if [ -n "$pid" ]; then kill "$pid" 2>/dev/null || true; fi
  wait 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT

mkdir -p "$work/ondulis"
cp -r "$bin/ondulis" "$bin/icobio" "$work/ondulis/"
printf 'Ann;1980;06;15;Bob"1975;06;02;0;0;1\n' >"$work/ondulis/ondulis.ini"

now_ms() { echo $(($(date +%s%N) / 1000000)); }
visible() { xdotool search --onlyvisible --pid "$pid" 2>/dev/null || true; }
count() { visible | wc -l; }
until_true() { # seconds command...: polls the command every 10 ms until it succeeds
  local deadline=$(($(now_ms) + $1 * 1000))
  shift
  until "$@"; do
    [ "$(now_ms)" -lt "$deadline" ] || { echo "timed out waiting for: $*" >&2; exit 1; }
    sleep 0.01
  done
}
count_is() { [ "$(count)" -eq "$1" ]; }
rss() { awk '/^VmRSS:/ {print $2}' "/proc/$pid/status"; }
anon() { awk '/^Anonymous:/ {print $2}' "/proc/$pid/smaps_rollup"; }
switches() { cat /proc/"$pid"/task/*/status | awk '/ctxt_switches/ {s += $2} END {print s}'; }
thread_switches() { # "name switches" a line, per thread
  local t
  for t in /proc/"$pid"/task/*; do
    awk -v name="$(tr ' ' _ <"$t/comm")" '/ctxt_switches/ {s += $2} END {print name "-" FILENAME, s}' \
      "$t/status"
  done | sort
}
median() { sort -n | awk '{v[NR]=$1} END {print v[int((NR+1)/2)]}'; }
geometry() { # window -> "x y w h"
  xdotool getwindowgeometry --shell "$1" | awk -F= '/^(X|Y|WIDTH|HEIGHT)=/ {printf "%s ", $2}'
}

"$work/ondulis/ondulis" 2>"$work/ondulis.err" &
pid=$!
# The tray icons: the four windows there are once the banner has gone (the icons appear one by
# one while it is still shown: four windows then may be the banner and three icons).
icons_only() {
  local w
  count_is 4 || return 1
  for w in $(visible); do
    read -r _ _ ww wh <<<"$(geometry "$w" 2>/dev/null)"
    [ "${ww:-999}" -le 64 ] && [ "${wh:-999}" -le 64 ] || return 1
  done
}
until_true 30 icons_only
icons=$(visible | tr "\n" " ")
leftmost=$(for w in $icons; do echo "$(geometry "$w") $w"; done | sort -n | head -n1)
read -r ix iy iw ih _ <<<"$leftmost"
icon_x=$((ix + iw / 2))
icon_y=$((iy + ih / 2))

# The menu's items, top to bottom.
items=(today chart statistics setup config about quit)
new_window() { # the program's visible window that is not a tray icon
  local w
  for w in $(visible); do
    case " $icons " in *" $w "*) ;; *) echo "$w"; return 0 ;; esac
  done
  return 1
}
has_new_window() { new_window >/dev/null; }
no_new_window() { ! has_new_window; }
choose() { # item name
  local index=-1 i
  for i in "${!items[@]}"; do [ "${items[$i]}" = "$1" ] && index=$i; done
  xdotool mousemove "$icon_x" "$icon_y" click 3
  until_true 10 has_new_window
  local menu
  menu=$(new_window)
  read -r mx my mw mh <<<"$(geometry "$menu")"
  xdotool mousemove $((mx + mw / 2)) $((my + (2 * index + 1) * mh / 14)) click 1
  until_true 10 gone "$menu"
}
gone() { ! visible | grep -qx "$1"; }
opaque() { # window: at full opacity (Qt drops the property there)
  local p
  p=$(xprop -id "$1" _NET_WM_WINDOW_OPACITY 2>/dev/null) || return 1
  case $p in *=*) [ "${p##*= }" = 4294967295 ] ;; *) return 0 ;; esac
}
panel=""
open_panel() { # item name; sets $panel once it is fully faded in
  choose "$1"
  panel=""
  until_true 10 has_new_window
  panel=$(new_window)
  until_true 10 opaque "$panel"
}
close_panel() {
  xdotool windowfocus --sync "$panel" 2>/dev/null || true
  xdotool key Escape
  until_true 10 no_new_window
}
chart_animation() { # 30 steps of one day forward: ">" runs, a second click stops
  read -r cx cy _ _ <<<"$(geometry "$panel")"
  xdotool mousemove $((cx + 234 + 17)) $((cy + 395 + 12)) click 1
  sleep 0.9
  xdotool mousemove $((cx + 234 + 17)) $((cy + 395 + 12)) click 1
}
fade_in_ms=""
fade_out_ms=""
every_panel() {
  local t0
  t0=$(now_ms)
  open_panel today
  fade_in_ms=$(($(now_ms) - t0))
  t0=$(now_ms)
  close_panel
  fade_out_ms=$(($(now_ms) - t0))
  open_panel chart
  chart_animation
  close_panel
  for p in statistics setup config about; do
    open_panel "$p"
    close_panel
  done
}
line() { printf '%-52s %s\n' "$1" "$2"; }

sleep 5
# SMAPS=<prefix>: the mappings at idle and after every panel once, for a comparison.
[ -n "${SMAPS:-}" ] && cp "/proc/$pid/smaps" "$SMAPS.idle"
idle_rss=$(rss)
idle_anon=$(anon)
line "idle: resident / anonymous (KiB)" "$idle_rss / $idle_anon"

t0=$(now_ms)
if [ "${SETUP_ONLY:-}" = 1 ]; then # only the setup left open, for the wake-ups
  :
elif [ -n "${ONCE_PANELS:-}" ]; then # only these, to see what each costs
  for p in $ONCE_PANELS; do
    open_panel "$p"
    [ "$p" = chart ] && chart_animation
    close_panel
  done
else
  every_panel
fi
once_ms=$(($(now_ms) - t0))
sleep 5
[ -n "${SMAPS:-}" ] && cp "/proc/$pid/smaps" "$SMAPS.once"
once_rss=$(rss)
line "every panel once, 5 s later: resident / anonymous" "$(rss) / $(anon)"
line "  ratio to idle" "$(awk -v a="$once_rss" -v b="$idle_rss" 'BEGIN {printf "%.3f", a / b}')"
line "  time for every panel once (ms)" "$once_ms"

[ "${STOP_AFTER_ONCE:-}" = 1 ] && exit 0
before_rss=$(rss)
before_anon=$(anon)
for _ in $(seq 1 "$([ "${SETUP_ONLY:-}" = 1 ] && echo 0 || echo 20)"); do
  open_panel setup
  close_panel
done
sleep 1
line "setup opened and cancelled 20 times: resident more" "$(($(rss) - before_rss)) KiB ($((($(rss) - before_rss) / 20)) KiB each)"
line "  anonymous more" "$(($(anon) - before_anon)) KiB"

open_panel setup
sleep 1
# SETUP_OPEN_HOOK=<command>: run with the program's pid while the setup is open (strace, perf).
[ -n "${SETUP_OPEN_HOOK:-}" ] && { $SETUP_OPEN_HOOK "$pid" & }
open_rss=$(rss)
open_anon=$(anon)
s0=$(switches)
thread_switches >"$work/threads0"
sleep "${SETUP_SECONDS:-20}"
s1=$(switches)
thread_switches >"$work/threads1"
line "setup open ${SETUP_SECONDS:-20} s: resident more from 1 s in" "$(($(rss) - open_rss)) KiB (anonymous $(($(anon) - open_anon)) KiB)"
line "  resident more than before the 20 openings" "$(($(rss) - before_rss)) KiB"
line "  wake-ups per second while open" "$(awk -v n=$((s1 - s0)) -v t="${SETUP_SECONDS:-20}" 'BEGIN {printf "%.1f", n / t}')"
join "$work/threads0" "$work/threads1" | awk -v t="${SETUP_SECONDS:-20}" '{
  sub(/-\/proc.*/, "", $1); printf "    %-20s %6.1f a second\n", $1, ($3 - $2) / t }' 
close_panel
[ "${SETUP_ONLY:-}" = 1 ] && exit 0

sleep 1
printf '\n%-8s %10s %10s %10s %10s %12s\n' cycles resident anonymous "fade in" "fade out" "cycle (ms)"
ins=()
outs=()
t_block=$(now_ms)
for c in $(seq 1 "$cycles"); do
  every_panel
  ins+=("$fade_in_ms")
  outs+=("$fade_out_ms")
  if [ $((c % 20)) -eq 0 ]; then
    printf '%-8s %10s %10s %10s %10s %12s\n' "$c" "$(rss)" "$(anon)" \
      "$(printf '%s\n' "${ins[@]}" | median)" "$(printf '%s\n' "${outs[@]}" | median)" \
      $((($(now_ms) - t_block) / 20))
    ins=()
    outs=()
    t_block=$(now_ms)
  fi
done
sleep 5
end_rss=$(rss)
line "after $cycles cycles and 5 s: resident / anonymous" "$end_rss / $(anon)"
line "  ratio to idle" "$(awk -v a="$end_rss" -v b="$idle_rss" 'BEGIN {printf "%.3f", a / b}')"
if grep -v '^$' "$work/ondulis.err" >/dev/null; then
  echo "the program said:"
  cat "$work/ondulis.err"
fi
