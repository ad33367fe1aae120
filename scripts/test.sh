#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds Ondulis with its tests and runs them all: unit, offscreen GUI and end-to-end on Xvfb;
# then the unit and GUI tests again under AddressSanitizer and UndefinedBehaviorSanitizer, and
# the fuzz targets for a minute each. Every stage runs; the status says whether all passed.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
"$root/scripts/deps.sh" test
# Here the end-to-end tests fail rather than skip when a display program is missing.
export ONDULIS_E2E_REQUIRED=1
status=0
build="$root/build-test"
cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
ninja -C "$build"
ctest --test-dir "$build" --output-on-failure -j2 || status=1

# Options and suppressions come from scripts/sanitizers/env.cmake, read by ctest itself.
asan="$root/build-asan"
cmake -S "$root" -B "$asan" -G Ninja -DCMAKE_BUILD_TYPE=Debug -DONDULIS_SANITIZE=ON >/dev/null
ninja -C "$asan"
ctest --test-dir "$asan" -L "unit|gui" --output-on-failure -j2 || status=1

"$root/fuzz/run.sh" "$root/build-fuzz" || status=1
exit $status
