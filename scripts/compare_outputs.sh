#!/usr/bin/env bash
# Byte-for-byte comparison of the engine's output files before and after a change.
#
#   scripts/compare_outputs.sh corpus CORPUS [TEST_ENGINE]
#       Collects every input to compare into CORPUS: examples/*.dat, tests/data/*.dat and, when
#       the path of a built test_engine is given, every input data file the engine tests run
#       (captured in call order through TARVO_CAPTURE_INPUTS, names NNNNN_dD.dat).
#   scripts/compare_outputs.sh record LIBTARVO CORPUS OUT
#       Runs every input of CORPUS through TGO of LIBTARVO twice: each in a fresh process
#       (OUT/fresh) and all in turn in one process (OUT/sequence), keeping the report, plot and
#       runtime files and the status of each run.
#   scripts/compare_outputs.sh compare OUT_A OUT_B
#       Compares every kept file of the two records byte for byte, the date and time lines of
#       the report and the two runtime lines of the runtime file aside. Exit status 0 when all
#       are equal.
#
# Typical use: record with the Release library built before the change, record again after
# it, compare. Both records must run in the same work folder (TARVO_COMPARE_WORK, default
# /tmp/tarvo-compare-work-$USER), because the report echoes the full path of the input.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
work="${TARVO_COMPARE_WORK:-/tmp/tarvo-compare-work-${USER:-user}}"

replay_tool() {
    local tool="${TMPDIR:-/tmp}/tarvo-tgo-replay-${USER:-user}"
    if [[ ! -x "$tool" || "$root/scripts/tgo_replay.cpp" -nt "$tool" ]]; then
        g++ -std=c++20 -O1 -o "$tool" "$root/scripts/tgo_replay.cpp" -ldl
    fi
    echo "$tool"
}

case "${1:-}" in
corpus)
    corpus="$2"
    mkdir -p "$corpus"
    for f in "$root"/examples/*.dat; do cp "$f" "$corpus/example__$(basename "$f")"; done
    for f in "$root"/tests/data/*.dat; do cp "$f" "$corpus/data__$(basename "$f")"; done
    if [[ -n "${3:-}" ]]; then
        capture="$(mktemp -d)"
        TARVO_CAPTURE_INPUTS="$capture" "$3" >/dev/null 2>&1 || true
        cp "$capture"/*.dat "$corpus/"
        rm -rf "$capture"
    fi
    echo "$(ls "$corpus" | wc -l) inputs in $corpus"
    ;;
record)
    lib="$(realpath "$2")"
    corpus="$(realpath "$3")"
    out="$4"
    tool="$(replay_tool)"
    rm -rf "$out"
    mkdir -p "$out/fresh" "$out/sequence"
    out="$(realpath "$out")"
    for f in "$corpus"/*.dat; do
        "$tool" "$lib" "$work" "$out/fresh" "$f" 2>/dev/null >/dev/null || echo "failed: $f"
    done
    # The sequence replays the captured test inputs in the order the tests ran them.
    "$tool" "$lib" "$work" "$out/sequence" "$corpus"/*.dat 2>/dev/null >/dev/null ||
        echo "sequence failed"
    echo "recorded $(ls "$out/fresh" | wc -l) + $(ls "$out/sequence" | wc -l) files in $out"
    ;;
compare)
    python3 - "$2" "$3" <<'PY'
import os, re, sys
a, b = sys.argv[1], sys.argv[2]
# The date and time line of the report and the two runtime lines differ from run to run.
skip = re.compile(rb"^( *Date:  .*|Runtime in moment-curvature computations = .*|"
                  rb"Total runtime for analysis  .*)$", re.M)
def kept(path):
    with open(path, "rb") as f:
        return skip.sub(b"", f.read())
total = differ = 0
for mode in ("fresh", "sequence"):
    names_a = set(os.listdir(os.path.join(a, mode)))
    names_b = set(os.listdir(os.path.join(b, mode)))
    for name in sorted(names_a ^ names_b):
        print("missing in one record:", mode + "/" + name)
        differ += 1
    for name in sorted(names_a & names_b):
        total += 1
        if kept(os.path.join(a, mode, name)) != kept(os.path.join(b, mode, name)):
            print("differs:", mode + "/" + name)
            differ += 1
print(f"{total} files compared, {differ} differ")
sys.exit(1 if differ else 0)
PY
    ;;
*)
    sed -n '2,19p' "$0"
    exit 2
    ;;
esac
