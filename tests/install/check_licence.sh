#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The licence as the sources and the metainfo state it:
#   check_licence.sh SOURCE_DIR METAINFO SCREENSHOT_URL
# Every tracked C++, CMake, shell and Python file names the licence in its first line (second
# after a #! line); every screenshot the metainfo names is a file in docs/screenshots.
# Exits 77 (skipped) outside a git checkout, where the tracked files are unknown.
set -u
source_dir=$1 metainfo=$2 screenshot_url=$3
status=0
fail() { echo "FAIL: $*"; status=1; }

if ! files=$(git -C "$source_dir" ls-files 2>/dev/null) || [ -z "$files" ]; then
  echo "SKIP: $source_dir is not a git checkout"
  exit 77
fi
while IFS= read -r f; do
  case "$f" in
  *.cpp | *.h) want='// SPDX-License-Identifier: GPL-3.0-or-later' ;;
  CMakeLists.txt | */CMakeLists.txt | *.cmake | *.sh | *.py | .ci/run)
    want='# SPDX-License-Identifier: GPL-3.0-or-later' ;;
  *) continue ;;
  esac
  line=$(head -n1 "$source_dir/$f")
  [[ $line == '#!'* ]] && line=$(sed -n 2p "$source_dir/$f")
  [ "$line" = "$want" ] || fail "$f does not start with \"$want\""
done <<<"$files"

grep -q '<project_license>GPL-3.0-or-later</project_license>' "$metainfo" ||
  fail "$metainfo does not name GPL-3.0-or-later as the project's licence"
images=$(grep -o '<image>[^<]*</image>' "$metainfo" | sed 's/<[^>]*>//g')
[ -n "$images" ] || fail "$metainfo names no screenshot"
for image in $images; do
  case "$image" in
  "$screenshot_url"*) [ -f "$source_dir/docs/screenshots/${image#"$screenshot_url"}" ] ||
    fail "$image is not a file in docs/screenshots" ;;
  *) fail "$image is not under $screenshot_url" ;;
  esac
done
[ $status -eq 0 ] && echo "licence lines and screenshots in place"
exit $status
