#!/usr/bin/env python3
# bench_table.py: the table of scripts/bench: each figure of bench/figures.md beside its reference, their
# ratio and the goal, from the benchmarks' results.
#
#   bench_table.py plan FIGURES [--filter RE]             the benchmark filter of each program to run
#   bench_table.py table FIGURES RESULTS [--filter RE]    the table, from RESULTS/<program>.json
#   bench_table.py check FIGURES BIN                      every case named is one the programs in BIN have
import argparse
import fnmatch
import re
import subprocess
import sys
from dataclasses import dataclass
from pathlib import Path

from bench_figures import MB, NUMBER, PERCENT, parse_figures, plan, select
from bench_results import Results, case_name, read_results


class Missing(Exception):
    """A figure that could not be measured, and why."""


def value_of(measure, results):
    """The measure's value in base units, and the case it came from (the worst one for a pattern) with its label."""
    program = results.get(measure.program) or Results({}, "no results: the program did not run")
    if program.error:
        raise Missing(f"{measure.program}: {program.error}")
    names = [n for n in program.cases if fnmatch.fnmatchcase(n, measure.case)] if measure.is_pattern() else \
        [measure.case] if measure.case in program.cases else []
    if not names:
        if program.cut_short:
            raise Missing(f"{measure.program} ended before {measure.case} was done")
        raise Missing(f"{measure.program} has no case {measure.case}")
    found = []
    for name in names:
        case = program.cases[name]
        if case.error:
            raise Missing(f"{measure.program} {name}: {case.error}")
        if measure.key() not in case.values:
            raise Missing(f"{measure.program} {name} has no counter {measure.key()}")
        found.append((case.values[measure.key()], name, case.label))
    return max(found)


@dataclass
class Row:
    label: str
    measured: str
    reference: str
    ratio: str
    at_most: str
    missing: bool = False


def format_value(value, dimension):
    if dimension == PERCENT:
        return f"{value:.2f} %"
    if dimension == MB:
        return f"{value:.1f} MB"
    if dimension == NUMBER:
        return f"{value:.3g}"
    for unit, scale in (("s", 1.0), ("ms", 1e-3), ("µs", 1e-6)):
        if abs(value) >= scale:
            return f"{value / scale:.3g} {unit}"
    return f"{value / 1e-9:.3g} ns"


def describe(term, program):
    if term.measure is None:
        return format_value(term.constant, term.dimension)
    m = term.measure
    text = m.case if m.program == program else f"{m.program} {m.case}"
    text += f" {m.counter}" if m.counter else ""
    return text if term.factor == 1 else f"{term.factor:g} × {text}"


def evaluate(figure, results):
    m = figure.measured
    at_most = f"{figure.at_most:g}"
    try:
        value, case, label = value_of(m, results)
        reference = sum(t.factor * (value_of(t.measure, results)[0] if t.measure else t.constant)
                        for t in figure.reference)
    except Missing as why:
        return Row(figure.label, f"not run: {why}", "", "", at_most, missing=True)
    which = ", ".join(w for w in (case.split("/", 1)[-1], label) if w)
    measured = format_value(value, m.dimension()) + (f" ({which})" if m.is_pattern() else "")
    if all(t.measure is None for t in figure.reference):
        source = "goal"
    else:
        source = " + ".join(describe(t, m.program) for t in figure.reference)
    ratio = f"{value / reference:.2f}" if reference > 0 else "—"
    return Row(figure.label, measured, f"{format_value(reference, m.dimension())} {source}", ratio, at_most)


def format_table(rows):
    heading = Row("figure", "measured", "reference", "ratio", "at most")
    columns = ["label", "measured", "reference", "ratio", "at_most"]
    widths = [max(len(getattr(r, c)) for r in [heading] + rows if not (r.missing and c == "measured"))
              for c in columns]
    lines = []
    for r in [heading] + rows:
        if r.missing:
            lines.append(f"{r.label.ljust(widths[0])}  {r.measured}")
        else:
            lines.append("  ".join(getattr(r, c).ljust(w) for c, w in zip(columns, widths)).rstrip())
    return "\n".join(lines)


def list_cases(program):
    listed = subprocess.run([str(program), "--benchmark_list_tests"], capture_output=True, text=True, timeout=600)
    return [case_name(line) for line in listed.stdout.splitlines() if line.strip()]


def check(figures, bin_dir):
    """What the figures name that the built programs lack, a line each."""
    faults = []
    for program in plan(figures):
        path = Path(bin_dir) / program
        cases = list_cases(path) if path.exists() else None
        for figure in figures:
            for m in (m for m in figure.measures() if m.program == program):
                if cases is None:
                    faults.append(f"{figure.label}: there is no program {program} in {bin_dir}")
                elif not any(fnmatch.fnmatchcase(c, m.case) for c in cases):
                    faults.append(f"{figure.label}: {program} has no case {m.case}")
    return faults


def main(argv):
    parser = argparse.ArgumentParser(prog="bench_table.py")
    parser.add_argument("command", choices=["plan", "table", "check"])
    parser.add_argument("figures")
    parser.add_argument("folder", nargs="?", help="RESULTS for table, BIN for check")
    parser.add_argument("--filter", default="")
    args = parser.parse_args(argv)
    try:
        figures = select(parse_figures(Path(args.figures).read_text(encoding="utf-8")), args.filter)
    except (OSError, ValueError, re.error) as why:
        print(f"bench_table.py: {args.figures}: {why}", file=sys.stderr)
        return 2
    if args.command == "plan":
        for program, pattern in plan(figures).items():
            print(f"{program}\t{pattern}")
        return 0
    if args.command == "check":
        faults = check(figures, args.folder)
        for fault in faults:
            print(fault, file=sys.stderr)
        return 1 if faults else 0
    results = {p: read_results(Path(args.folder) / f"{p}.json") for p in plan(figures)}
    rows = [evaluate(f, results) for f in figures]
    print(format_table(rows))
    return 1 if any(r.missing for r in rows) else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
