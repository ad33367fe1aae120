#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds the benchmarks (Release, in build-bench/), runs every one of them, then the footprint
# script (Ondulis against a minimal tray program on Xvfb, fade and animation rates), and prints
# the figures. Not part of the test command: times are measured here, never asserted.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
"$root/scripts/deps.sh" test
build="$root/build-bench"
cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DONDULIS_BUILD_BENCH=ON \
  -DONDULIS_BUILD_TESTS=OFF >/dev/null
ninja -C "$build"
for bench in "$build"/bin/bench_*; do
  printf '\n== %s\n' "$(basename "$bench")"
  # The offscreen platform says on every raise that it cannot; that is no figure.
  QT_QPA_PLATFORM=offscreen "$bench" 2> >(grep -v 'This plugin does not support' >&2)
done
# The window benchmarks again on a screen scaled 2 times: bitmaps of four times the pixels.
for bench in "$build"/bin/bench_chart "$build"/bin/bench_statistics "$build"/bin/bench_today; do
  printf '\n== %s at scale 2\n' "$(basename "$bench")"
  QT_QPA_PLATFORM=offscreen QT_SCALE_FACTOR=2 "$bench" --benchmark_filter='DrawChart|Tick|FirstOpening|PaintPanel|ShowTodaysPower' \
    2> >(grep -v 'This plugin does not support' >&2)
done
printf '\n== footprint\n'
"$root/bench/footprint.sh" "$build/bin"
