#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Checks the files a desktop reads with the desktop's own validators, and that the desktop entry
# and the metainfo speak every language of the program (LANGUAGES: fr,de,...):
#   validate_files.sh DESKTOP_ENTRY METAINFO LANGUAGES MANPAGE...
# Exits 77 (skipped) when a validator is not installed; scripts/deps.sh installs them.
set -u
desktop=$1 metainfo=$2 languages=${3//,/ }
shift 3
for tool in desktop-file-validate appstreamcli man groff; do
  if ! command -v "$tool" >/dev/null; then
    echo "SKIP: $tool is not installed (scripts/deps.sh installs it)"
    exit 77
  fi
done
status=0
fail() { echo "FAIL: $*"; status=1; }

# Errors make it fail; hints and warnings are printed too and count as failures here.
out=$(desktop-file-validate "$desktop" 2>&1) || fail "desktop-file-validate $desktop"
[ -z "$out" ] || fail "desktop-file-validate $desktop: $out"
grep -q '^Hidden=\|^X-GNOME-Autostart' "$desktop" && fail "$desktop must not start at login"
for language in $languages; do
  for key in Name GenericName Comment Keywords; do
    grep -q "^$key\[$language\]=." "$desktop" || fail "$desktop has no $key[$language]"
  done
done

# Errors and warnings fail; pedantic hints are printed (the one on the capitals of the id stays:
# the id is the desktop entry's and the icons' name).
appstreamcli validate --pedantic --no-net "$metainfo" || fail "appstreamcli validate $metainfo"
for language in $languages; do
  for element in name summary p li caption; do
    grep -q "<$element xml:lang=\"$language\">" "$metainfo" ||
      fail "$metainfo has no <$element xml:lang=\"$language\">"
  done
  grep -q "<lang>$language</lang>" "$metainfo" || fail "$metainfo's <languages> lacks $language"
done

for page in "$@"; do
  warnings=$(MANWIDTH=80 man -l --warnings "$page" 2>&1 >/dev/null)
  [ -z "$warnings" ] || fail "man -l $page: $warnings"
  warnings=$(groff -man -ww -z "$page" 2>&1)
  [ -z "$warnings" ] || fail "groff $page: $warnings"
done
[ $status -eq 0 ] && echo "all valid"
exit $status
