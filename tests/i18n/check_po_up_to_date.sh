#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The .po files of the desktop entry and the metainfo are in step with their templates: merging
# each with the texts extracted afresh changes nothing, and no entry is fuzzy or untranslated.
# Usage: check_po_up_to_date.sh PO_DIR DESKTOP_TEMPLATE METAINFO_TEMPLATE
set -euo pipefail
po_dir=$1 desktop=$2 metainfo=$3
for tool in xgettext msgmerge msgattrib; do
  command -v "$tool" >/dev/null || { echo "SKIP: $tool is not installed (gettext)"; exit 77; }
done
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
# The same extraction as the desktop_translations_update target.
xgettext --from-code=UTF-8 --no-location --omit-header --language=Desktop -o "$work/all.pot" \
  "$desktop"
xgettext --join-existing --from-code=UTF-8 --no-location --omit-header \
  --its="$po_dir/its/ondulis-metainfo.its" -o "$work/all.pot" "$metainfo"
status=0
languages=$(grep -v '^#' "$po_dir/LINGUAS")
for language in $languages; do
  po="$po_dir/$language.po"
  if [ ! -f "$po" ]; then
    echo "$po is missing (LINGUAS names $language)" >&2
    status=1
    continue
  fi
  msgmerge --quiet --no-fuzzy-matching --no-location -o "$work/merged.po" "$po" "$work/all.pot"
  msgattrib --no-obsolete -o "$work/$language.po" "$work/merged.po"
  if ! diff -u "$po" "$work/$language.po"; then
    echo "$po is out of date with the templates: run the desktop_translations_update target" >&2
    status=1
  fi
  left=$(msgattrib --untranslated --no-obsolete "$work/$language.po"; msgattrib --only-fuzzy \
    --no-obsolete "$work/$language.po")
  if [ -n "$left" ]; then
    echo "$po holds untranslated or fuzzy entries:" >&2
    echo "$left" >&2
    status=1
  fi
done
for po in "$po_dir"/*.po; do
  grep -qx "$(basename "$po" .po)" <<<"$languages" || {
    echo "$po is not named in LINGUAS" >&2
    status=1
  }
done
exit $status
