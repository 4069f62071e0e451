#!/usr/bin/env bash
# Whole-process benchmark: the typical run as a process against the host that loads the
# library and exits without an analysis (tarvo-run with no argument), and that against a bare
# C++ process. Each is run N times in turn; medians, ratios and peak resident memory are
# reported.
#
#   bench/process_bench.sh [BUILD_DIR] [N] [INPUT]
#
# BUILD_DIR holds tarvo-run and libtarvo.so (default build-bench, a Release build); N defaults
# to 200; INPUT to examples/soft_clay_prescribed_deflection_si.dat (the typical run).
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
build="$(realpath "${1:-$root/build-bench}")"
n="${2:-200}"
input="${3:-$root/examples/soft_clay_prescribed_deflection_si.dat}"

tools="$(mktemp -d)"
trap 'rm -rf "$tools"' EXIT
g++ -std=c++20 -O2 -o "$tools/process_timer" "$root/bench/process/process_timer.cpp"
g++ -std=c++20 -O2 -o "$tools/bare_process" "$root/bench/process/bare_process.cpp"
# The host writes its outputs beside the input: run a copy in the scratch folder.
cp "$input" "$tools/typical.dat"

"$tools/process_timer" "$n" \
    bare "$tools/bare_process" -- \
    library-load "$build/tarvo-run" -- \
    typical-run "$build/tarvo-run" "$tools/typical.dat" | tee "$tools/result.txt"

median() { awk -v l="$1" '$1 == l { print $3 }' "$tools/result.txt"; }
awk -v bare="$(median bare)" -v load="$(median library-load)" -v run="$(median typical-run)" \
    'BEGIN { printf "library load / bare process = %.2f (target 1.5)\n", load / bare;
             printf "typical run / library load  = %.2f (target 2)\n", run / load }'
