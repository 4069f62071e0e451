#!/usr/bin/env bash
# Builds the fuzz targets of tests/fuzz (clang, libFuzzer, AddressSanitizer and
# UndefinedBehaviorSanitizer, bounds checks) and runs each for a given time:
#   scripts/fuzz.sh [SECONDS] [fuzz_reader|fuzz_run ...]     (default: 60 seconds, both)
# The corpus of each target starts from tests/data, tests/data/fuzz-regressions and examples/
# and grows in build-fuzz/corpus/<target>; an input that crashes, hangs, leaks or trips a
# sanitizer is written to build-fuzz/findings/ and the script exits non-zero. Keep each finding
# in tests/data/fuzz-regressions/ once it is mended, so the ordinary tests run it.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
seconds="${1:-60}"
shift || true
targets=("$@")
[ ${#targets[@]} -gt 0 ] || targets=(fuzz_reader fuzz_run)

TARVO_FUZZ=1 "$root/scripts/setup.sh"
cxx="$(command -v clang++ || command -v clang++-14)"
build="$root/build-fuzz"
cmake -S "$root" -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_CXX_COMPILER="$cxx" -DTARVO_FUZZ=ON -DTARVO_BOUNDS_CHECK=ON -DTARVO_BUILD_TESTS=OFF \
  >/dev/null
cmake --build "$build" -j "$(nproc)" --target "${targets[@]}" >/dev/null

# The targets write their run files in a private folder of the temporary folder: memory when the
# machine has it.
[ -z "${TMPDIR:-}" ] && [ -w /dev/shm ] && export TMPDIR=/dev/shm
export ASAN_OPTIONS="detect_leaks=1:abort_on_error=1:${ASAN_OPTIONS:-}"
export UBSAN_OPTIONS="halt_on_error=1:print_stacktrace=1:${UBSAN_OPTIONS:-}"
mkdir -p "$build/findings"
status=0
for target in "${targets[@]}"; do
  corpus="$build/corpus/$target"
  mkdir -p "$corpus"
  for seed in "$root"/tests/data/*.dat "$root"/tests/data/fuzz-regressions/* "$root"/examples/*.dat; do
    [ -f "$seed" ] && cp -n "$seed" "$corpus/" 2>/dev/null || true
  done
  echo "== $target for $seconds seconds"
  # -timeout: an input that runs longer than this is a hang (one input runs well under a second).
  if ! "$build/$target" "$corpus" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 \
      -dict="$root/tests/fuzz/tarvo.dict" -artifact_prefix="$build/findings/$target-" \
      -print_final_stats=1 2>"$build/$target.log"; then
    status=1
    echo "$target: finding, see $build/$target.log and $build/findings/"
  fi
  # Executions and coverage (edges "cov", features "ft") at the end, or what was found.
  grep -E '^#[0-9]+[[:space:]]+DONE|^stat::number_of_executed_units|SUMMARY:' "$build/$target.log" ||
    true
done
exit $status
