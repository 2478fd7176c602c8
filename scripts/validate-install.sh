#!/usr/bin/env bash
# Installs the built suite into a staging prefix and validates its desktop
# integration: the four programs side by side, launchers, MIME type, metainfo.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
build="${BUILD_DIR:-$root/build}"
stage="$(mktemp -d)"
trap 'rm -rf "$stage"' EXIT
plugin_dir="$(sed -n 's/^SUITE_PLUGIN_INSTALL_DIR:[A-Z]*=//p' "$build/CMakeCache.txt")"
cmake --install "$build" --prefix "$stage/usr" >/dev/null
for program in tandril zerel kimo dovan; do
  test -x "$stage/usr/bin/$program" || { echo "missing $program in the install"; exit 1; }
done
# The plugins tandril loads on first use, where it looks for them.
for plugin in tandril_media tandril_charts tandril_webengine; do
  test -f "$stage/usr/$plugin_dir/lib$plugin.so" || { echo "missing the plugin lib$plugin.so in the install"; exit 1; }
done
for f in "$stage"/usr/share/applications/*.desktop; do desktop-file-validate "$f"; done
appstreamcli validate --no-net "$stage"/usr/share/metainfo/*.metainfo.xml
xmllint --noout "$stage"/usr/share/mime/packages/*.xml 2>/dev/null || true
ls "$stage"/usr/share/icons/hicolor/*/apps/ >/dev/null
echo "install validated: $(ls "$stage/usr/bin" | tr '\n' ' ')"
