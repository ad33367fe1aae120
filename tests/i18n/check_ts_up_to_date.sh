#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The .ts files are in step with the code: lupdate run over copies of them changes nothing,
# and no entry waits for its translation.
# Usage: check_ts_up_to_date.sh LUPDATE SOURCE_DIR TS_FILE... -- SOURCE_FOLDER...
set -euo pipefail
lupdate=$1
source_dir=$2
shift 2
ts_files=()
while [ "$1" != "--" ]; do
  ts_files+=("$1")
  shift
done
shift
folders=()
for f in "$@"; do folders+=("$source_dir/$f"); done

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
status=0
for ts in "${ts_files[@]}"; do
  copy="$work/$(basename "$ts")"
  cp "$ts" "$copy"
  language=$(basename "$ts" .ts)
  language=${language#ondulis_}
  "$lupdate" -I "$source_dir" -locations none -no-obsolete -silent "${folders[@]}" \
    -target-language "$language" -ts "$copy" >/dev/null
  if ! diff -u "$ts" "$copy"; then
    echo "$ts is out of date with the code: run the translations_update target" >&2
    status=1
  fi
  if grep -n 'type="unfinished"' "$ts" >&2; then
    echo "$ts holds unfinished entries" >&2
    status=1
  fi
done
exit $status
