#!/usr/bin/env bash
# Builds the libFuzzer targets with clang (AddressSanitizer and
# UndefinedBehaviorSanitizer) and runs each over its corpus for a while.
#   FUZZ_SECONDS     seconds per target (default 20)
#   FUZZ_TARGETS     names to run (default: all built)
#   FUZZ_JOBS        targets run at the same time, one core each (default 1)
#   FUZZ_CORPUS_DIR  keep the grown corpora there, one folder per target
#                    (default: a temporary copy of fuzz/corpus, dropped after)
#   FUZZ_SKIP_BUILD  1: run the targets already built (for runs side by side)
# Every target prints one line: executions, coverage (cov, ft), peak memory
# and status.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
build="${FUZZ_BUILD_DIR:-$root/build-fuzz}"
seconds="${FUZZ_SECONDS:-20}"
jobs="${FUZZ_JOBS:-1}"
flags="-fsanitize=address,undefined,fuzzer-no-link -fno-sanitize-recover=undefined -fno-omit-frame-pointer -g -O1"
if [ "${FUZZ_SKIP_BUILD:-0}" != "1" ]; then
  CC=clang CXX=clang++ cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Debug \
    -DSUITE_BUILD_FUZZ=ON -DSUITE_BUILD_TESTS=OFF -DSUITE_BUILD_BENCH=OFF \
    -DCMAKE_CXX_FLAGS="$flags" -DCMAKE_EXE_LINKER_FLAGS="-fsanitize=address,undefined" >/dev/null
  cmake --build "$build" --target fuzz_all --parallel "$(nproc)"
fi

# Memory stays bounded over long runs:
# - malloc_context_size=2: Qt and ICU are built without frame pointers, so the
#   fast unwinder reads garbage frames past the first library frame and every
#   allocation records a "new" stack that ASan's stack depot keeps for good
#   (7 million stacks, 390 MB, in one minute of fuzz_wordbook). Two frames
#   stay exact; a finding is run again below with full, exact stacks.
# - quarantine_size_mb=64: freed memory held back to catch late uses, a
#   quarter of the default, so four runs side by side fit beside the others.
export ASAN_OPTIONS="detect_leaks=1:abort_on_error=1:malloc_context_size=2:quarantine_size_mb=64"
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"
export QT_QPA_PLATFORM=offscreen
# Readers that write files do so on a memory file system: an atomic save
# syncs to disk, which would make them a hundred times slower.
scratch="$(mktemp -d "$( [ -d /dev/shm ] && echo /dev/shm || echo "${TMPDIR:-/tmp}")/suite-fuzz.XXXXXX")"
trap 'rm -rf "$scratch"' EXIT
export TMPDIR="$scratch"

# Options of single targets.
target_flags() {
  case "$1" in
    # Its network thread frees what the main thread allocated, so every input
    # looks unbalanced and would get a whole-heap leak scan (nine tenths of
    # the time); leaks are still looked for once when the run ends.
    fuzz_http) echo "-detect_leaks=0" ;;
  esac
}

# run_target NAME: fuzzes one target; prints its line and, on a finding, the
# report of the input run once more with full stacks. Fails on a finding.
run_target() {
  local t="$1" corpus work log status=0
  if [ -n "${FUZZ_CORPUS_DIR:-}" ]; then
    work="$FUZZ_CORPUS_DIR/${t#fuzz_}"
    mkdir -p "$work"
  else
    work="$(mktemp -d "$scratch/corpus.XXXXXX")"
  fi
  corpus="$root/fuzz/corpus/${t#fuzz_}"
  cp -r "$corpus/." "$work/" 2>/dev/null || true
  # Inputs that once showed a fault are run again with the seeds.
  cp -r "$root/fuzz/regressions/${t#fuzz_}/." "$work/" 2>/dev/null || true
  log="$scratch/$t.log"
  local artifacts="$build/findings/$t/"
  mkdir -p "$artifacts"
  # shellcheck disable=SC2046  # the target's flags are words
  (cd "$scratch" && "$build/fuzz/bin/$t" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 \
    -print_final_stats=1 -artifact_prefix="$artifacts" $(target_flags "$t") "$work") >"$log" 2>&1 || status=$?
  local execs cov rss
  execs="$(grep -oE '^stat::number_of_executed_units: *[0-9]+' "$log" | grep -oE '[0-9]+$' || echo 0)"
  cov="$(grep -E '^#[0-9]+' "$log" | tail -n 1 | grep -oE 'cov: [0-9]+ ft: [0-9]+' || echo 'cov: ? ft: ?')"
  rss="$(grep -oE '^stat::peak_rss_mb: *[0-9]+' "$log" | grep -oE '[0-9]+$' || echo '?')"
  if [ "$status" -eq 0 ]; then
    echo "$t: ${execs} executions, $cov, peak rss ${rss} MB, no finding"
    return 0
  fi
  echo "$t: ${execs} executions, $cov, peak rss ${rss} MB, FOUND A FAULT (exit $status)"
  tail -n 40 "$log"
  local input
  input="$(grep -oE 'Test unit written to .*' "$log" | tail -n 1 | sed 's/^Test unit written to //')"
  if [ -n "$input" ]; then
    echo "$t: the input is $input; its report with full stacks:"
    (cd "$scratch" && ASAN_OPTIONS="detect_leaks=1:fast_unwind_on_malloc=0" \
      "$build/fuzz/bin/$t" "$input" 2>&1 | grep -vE '^(INFO|MERGE|#)' | head -n 80) || true
  fi
  return 1
}

targets="${FUZZ_TARGETS:-$(cd "$build/fuzz/bin" && ls)}"
failed=0
running=0
for t in $targets; do
  if [ "$jobs" -le 1 ]; then
    run_target "$t" || { failed=1; break; }
    continue
  fi
  run_target "$t" >"$scratch/$t.out" 2>&1 &
  running=$((running + 1))
  if [ "$running" -ge "$jobs" ]; then
    wait -n || failed=1
    running=$((running - 1))
  fi
done
while [ "$running" -gt 0 ]; do
  wait -n || failed=1
  running=$((running - 1))
done
if [ "$jobs" -gt 1 ]; then
  for t in $targets; do cat "$scratch/$t.out" 2>/dev/null || true; done
fi
[ "$failed" -eq 0 ]
