#!/usr/bin/env bash
# Builds Tarvo in Debug with AddressSanitizer, UndefinedBehaviorSanitizer, bounds checks and
# warnings as errors, then runs every test.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh
cmake -S . -B build-test -DCMAKE_BUILD_TYPE=Debug -DTARVO_SANITIZE=ON -DTARVO_WERROR=ON \
  -DTARVO_BOUNDS_CHECK=ON >/dev/null
cmake --build build-test -j "$(nproc)"
ctest --test-dir build-test --output-on-failure -j "$(nproc)"
