#!/usr/bin/env bash
# Installs what is missing, builds the suite and starts tandril.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
bash "$root/scripts/setup-debian.sh"
bash "$root/scripts/build.sh"
exec "${BUILD_DIR:-$root/build}/bin/tandril" "$@"
