#!/usr/bin/env bash
# Builds the benchmarks (Release, in build-bench/), runs every one of them, then the footprint
# script (Ondulis against a minimal tray program on Xvfb, fade and animation rates), and prints
# the figures. Not part of the test command: times are measured here, never asserted.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
"$root/scripts/deps.sh"
build="$root/build-bench"
cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DONDULIS_BUILD_BENCH=ON \
  -DONDULIS_BUILD_TESTS=OFF >/dev/null
ninja -C "$build"
for bench in "$build"/bin/bench_*; do
  printf '\n== %s\n' "$(basename "$bench")"
  # The offscreen platform says on every raise that it cannot; that is no figure.
  QT_QPA_PLATFORM=offscreen "$bench" 2> >(grep -v 'This plugin does not support' >&2)
done
printf '\n== footprint\n'
"$root/bench/footprint.sh" "$build/bin"
