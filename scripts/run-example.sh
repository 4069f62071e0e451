#!/usr/bin/env bash
# Builds Tarvo (Release) and runs one analysis: scripts/run-example.sh INPUT [--comma]
# The report (.out), plot output (.plt) and runtime messages (.log) are written beside INPUT.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
input="${1:-$root/examples/elastic_pipe_pile_in_subgrade.dat}"
shift || true
"$root/scripts/setup.sh"
cmake -S "$root" -B "$root/build-release" -DCMAKE_BUILD_TYPE=Release -DTARVO_BOUNDS_CHECK=OFF \
  -DTARVO_BUILD_TESTS=OFF >/dev/null
cmake --build "$root/build-release" -j "$(nproc)" --target tarvo-run >/dev/null
"$root/build-release/tarvo-run" "$input" "$@"
