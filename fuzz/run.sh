#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds the libFuzzer targets with clang and runs each for a while (FUZZ_SECONDS, default 60)
# from the seed corpus in fuzz/corpus/<target>. New inputs go to <build>/corpus, never into the
# repository; a crash leaves its input in <build>/crashes and fails the run.
# Usage: fuzz/run.sh [build-folder]
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=${1:-$root/build-fuzz}
seconds=${FUZZ_SECONDS:-60}
targets=(settings_line number_validation)

cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Debug -DCMAKE_CXX_COMPILER=clang++ \
  -DONDULIS_FUZZ=ON -DONDULIS_BUILD_TESTS=OFF >/dev/null
ninja -C "$build" fuzz_targets

mkdir -p "$build/crashes"
pids=()
for t in "${targets[@]}"; do
  mkdir -p "$build/corpus/$t"
  # Runs side by side, one per core; -timeout catches an input that hangs.
  "$build/bin/fuzz_$t" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 \
    -print_final_stats=1 -artifact_prefix="$build/crashes/$t-" \
    "$build/corpus/$t" "$root/fuzz/corpus/$t" >"$build/fuzz_$t.log" 2>&1 &
  pids+=($!)
done
status=0
for i in "${!targets[@]}"; do
  t=${targets[$i]}
  if wait "${pids[$i]}"; then
    echo "fuzz_$t: $(awk '/^stat::number_of_executed_units/ {print $2}' "$build/fuzz_$t.log") runs in ${seconds} s, no failure"
  else
    status=1
    echo "fuzz_$t FAILED; its log:"
    tail -n 60 "$build/fuzz_$t.log"
    ls "$build/crashes/$t-"* 2>/dev/null || true
  fi
done
exit $status
