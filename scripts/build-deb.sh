#!/usr/bin/env bash
# Builds the suite and its Debian package (cpack -G DEB in the build folder),
# then checks the package: its file list, the Depends that dpkg-shlibdeps
# filled, and lintian (when installed), which must report no error.
#   BUILD_DIR=DIR   the build folder (default build/, shared with the tests)
# Prints the package's path on its last line.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
build="${BUILD_DIR:-$root/build}"

bash "$root/scripts/build.sh"
rm -f "$build"/*.deb
(cd "$build" && cpack -G DEB >/dev/null)
debs=("$build"/*.deb)
[ ${#debs[@]} -eq 1 ] && [ -f "${debs[0]}" ] || { echo "cpack made no single package in $build"; exit 1; }
deb="${debs[0]}"

# The plugins' folder under the prefix, as the build was configured.
plugin_dir() { sed -n 's/^SUITE_PLUGIN_INSTALL_DIR:[A-Z]*=//p' "$build/CMakeCache.txt"; }
listing="$(dpkg-deb -c "$deb" | awk '{print $NF}' | sed 's|^\./|/|')"
problems=0
expect() {
  grep -qxF "$1" <<<"$listing" || { echo "the package lacks $1"; problems=$((problems + 1)); }
}
for program in tandril zerel kimo dovan; do
  expect "/usr/bin/$program"
  expect "/usr/share/man/man1/$program.1.gz"
done
for plugin in tandril_media tandril_charts tandril_webengine; do
  expect "/usr/$(plugin_dir)/lib$plugin.so"
done
for app in Tandril Zerel Kimo Dovan; do
  expect "/usr/share/applications/org.orvane.$app.desktop"
  expect "/usr/share/icons/hicolor/scalable/apps/org.orvane.$app.svg"
  expect "/usr/share/icons/hicolor/48x48/apps/org.orvane.$app.png"
done
expect /usr/share/mime/packages/org.orvane.Tandril.xml
expect /usr/share/metainfo/org.orvane.Tandril.metainfo.xml
package="$(dpkg-deb -f "$deb" Package)"
expect "/usr/share/doc/$package/copyright"
expect "/usr/share/doc/$package/changelog.gz"
# Nothing from the test or benchmark builds belongs in it.
if grep -E 'testplugin|probe|_tests$|_bench$|/include/|\.a$' <<<"$listing"; then
  echo "the package holds test, benchmark or development files (above)"
  problems=$((problems + 1))
fi

# dpkg-shlibdeps ran when Depends names the libraries the programs link.
depends="$(dpkg-deb -f "$deb" Depends)"
for library in libc6 libqt6core6 libqt6widgets6; do
  grep -q "\b$library\b" <<<"$depends" || { echo "Depends lacks $library: $depends"; problems=$((problems + 1)); }
done

# Every man page renders without a complaint.
for program in tandril zerel kimo dovan; do
  page="$(mktemp)"
  dpkg-deb --fsys-tarfile "$deb" | tar -xO "./usr/share/man/man1/$program.1.gz" >"$page"
  warnings="$(LC_ALL=C.UTF-8 MANWIDTH=80 man --warnings -E UTF-8 -l "$page" 2>&1 >/dev/null || true)"
  rm -f "$page"
  [ -z "$warnings" ] || { echo "man page of $program: $warnings"; problems=$((problems + 1)); }
done

if command -v lintian >/dev/null; then
  report="$(lintian "$deb" 2>&1 | grep -v "running with root privileges" || true)"
  [ -n "$report" ] && echo "$report"
  if grep -q '^E:' <<<"$report"; then
    echo "lintian reports errors"
    problems=$((problems + 1))
  fi
else
  echo "lintian is not installed: not checked"
fi

[ "$problems" -eq 0 ] || { echo "$problems problem(s) with $deb"; exit 1; }
echo "package checked: $(dpkg-deb -f "$deb" Package) $(dpkg-deb -f "$deb" Version), $(wc -l <<<"$listing") entries"
echo "$deb"
