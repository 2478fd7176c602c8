#!/usr/bin/env bash
# Installs what is missing, builds the suite and runs every test: the test
# suites, the same suites under AddressSanitizer and UndefinedBehaviorSanitizer,
# a short run of every fuzzer, a validated installation and the checked
# Debian package.
#   SUITE_QUICK=1  only the plain build and its tests
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
bash "$root/scripts/setup-debian.sh"

passed=0
failed=0
stage() {
  local name="$1"
  shift
  echo "=== $name"
  if "$@"; then
    passed=$((passed + 1))
    echo "=== $name: passed"
  else
    failed=$((failed + 1))
    echo "=== $name: FAILED"
  fi
}

plain_tests() {
  bash "$root/scripts/build.sh" &&
    ctest --test-dir "${BUILD_DIR:-$root/build}" --output-on-failure --parallel "$(nproc)" --timeout 300
}

stage "tests" plain_tests
if [ "${SUITE_QUICK:-0}" != "1" ]; then
  stage "sanitizers" bash "$root/scripts/sanitize.sh"
  stage "fuzzing" env FUZZ_SECONDS="${FUZZ_SECONDS:-10}" bash "$root/scripts/fuzz.sh"
  stage "installation" bash "$root/scripts/validate-install.sh"
  stage "package" bash "$root/scripts/build-deb.sh"
fi
echo "stages: $passed passed, $failed failed"
[ "$failed" -eq 0 ]
