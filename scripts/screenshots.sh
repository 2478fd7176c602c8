#!/usr/bin/env bash
# Takes the README's pictures of the four programs anew, in Korean into docs/
# and in English into docs/en/: builds when needed, then drives the real
# programs under a virtual X server (scripts/screenshots.py). Arguments name
# programs to picture (tandril zerel kimo dovan; default all).
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
build="${BUILD_DIR:-$root/build}"
plugins="$build/autotests/e2e/plugins"
for tool in xvfb-run xdotool import python3; do
  command -v "$tool" >/dev/null || { echo "screenshots.sh: $tool is missing (scripts/setup-debian.sh installs it)" >&2; exit 1; }
done
# ninja does nothing when the programs are up to date.
bash "$root/scripts/build.sh"
for program in tandril zerel kimo dovan; do
  [[ -x "$build/bin/$program" ]] || { echo "screenshots.sh: $build/bin/$program was not built" >&2; exit 1; }
done
[[ -f "$plugins/generic/libe2eprobe.so" ]] || { echo "screenshots.sh: the window probe was not built" >&2; exit 1; }
# The pictures show the programs as a Korean and an English desktop show them, at a scale of one.
for lang in ko en; do
  out="$root/docs"
  [[ "$lang" == ko ]] || out="$root/docs/$lang"
  timeout 300 xvfb-run -a -s "-screen 0 1280x1024x24 -nolisten tcp" \
    python3 "$root/scripts/screenshots.py" --bin "$build/bin" --plugins "$plugins" --out "$out" --lang "$lang" "$@"
done
