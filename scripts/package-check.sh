#!/usr/bin/env bash
# Builds the Debian package from a Release build (in build-deb/, or the folder given) and checks
# it: the files it holds, lintian, then dpkg -i and dpkg -r (and -P) leave nothing behind.
# Installs and removes the package on this machine: run it as root, where ondulis is not
# installed otherwise. Not part of the test command (it takes a Release build of its own).
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=${1:-$root/build-deb}
"$root/scripts/deps.sh"
launcher=()
command -v ccache >/dev/null && launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache)
# Debian's hardening flags (fortified functions, stack protector, read-only relocations bound now).
export DEB_BUILD_MAINT_OPTIONS=hardening=+all
cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DCMAKE_INSTALL_PREFIX=/usr \
  -DCMAKE_CXX_FLAGS="$(dpkg-buildflags --get CPPFLAGS) $(dpkg-buildflags --get CXXFLAGS)" \
  -DCMAKE_EXE_LINKER_FLAGS="$(dpkg-buildflags --get LDFLAGS)" \
  -DONDULIS_BUILD_TESTS=OFF "${launcher[@]}" >/dev/null
cmake --build "$build"
rm -f "$build"/ondulis_*.deb
(cd "$build" && cpack -G DEB >/dev/null)
debs=("$build"/ondulis_*.deb)
deb=${debs[0]}
version=$(sed -n 's/^project(Ondulis VERSION \([0-9.]*\).*/\1/p' "$root/CMakeLists.txt")
status=0
fail() { echo "FAIL: $*"; status=1; }
echo "package: $deb"

# Name and version.
[ "$(dpkg-deb -f "$deb" Package)" = ondulis ] || fail "package name"
[ "$(dpkg-deb -f "$deb" Version)" = "$version" ] || fail "version is not $version"
dpkg-deb -f "$deb" Depends | grep -q 'libqt6widgets6' || fail "Depends lacks the Qt libraries"

# Exactly these files.
expected=(
  /etc/xdg/autostart/ondulis.desktop
  /usr/bin/ondulis /usr/bin/ondulis-cli
  /usr/share/applications/org.ondulis.Ondulis.desktop
  /usr/share/metainfo/org.ondulis.Ondulis.metainfo.xml
  /usr/share/doc/ondulis/copyright /usr/share/doc/ondulis/changelog.gz
  /usr/share/man/man1/ondulis.1.gz /usr/share/man/man1/ondulis-cli.1.gz
  /usr/share/icons/hicolor/scalable/apps/org.ondulis.Ondulis.svg
)
for size in 16 22 24 32 48 64 128 256; do
  expected+=("/usr/share/icons/hicolor/${size}x${size}/apps/org.ondulis.Ondulis.png")
done
for stem in emo int phy intui; do
  for level in 0 1 2 3 4 5 6 7 8 9 10 all; do
    expected+=("/usr/share/ondulis/icobio/$stem$level.ico")
  done
done
actual=$(dpkg-deb -c "$deb" | awk '$1 !~ /^d/ { sub(/^\./, "", $6); print $6 }' | sort)
wanted=$(printf '%s\n' "${expected[@]}" | sort)
if [ "$actual" != "$wanted" ]; then
  fail "dpkg-deb -c does not list exactly the expected files:"
  diff <(echo "$wanted") <(echo "$actual") || true
fi
dpkg-deb -c "$deb" | awk '$2 != "root/root" { print; bad = 1 } END { exit bad }' ||
  fail "files not owned by root"

# Stripped programs.
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
dpkg-deb -x "$deb" "$tmp"
for program in ondulis ondulis-cli; do
  file "$tmp/usr/bin/$program" | grep -q ', stripped' || fail "$program is not stripped"
done

# lintian: no errors; warnings and the rest are printed for the record.
echo "--- lintian"
lintian --fail-on error --display-info "$deb" || fail "lintian reports errors"
echo "---"

# Install, remove, purge: nothing of it stays.
dpkg -s ondulis >/dev/null 2>&1 && { echo "ondulis is installed here already; not touching it"; exit 1; }
for f in "${expected[@]}"; do
  [ ! -e "$f" ] || { echo "$f exists before the package is installed; not touching it"; exit 1; }
done
dpkg_retry() { # waits for another apt or dpkg to finish
  for _ in $(seq 1 60); do
    out=$("$@" 2>&1) && return 0
    grep -q 'lock' <<<"$out" || { echo "$out"; return 1; }
    sleep 5
  done
  echo "$out"; return 1
}
dpkg_retry dpkg -i "$deb" || fail "dpkg -i"
for f in "${expected[@]}"; do
  [ -e "$f" ] || fail "$f is not installed"
done
man -w ondulis >/dev/null 2>&1 || fail "man ondulis finds no page"
dpkg_retry dpkg -r ondulis || fail "dpkg -r"
for f in "${expected[@]}"; do
  # dpkg keeps a changed or unchanged configuration file until the package is purged.
  [ "$f" = /etc/xdg/autostart/ondulis.desktop ] && continue
  [ ! -e "$f" ] || fail "$f is left after dpkg -r"
done
for d in /usr/share/ondulis /usr/share/doc/ondulis; do
  [ ! -e "$d" ] || fail "$d is left after dpkg -r"
done
dpkg_retry dpkg -P ondulis || fail "dpkg -P"
[ ! -e /etc/xdg/autostart/ondulis.desktop ] || fail "the autostart entry is left after dpkg -P"
dpkg -s ondulis >/dev/null 2>&1 && fail "dpkg still knows ondulis"

[ $status -eq 0 ] && echo "package check passed: $deb"
exit $status
