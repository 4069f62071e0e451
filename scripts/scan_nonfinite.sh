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
# - the LRFD demand fraction of a check whose factored capacity holds nothing: a fraction over a
#   capacity of 0 (whatever the demand, 0 included), or one so small that the quotient passes
#   the largest number, is the ratio the check asks for, printed "Inf" with the verdict "FAIL",
#   whose warning (-400) the status carries. Left out are exactly these: in the LRFD
#   performance table, an "Inf" in a fraction cell (the column headed "Fact. Mom." for the
#   moment check, "Fac. Shear" for the shear check) whose row reads "FAIL" in the verdict
#   column of the same check ("Pass/Fail" over "Moment" or "Shear"); and after the table, the
#   greatest-demand line "Fraction of Allowable Moment Capacity = Inf" (or "Shear") when the
#   table gives the combination and section that its block names a "FAIL" in that check. Every
#   other cell of the table (capacities, developed values, a fraction beside "Pass" or "N/A")
#   and every other line of the block is checked.
set -euo pipefail
[[ $# -eq 1 && -d "$1/fresh" ]] || { sed -n '2,31p' "$0"; exit 2; }
python3 - "$1" <<'PY'
import os, re, sys

record = sys.argv[1]
NOT_FINITE = re.compile(r"(?<![A-Za-z])(?:Inf|NaN)(?![A-Za-z])|Not-a")
DASHES = re.compile(r"-{70,} *")
# The rule under the column headings of an LRFD table: runs of dashes between blanks.
TABLE_RULE = re.compile(r"-+( +-+)+ *")
DEMAND_CASE = re.compile(r"LRFD Load Case No\. *= *(\d+)")
DEMAND_SECTION = re.compile(r"Pile Section No\. *= *(\d+)")
DEMAND_FRACTION = re.compile(r"Fraction of Allowable (Moment|Shear) *Capacity *= *Inf *")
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


def cell(line, span):
    return line[span[0] : span[1]].strip()


class LRFDSection:
    """The LRFD performance table(s) and the greatest-demand block, read line by line: the
    columns of each table from its heading, the verdict of each check by combination and
    section, and the combination and section that each greatest-demand block names."""

    def __init__(self):
        self.columns = None  # in a table's rows: {role: (start, end)}
        self.case = None
        self.verdicts = {}  # (check, case, section) -> "Pass", "FAIL" or "N/A"
        self.named = {}  # the greatest-demand block's "case" and "section"

    def heading(self, lines, i):
        """The columns of the table whose rule is line i, by the heading lines above it."""
        if i < 5:
            return None
        words = [lines[i - 5 + row] for row in range(4)]
        columns = {}
        spans = [m.span() for m in re.finditer(r"-+", lines[i])]
        for n, span in enumerate(spans):
            first, third = cell(words[0], span), cell(words[2], span)
            if n == 0:
                columns["case"] = span
            elif n == 1:
                columns["section"] = span
            elif first == "Fact. Mom.":
                columns["fraction Moment"] = span
            elif first == "Fac. Shear":
                columns["fraction Shear"] = span
            elif first == "Pass/Fail" and third in ("Moment", "Shear"):
                columns["verdict " + third] = span
        return columns

    def text(self, lines, i):
        """Line i as the scan reads it: an excused "Inf" removed."""
        line = lines[i]
        if TABLE_RULE.fullmatch(line):
            self.columns = self.heading(lines, i)
            self.case = None
            return line
        if self.columns is not None and not line.strip():
            self.columns = None
        if self.columns is not None:
            return self.row(line)
        for key, pattern in (("case", DEMAND_CASE), ("section", DEMAND_SECTION)):
            m = pattern.match(line)
            if m:
                self.named[key] = int(m.group(1))
        m = DEMAND_FRACTION.fullmatch(line)
        if m:
            key = (m.group(1), self.named.get("case"), self.named.get("section"))
            if self.verdicts.get(key) == "FAIL":
                return line[: line.index("=") + 1]
        return line

    def row(self, line):
        c = self.columns
        case = cell(line, c["case"])
        if case.isdigit():
            self.case = int(case)
        section = cell(line, c["section"])
        if not section.isdigit():
            return line
        for check in ("Moment", "Shear"):
            verdict = c.get("verdict " + check)
            if verdict is None:
                continue
            self.verdicts[(check, self.case, int(section))] = cell(line, verdict)
            fraction = c.get("fraction " + check)
            if fraction and cell(line, fraction) == "Inf" and cell(line, verdict) == "FAIL":
                line = line[: fraction[0]] + " " * (fraction[1] - fraction[0]) + line[fraction[1] :]
        return line


def first_offence(lines, report):
    """(line number, line) of the first value that is not a number, or None."""
    in_echo = report
    lrfd = None
    for i, line in enumerate(lines):
        if i > 0 and DASHES.fullmatch(lines[i - 1]) and line.strip() and not DASHES.fullmatch(line):
            in_echo = in_echo and bool(ECHO_TITLES.fullmatch(line))
            title = line.strip() == "LRFD Performance by Load Case Combination"
            lrfd = LRFDSection() if title else None
        if in_echo:
            continue
        text = lrfd.text(lines, i) if lrfd else line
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
