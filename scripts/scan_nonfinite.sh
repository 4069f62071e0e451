#!/usr/bin/env bash
# Lists the runs of a record that print a value that is not a number although they finished.
#
#   scripts/scan_nonfinite.sh RECORD
#
# RECORD is a folder made by `scripts/compare_outputs.sh record` (fresh/ and sequence/, with
# NAME.out, .plt and .status). A run that ends normally (status 0) or with warnings (a negative
# status other than -500, which says that load cases have no solution) must write only numbers
# into its report and plot file: an infinite value or a Not-a-Number there is a fault that the
# status does not report. Each such file is listed with its status and its first offending line;
# the exit status is 1 when any is listed.
#
# What counts is what the number fields write for such values: "NaN", "Inf" and "-Inf" as whole
# words (right-justified in fields of four columns or more, so never cut short; "Infinite",
# "Information" and the like are words, not values), and the report's "Not-a-Number", which a
# real field narrower than 14 columns cuts short ("Not-a-Numbe", "Not-a-Numb", ..., "Not-a-Nu" in
# the narrowest, of 10 columns): matched by its start, "Not-a". Two places are left out:
# - the echo of the input, which repeats what the input file gave (a title line may well read
#   "NaN"): the report from its first line up to the first section title that is not one of the
#   echo's titles (a title is the line after a line of dashes; the echo's are listed below);
# - the moment fraction of the LRFD performance table for a section without moment capacity,
#   which is the ratio the check asks for: an "Inf" right before the row's first verdict (the
#   moment check comes first) when that verdict is "FAIL", whose warning (-400) the status carries.
#   The shear fraction and the greatest-demand lines after the table are checked.
set -euo pipefail
[[ $# -eq 1 && -d "$1/fresh" ]] || { sed -n '2,24p' "$0"; exit 2; }
python3 - "$1" <<'PY'
import os, re, sys

record = sys.argv[1]
NOT_FINITE = re.compile(r"(?<![A-Za-z])(?:Inf|NaN)(?![A-Za-z])|Not-a")
VERDICT = re.compile(r"\b(Pass|FAIL|N/A)\b")
INF_BEFORE = re.compile(r"(?<![A-Za-z])Inf +$")
DASHES = re.compile(r"-{70,} *")
ECHO_TITLES = re.compile(
    r" *(Files Used for Analysis|Date and Time of Analysis|Problem Title|"
    r"Program Options and Settings|Pile Structural Properties and Geometry|Control Data for .*|"
    r"Ground Slope and Pile Batter Angles|Soil and Rock Layering Information|"
    r"Summary of Input Soil Properties|p-y Modification Factors for Group Action|"
    r"Lateral Soil Movements Applied to .*|(Static|Cyclic) Loading Type|"
    r"Distributed Lateral Loading .*|Pile-head Loading and Pile-head Fixity Conditions|"
    r"Unfactored Loading Groups for LRFD Analysis|"
    r"Load and Resistance Factors by Load Combinations for LRFD Analyses|"
    r"Computed Factored Loads for LRFD Analyses|Shear Resistance Curve at Pile Tip|"
    r"Specified Depths for Output of p-y Curves) *")


def without_moment_fraction(line):
    """The row of the LRFD performance table less an "Inf" moment fraction that fails."""
    verdict = VERDICT.search(line)
    if verdict and verdict.group() == "FAIL":
        inf = INF_BEFORE.search(line, 0, verdict.start())
        if inf:
            return line[: inf.start()] + line[verdict.start() :]
    return line


def first_offence(lines, report):
    """(line number, line) of the first value that is not a number, or None."""
    in_echo = report
    lrfd_table = False
    for i, line in enumerate(lines):
        if i > 0 and DASHES.fullmatch(lines[i - 1]) and line.strip() and not DASHES.fullmatch(line):
            in_echo = in_echo and bool(ECHO_TITLES.fullmatch(line))
            lrfd_table = line.strip() == "LRFD Performance by Load Case Combination"
        if in_echo:
            continue
        text = without_moment_fraction(line) if lrfd_table else line
        if NOT_FINITE.search(text):
            return i + 1, line.rstrip()
    return None


listed = 0
for mode in ("fresh", "sequence"):
    folder = os.path.join(record, mode)
    if not os.path.isdir(folder):
        continue
    for name in sorted(os.listdir(folder)):
        if not name.endswith(".status"):
            continue
        stem = name[: -len(".status")]
        with open(os.path.join(folder, name)) as f:
            status = int(f.read())
        if status > 0 or status == -500:
            continue
        for suffix in (".out", ".plt"):
            path = os.path.join(folder, stem + suffix)
            if not os.path.exists(path):
                continue
            with open(path, encoding="latin-1") as f:
                found = first_offence(f.read().split("\n"), suffix == ".out")
            if found:
                listed += 1
                print(f"{mode}/{stem}{suffix}  status {status}  line {found[0]}: {found[1]}")
print(f"{listed} outputs of finished runs hold a value that is not a number", file=sys.stderr)
sys.exit(1 if listed else 0)
PY
