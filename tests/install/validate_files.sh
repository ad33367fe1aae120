#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Checks the files a desktop reads with the desktop's own validators:
#   validate_files.sh DESKTOP_ENTRY AUTOSTART_ENTRY METAINFO MANPAGE...
# Exits 77 (skipped) when a validator is not installed; scripts/deps.sh installs them.
set -u
desktop=$1 autostart=$2 metainfo=$3
shift 3
for tool in desktop-file-validate appstreamcli man groff; do
  if ! command -v "$tool" >/dev/null; then
    echo "SKIP: $tool is not installed (scripts/deps.sh installs it)"
    exit 77
  fi
done
status=0
fail() { echo "FAIL: $*"; status=1; }

for entry in "$desktop" "$autostart"; do
  # Errors make it fail; hints and warnings are printed too and count as failures here.
  out=$(desktop-file-validate "$entry" 2>&1) || fail "desktop-file-validate $entry"
  [ -z "$out" ] || fail "desktop-file-validate $entry: $out"
done
grep -qx 'Exec=ondulis' "$autostart" || fail "$autostart does not start ondulis"
grep -q '^Hidden=' "$autostart" && fail "$autostart must leave Hidden= to the user"

appstreamcli validate --no-net "$metainfo" || fail "appstreamcli validate $metainfo"

for page in "$@"; do
  warnings=$(MANWIDTH=80 man -l --warnings "$page" 2>&1 >/dev/null)
  [ -z "$warnings" ] || fail "man -l $page: $warnings"
  warnings=$(groff -man -ww -z "$page" 2>&1)
  [ -z "$warnings" ] || fail "groff $page: $warnings"
done
[ $status -eq 0 ] && echo "all valid"
exit $status
