#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Configures the sources with CMake's default generator (Unix Makefiles) in a new, empty folder
# and builds the given targets in parallel, as a packager's plain build does:
#   clean_build.sh CMAKE SOURCE_DIR TARGET...
# Ninja knows every rule of the tree; Makefiles know a rule only in the folder that declares it,
# so a missing order between targets shows up here and not in the Ninja builds.
set -euo pipefail
cmake=$1 source=$2
shift 2
build=$(mktemp -d "${TMPDIR:-/tmp}/ondulis-clean-build.XXXXXX")
trap 'rm -rf "$build"' EXIT
# The default generator, whatever the caller's environment prefers.
unset CMAKE_GENERATOR CMAKE_GENERATOR_PLATFORM CMAKE_GENERATOR_TOOLSET
"$cmake" -S "$source" -B "$build" >"$build/configure.log" 2>&1 || {
  cat "$build/configure.log"
  exit 1
}
grep -q '^CMAKE_GENERATOR:INTERNAL=Unix Makefiles$' "$build/CMakeCache.txt" || {
  echo "FAIL: the default generator is not Unix Makefiles"
  exit 1
}
"$cmake" --build "$build" -j2 --target "$@"
echo "built $* from a clean folder"
