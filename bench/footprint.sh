#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The footprint of Ondulis against a minimal Qt tray program (one icon and a menu), all started
# the same way on a fresh Xvfb display with the trayer tray host and measured with public tools
# only (/proc, /usr/bin/time, xdotool):
#   start-up: launch to the first window on screen, in wall time and in CPU time of all threads
#   (median of 5 runs each; the CPU time does not depend on what else the machine is doing);
#   idle: resident memory (RSS, and its anonymous part: heap, stacks, pixel buffers) once all
#   sit in the tray and again IDLE_SECONDS (default 60) later; CPU time and wake-ups (context
#   switches of the threads alive at both ends) over that time; the peak RSS of the whole run;
#   rates: the fade and the chart animation against their nominal ones (timing_probe).
# A second yardstick, the minimal program with a text banner for its first 2.5 s, shows how
# much of the difference is the cost of drawing any text at all.
# Usage: bench/footprint.sh <folder with ondulis, minimal_tray, timing_probe and icobio/>
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
bin=$(cd "${1:?usage: footprint.sh <bin folder>}" && pwd)
if [ -z "${FOOTPRINT_ON_XVFB:-}" ]; then
  FOOTPRINT_ON_XVFB=1 exec "$here/../tests/e2e/with_display.sh" "$0" "$bin"
fi
idle=${IDLE_SECONDS:-60}
work=$(mktemp -d)
pids=()
cleanup() {
  for p in "${pids[@]}"; do kill "$p" 2>/dev/null || true; done
  wait 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT

# Ondulis in a folder of its own, with a stored birthday so that it goes straight to the tray.
mkdir -p "$work/ondulis"
cp -r "$bin/ondulis" "$bin/icobio" "$work/ondulis/"
printf 'Ann;1980;06;15;Bob"1975;06;02;0;0;1\n' >"$work/ondulis/ondulis.ini"
names=(ondulis minimal banner)
declare -A program=([ondulis]="$work/ondulis/ondulis" [minimal]="$bin/minimal_tray"
  [banner]="$bin/minimal_tray")
declare -A option=([ondulis]="" [minimal]="" [banner]="--banner")

now_ns() { date +%s%N; }
visible_windows() { xdotool search --onlyvisible --pid "$1" 2>/dev/null | wc -l; }
# Starts a program under /usr/bin/time; sets $pid to the program itself.
launch() {
  local name=$1
  # shellcheck disable=SC2086 # the option is one word or none
  /usr/bin/time -f "%M %U %S %e" -o "$work/$name.time" "${program[$name]}" ${option[$name]} \
    2>"$work/$name.err" &
  local timer=$!
  pids+=("$timer")
  pid=""
  for _ in $(seq 1 500); do
    pid=$(pgrep -P "$timer" || true)
    [ -n "$pid" ] && break
    sleep 0.002
  done
  [ -n "$pid" ] || { echo "$name did not start"; exit 1; }
}
wait_windows() { # pid count seconds
  local deadline=$(($(now_ns) + $3 * 1000000000))
  until [ "$(visible_windows "$1")" -ge "$2" ]; do
    [ "$(now_ns)" -lt "$deadline" ] || return 1
    sleep 0.005
  done
}
stop() { kill "$1" 2>/dev/null || true; while kill -0 "$1" 2>/dev/null; do sleep 0.05; done; }
median() { sort -n | awk '{v[NR]=$1} END {print v[int((NR+1)/2)]}'; }
ratio() { awk -v a="$1" -v b="$2" 'BEGIN { if (b == 0) print "-"; else printf "%.2f", a / b }'; }
ticks=$(getconf CLK_TCK)
sample() { # pid file -> "rss_kb anon_kb cpu_ticks threads uss_kb"; the file gets "tid switches"
  local p=$1 rss anon cpu uss
  rss=$(awk '/^VmRSS:/ {print $2}' "/proc/$p/status")
  anon=$(awk '/^Anonymous:/ {print $2}' "/proc/$p/smaps_rollup")
  # Unique memory: the pages no other process shares.
  uss=$(awk '/^Private_(Clean|Dirty):/ {s += $2} END {print s}' "/proc/$p/smaps_rollup")
  cpu=$(sed 's/.*) //' "/proc/$p/stat" | awk '{print $12 + $13}')
  for t in /proc/"$p"/task/*; do
    awk -v tid="${t##*/}" '/ctxt_switches/ {s += $2} END {print tid, s}' "$t/status"
  done | sort >"$2"
  echo "$rss $anon $cpu $(wc -l <"$2") $uss"
}
# Context switches between two samples, over the threads found in both.
switches() { join "$1" "$2" | awk '{s += $3 - $2} END {print s + 0}'; }
ended() { join -v1 "$1" "$2" | wc -l; }

cpu_ns() { cat /proc/"$1"/task/*/schedstat 2>/dev/null | awk '{s += $1} END {print s}'; }

# Start-up to the first window: Ondulis's banner, the minimal program's tray icon. The three
# take turns, so that a drift in the machine's speed during the runs falls on all of them alike.
declare -A startup startup_cpu
for _ in 1 2 3 4 5; do
  for name in "${names[@]}"; do
    t0=$(now_ns)
    launch "$name"
    wait_windows "$pid" 1 20 || { echo "$name showed no window"; cat "$work/$name.err"; exit 1; }
    echo $((($(now_ns) - t0) / 1000000)) >>"$work/$name.startup"
    echo $(($(cpu_ns "$pid") / 1000000)) >>"$work/$name.startup_cpu"
    stop "$pid"
  done
done
for name in "${names[@]}"; do
  startup[$name]=$(median <"$work/$name.startup")
  startup_cpu[$name]=$(median <"$work/$name.startup_cpu")
done

# All at once, left idle.
declare -A running
for name in "${names[@]}"; do
  launch "$name"
  running[$name]=$pid
done
t0=$(now_ns)
# Ondulis is idle once its banner is gone and its four tray icons remain.
sleep 1
until [ "$(visible_windows "${running[ondulis]}")" -eq 4 ]; do
  [ $(($(now_ns) - t0)) -lt 20000000000 ] || { echo "Ondulis did not reach the tray"; exit 1; }
  sleep 0.01
done
tray_ms=$((($(now_ns) - t0) / 1000000))
sleep 5
declare -A rss anon cpu0 threads uss rss1 anon1 cpu_ms wakeups gone peak
for name in "${names[@]}"; do
  read -r rss[$name] anon[$name] cpu0[$name] threads[$name] uss[$name] \
    <<<"$(sample "${running[$name]}" "$work/$name.sw0")"
done
sleep "$idle"
for name in "${names[@]}"; do
  read -r rss1[$name] anon1[$name] cpu _ <<<"$(sample "${running[$name]}" "$work/$name.sw1")"
  cpu_ms[$name]=$(((cpu - cpu0[$name]) * 1000 / ticks))
  wakeups[$name]=$(switches "$work/$name.sw0" "$work/$name.sw1")
  gone[$name]=$(ended "$work/$name.sw0" "$work/$name.sw1")
done
for name in "${names[@]}"; do
  stop "${running[$name]}"
done
wait 2>/dev/null || true
for name in "${names[@]}"; do
  # time writes "Command terminated by signal 15" first, then the figures.
  read -r peak[$name] _ < <(tail -n1 "$work/$name.time")
done

printf '\nFootprint on Xvfb with trayer: Ondulis, the minimal tray program, the same with a banner\n'
printf '%-36s %9s %9s %9s %8s %8s\n' figure ondulis minimal +banner ratio ratio+b
row() { # label, then the array name
  local -n v=$2
  printf '%-36s %9s %9s %9s %8s %8s\n' "$1" "${v[ondulis]}" "${v[minimal]}" "${v[banner]}" \
    "$(ratio "${v[ondulis]}" "${v[minimal]}")" "$(ratio "${v[ondulis]}" "${v[banner]}")"
}
row "start-up to first window (ms)" startup
row "CPU time to first window (ms)" startup_cpu
row "resident memory at idle (KiB)" rss
row "resident memory ${idle} s later (KiB)" rss1
row "anonymous memory at idle (KiB)" anon
row "unique memory (USS) at idle (KiB)" uss
row "anonymous memory ${idle} s later (KiB)" anon1
row "peak resident memory, time %M (KiB)" peak
row "CPU time over ${idle} s idle (ms)" cpu_ms
row "wake-ups over ${idle} s idle" wakeups
row "threads at idle" threads
row "threads ended during the idle time" gone
printf '%-36s %9s\n' "Ondulis start-up to idle tray (ms)" "$tray_ms"

printf '\nFade and chart animation (real window and timers on the same display)\n'
"$bin/timing_probe" 2>/dev/null | awk '{printf "%-36s %9s\n", $1, $2}'
printf '\nThe same on a screen scaled 2 times\n'
QT_SCALE_FACTOR=2 "$bin/timing_probe" 2>/dev/null | awk '{printf "%-36s %9s\n", $1, $2}'
