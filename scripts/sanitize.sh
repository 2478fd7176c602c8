#!/usr/bin/env bash
# Builds the suite with AddressSanitizer and UndefinedBehaviorSanitizer into
# build-asan/ and runs every test there; any finding fails.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
build="${ASAN_BUILD_DIR:-$root/build-asan}"
flags="-fsanitize=address,undefined -fno-sanitize-recover=undefined -fno-omit-frame-pointer"
cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Debug -DSUITE_BUILD_BENCH=OFF \
  -DCMAKE_CXX_FLAGS="$flags" -DCMAKE_EXE_LINKER_FLAGS="-fsanitize=address,undefined" >/dev/null
cmake --build "$build" --parallel "$(nproc)"
export LSAN_OPTIONS="suppressions=$root/scripts/lsan.supp:print_suppressions=0"
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"
strict="detect_leaks=1:abort_on_error=1:detect_stack_use_after_return=1"

# Tests that load Qt WebEngine. Its bundled Chromium frees some objects with a
# mismatched sized delete of its own, so the mismatch check is off for these
# alone; every other test keeps it and so catches ours. A test missing here
# fails below with a new-delete-type-mismatch inside libQt6WebEngineCore.
webengine_tests='^(WebViewEngine\.|Kinds/WebViewLoads\.|MediaSessionTest\.APageIsShownAndReportsWhenLoaded|InternetWiringTest\.AStartPageThatIsAListPageIsRecognisedOnEveryVisit|NoteWindowTest\.DictionaryViewIsMadeAtTheFirstLookup)'

status=0
log="$(mktemp)"
trap 'rm -f "$log"' EXIT
ASAN_OPTIONS="$strict" ctest --test-dir "$build" --output-on-failure --parallel "$(nproc)" --timeout 600 \
  -E "$webengine_tests" 2>&1 | tee "$log" || status=1
if grep -A3 'new-delete-type-mismatch' "$log" | grep -q 'libQt6WebEngineCore'; then
  echo "A test above loads Qt WebEngine: add its name to webengine_tests in scripts/sanitize.sh."
fi
ASAN_OPTIONS="$strict:new_delete_type_mismatch=0" ctest --test-dir "$build" --output-on-failure \
  --parallel "$(nproc)" --timeout 600 --no-tests=error -R "$webengine_tests" || status=1
exit "$status"
