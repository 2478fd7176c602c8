#!/usr/bin/env bash
# Builds the libFuzzer targets with clang (AddressSanitizer and
# UndefinedBehaviorSanitizer) and runs each over its corpus for a while.
#   FUZZ_SECONDS  seconds per target (default 20)
#   FUZZ_TARGETS  names to run (default: all built)
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
build="${FUZZ_BUILD_DIR:-$root/build-fuzz}"
seconds="${FUZZ_SECONDS:-20}"
flags="-fsanitize=address,undefined,fuzzer-no-link -fno-sanitize-recover=undefined -fno-omit-frame-pointer -g -O1"
CC=clang CXX=clang++ cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Debug \
  -DSUITE_BUILD_FUZZ=ON -DSUITE_BUILD_TESTS=OFF -DSUITE_BUILD_BENCH=OFF \
  -DCMAKE_CXX_FLAGS="$flags" -DCMAKE_EXE_LINKER_FLAGS="-fsanitize=address,undefined" >/dev/null
cmake --build "$build" --target fuzz_all --parallel "$(nproc)"
export ASAN_OPTIONS="detect_leaks=1:abort_on_error=1"
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"
export QT_QPA_PLATFORM=offscreen
targets="${FUZZ_TARGETS:-$(cd "$build/fuzz/bin" && ls)}"
for t in $targets; do
  corpus="$root/fuzz/corpus/${t#fuzz_}"
  work="$(mktemp -d)"
  cp -r "$corpus/." "$work/" 2>/dev/null || true
  echo "== $t (${seconds}s)"
  log="$work.log"
  status=0
  (cd "$work/.." && "$build/fuzz/bin/$t" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 \
    -print_final_stats=1 -artifact_prefix="$root/build-fuzz/" "$work") >"$log" 2>&1 || status=$?
  grep -E "^(stat::number_of_executed_units|stat::new_units_added|#[0-9]+ *DONE|==[0-9]+==ERROR|SUMMARY)" "$log" || true
  rm -rf "$work"
  if [ "$status" -ne 0 ]; then
    tail -n 40 "$log"
    echo "$t found a fault (exit $status); the input is in build-fuzz/"
    exit 1
  fi
  rm -f "$log"
done
