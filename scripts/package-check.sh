#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds the Debian package from a Release build (in build-deb/, or the folder given) and checks
# it: the files it holds, lintian, then dpkg -i and dpkg -r (and -P) leave nothing behind.
# Installs and removes the package on this machine: run it as root, where ondulis is not
# installed otherwise. Not part of the test command (it takes a Release build of its own).
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=${1:-$root/build-deb}
"$root/scripts/deps.sh" test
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
  /usr/bin/ondulis /usr/bin/ondulis-cli
  /usr/share/bash-completion/completions/ondulis-cli /usr/share/zsh/vendor-completions/_ondulis-cli
  /usr/share/fish/vendor_completions.d/ondulis-cli.fish /usr/share/lintian/overrides/ondulis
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

# An upgrade from a version that installed the autostart entry for every user removes it, and
# keeps it as .dpkg-bak (until the purge) where the administrator had changed it. The older
# version is stood in for by a package that holds only that entry, as a configuration file.
old_autostart=/etc/xdg/autostart/ondulis.desktop
[ ! -e "$old_autostart" ] || { echo "$old_autostart exists already; not touching it"; exit 1; }
old="$tmp/old"
mkdir -p "$old/DEBIAN" "$old/etc/xdg/autostart"
printf '[Desktop Entry]\nType=Application\nName=Ondulis\nExec=ondulis\n' >"$old$old_autostart"
printf 'Package: ondulis\nVersion: 2.12.11\nArchitecture: all\nMaintainer: %s\nDescription: %s\n' \
  "The Ondulis developers <contact@ondulis.org>" "stand-in for the version with the entry" \
  >"$old/DEBIAN/control"
echo "$old_autostart" >"$old/DEBIAN/conffiles"
dpkg-deb --root-owner-group -b "$old" "$tmp/old.deb" >/dev/null
for changed in no yes; do
  dpkg_retry dpkg -i "$tmp/old.deb" || fail "dpkg -i of the older stand-in"
  [ $changed = yes ] && echo "X-Changed=by the administrator" >>"$old_autostart"
  dpkg_retry dpkg -i "$deb" || fail "dpkg -i over the older version"
  [ ! -e "$old_autostart" ] || fail "the upgrade left $old_autostart (changed: $changed)"
  if [ $changed = yes ]; then
    [ -e "$old_autostart.dpkg-bak" ] || fail "the upgrade did not keep the changed entry"
  fi
  dpkg-query -W -f='${Conffiles}' ondulis | grep -q . && fail "the upgrade left a conffile"
  dpkg_retry dpkg -P ondulis || fail "dpkg -P after the upgrade"
  [ ! -e "$old_autostart.dpkg-bak" ] || fail "the purge left $old_autostart.dpkg-bak"
done

dpkg_retry dpkg -i "$deb" || fail "dpkg -i"
for f in "${expected[@]}"; do
  [ -e "$f" ] || fail "$f is not installed"
done
man -w ondulis >/dev/null 2>&1 || fail "man ondulis finds no page"

# One run as root (whose /usr/bin is writable) and one as a user: each keeps its settings in its
# own folder, never beside the installed program, and a file root left there (as an older
# version wrote) locks no user out.
left_in_system() { find /usr /opt \( -name 'ondulis.ini*' -o -name '.ondulis-probe*' \) -print 2>/dev/null; }
run_installed() { # user home log: the installed program on a display of its own for 8 s
  local ran=0
  runuser -u "$1" -- env HOME="$2" XDG_CONFIG_HOME="$2/.config" XDG_CACHE_HOME="$2/.cache" \
    "$root/tests/e2e/with_display.sh" timeout 8 /usr/bin/ondulis >"$3" 2>&1 || ran=$?
  [ $ran -eq 124 ] || fail "ondulis as $1 did not keep running: $(cat "$3")"
  if grep -v -e 'beside the program is not used' -e '^$' "$3"; then
    fail "ondulis as $1 said the above"
  fi
}
line='Ann;1980;06;15;Bob"1975;06;02;0;0;1'
chmod 755 "$tmp"
for user in root nobody; do
  home="$tmp/home-$user"
  mkdir -p "$home/.config/ondulis"
  echo "$line" >"$home/.config/ondulis/ondulis.ini"
  chown -R "$user:" "$home"
done
run_installed root "$tmp/home-root" "$tmp/root.log"
[ -z "$(left_in_system)" ] || fail "a run as root left $(left_in_system)"
printf 'Root;1970;01;01;Other"1900;12;31;0;0;1\n' >/usr/bin/ondulis.ini
chmod 600 /usr/bin/ondulis.ini
out=$(runuser -u nobody -- env HOME="$tmp/home-nobody" XDG_CONFIG_HOME="$tmp/home-nobody/.config" \
  ondulis-cli today --date 2013/03/05 --json 2>"$tmp/cli.log") ||
  fail "ondulis-cli as a user: $(cat "$tmp/cli.log")"
grep -q '"name":"Ann"' <<<"$out" || fail "ondulis-cli as a user did not read the user's settings: $out"
grep -q '/usr/bin/ondulis.ini beside the program is not used' "$tmp/cli.log" ||
  fail "ondulis-cli did not say it passes over /usr/bin/ondulis.ini"
run_installed nobody "$tmp/home-nobody" "$tmp/nobody.log"
grep -q '/usr/bin/ondulis.ini beside the program is not used' "$tmp/nobody.log" ||
  fail "ondulis did not say it passes over /usr/bin/ondulis.ini"
rm -f /usr/bin/ondulis.ini
[ -z "$(left_in_system)" ] || fail "the runs left $(left_in_system)"
dpkg_retry dpkg -r ondulis || fail "dpkg -r"
for f in "${expected[@]}"; do
  [ ! -e "$f" ] || fail "$f is left after dpkg -r"
done
for d in /usr/share/ondulis /usr/share/doc/ondulis; do
  [ ! -e "$d" ] || fail "$d is left after dpkg -r"
done
dpkg_retry dpkg -P ondulis || fail "dpkg -P"
[ ! -e "$old_autostart" ] || fail "the autostart entry is left after dpkg -P"
dpkg -s ondulis >/dev/null 2>&1 && fail "dpkg still knows ondulis"

[ $status -eq 0 ] && echo "package check passed: $deb"
exit $status
