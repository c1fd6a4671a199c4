#!/usr/bin/env python3
# bench_table.py: the figure table of scripts/bench: reads bench/figures.md and the benchmarks' JSON
# results, and prints each figure beside its reference, their ratio and the goal.
#
#   bench_table.py plan FIGURES [--filter RE]             the benchmark filter of each program to run
#   bench_table.py table FIGURES RESULTS [--filter RE]    the table, from RESULTS/<program>.json
#   bench_table.py check FIGURES BIN                      every case named is one the programs in BIN have
import argparse
import fnmatch
import json
import math
import re
import statistics
import subprocess
import sys
from dataclasses import dataclass
from pathlib import Path

# Dimensions, each with its base unit: seconds, percent of one core, megabytes, or a plain number.
TIME, PERCENT, MB, NUMBER = "time", "percent", "MB", "number"

# The units a constant of the table may have, in base units of their dimension.
UNITS = {"ns": (1e-9, TIME), "µs": (1e-6, TIME), "us": (1e-6, TIME), "ms": (1e-3, TIME), "s": (1.0, TIME),
         "%": (1.0, PERCENT), "MB": (1.0, MB)}

# A counter's name ends in its unit.
COUNTER_UNITS = {"_ms": (1e-3, TIME), "_MB": (1.0, MB), "_percent": (1.0, PERCENT)}

# A counter of a peak, a first time or a worst one comes once in a program (what a first sound or a
# first drawing makes is kept for the next): the highest of the repetitions. The rest: their median.
HIGHEST = ("peak", "first", "worst")

# What Google Benchmark adds to a case's name from the way it is run, not from what it measures.
RUN_SUFFIX = re.compile(r"(/(iterations:\d+|repeats:\d+|min_time:[\d.]+|min_warmup_time:[\d.]+|threads:\d+"
                        r"|real_time|manual_time|process_time))+$")

TIME_KEY = "time"  # a case's wall time, beside its counters

BETWEEN_RUNS = re.compile(r"[\s,]*")


@dataclass(frozen=True)
class Measure:
    program: str
    case: str  # a case name, or a pattern standing for the worst of the cases it matches
    counter: str | None = None

    def is_pattern(self):
        return any(c in self.case for c in "*?[")

    def key(self):
        return self.counter or TIME_KEY

    def dimension(self):
        return unit_of_counter(self.counter)[1] if self.counter else TIME


@dataclass(frozen=True)
class Term:
    factor: float
    measure: Measure | None = None
    constant: float | None = None  # in base units, when the term is no measure
    dimension: str = TIME


@dataclass(frozen=True)
class Figure:
    label: str
    measured: Measure
    reference: tuple
    at_most: float

    def measures(self):
        return [self.measured] + [t.measure for t in self.reference if t.measure]


def unit_of_counter(name):
    for suffix, unit in COUNTER_UNITS.items():
        if name.endswith(suffix):
            return unit
    return (1.0, NUMBER)


def parse_number(text, line):
    try:
        value = float(text)
    except ValueError:
        raise ValueError(f"line {line}: {text!r} is not a number") from None
    if not math.isfinite(value) or value <= 0:
        raise ValueError(f"line {line}: {text!r} is not a positive number")
    return value


def parse_measure(words, line):
    if len(words) not in (2, 3):
        raise ValueError(f"line {line}: {' '.join(words)!r} is not 'program case [counter]'")
    return Measure(*words)


def parse_term(text, line):
    words = text.split()
    factor = 1.0
    if len(words) > 2 and words[1] == "×":
        factor = parse_number(words[0], line)
        words = words[2:]
    if len(words) == 2 and re.fullmatch(r"[\d.]+", words[0]):
        if words[1] not in UNITS:
            raise ValueError(f"line {line}: {words[1]!r} is no unit (one of {', '.join(UNITS)})")
        scale, dimension = UNITS[words[1]]
        return Term(factor, constant=parse_number(words[0], line) * scale, dimension=dimension)
    measure = parse_measure(words, line)
    return Term(factor, measure=measure, dimension=measure.dimension())


def parse_figures(text):
    """The figures of a table in the form of bench/figures.md; a ValueError names a wrong line."""
    figures = []
    rows = [(n, l.strip()) for n, l in enumerate(text.splitlines(), 1) if l.strip().startswith("|")]
    for line, row in rows[2:]:  # below the heading and its rule
        cells = [c.strip() for c in row.strip("|").split("|")]
        if len(cells) != 4:
            raise ValueError(f"line {line}: {len(cells)} columns instead of 4")
        label, measured, reference, at_most = cells
        measure = parse_measure(measured.split(), line)
        terms = tuple(parse_term(t, line) for t in reference.split(" + "))
        for term in terms:
            if term.dimension != measure.dimension():
                raise ValueError(f"line {line}: the reference is a {term.dimension}, the figure a {measure.dimension()}")
        figures.append(Figure(label, measure, terms, parse_number(at_most, line)))
    if not figures:
        raise ValueError("no figures: the table has no rows")
    return figures


def select(figures, pattern):
    """The figures whose row mentions the regular expression, in any case."""
    if not pattern:
        return figures
    found = re.compile(pattern, re.IGNORECASE)
    return [f for f in figures
            if any(found.search(w) for w in [f.label] + [f"{m.program} {m.case}" for m in f.measures()])]


def plan(figures):
    """Each program the figures need, with the Google Benchmark filter that runs the cases they name."""
    families = {}
    for figure in figures:
        for m in figure.measures():
            families.setdefault(m.program, set()).add(re.escape(m.case.split("/")[0]))
    return {program: "^(" + "|".join(sorted(names)) + ")(/|$)" for program, names in sorted(families.items())}


@dataclass
class Case:
    values: dict  # over the repetitions, the time (in seconds) and each counter
    error: str | None = None
    label: str = ""  # what the case says it ran


@dataclass
class Results:
    cases: dict  # by case name
    error: str | None = None  # why the program left no results
    cut_short: bool = False  # the program ended before its last case


def complete_runs(text):
    """The runs of a result file that a program ending midway left whole, or None without any."""
    start = text.find("[", text.find('"benchmarks"'))
    if start < 0:
        return None
    decoder, runs, at = json.JSONDecoder(), [], start + 1
    while True:
        at = BETWEEN_RUNS.match(text, at).end()
        try:
            run, at = decoder.raw_decode(text, at)
        except ValueError:
            return runs or None
        runs.append(run)


def case_name(run):
    return RUN_SUFFIX.sub("", run.get("run_name", run["name"]))


TIME_UNITS = {"ns": 1e-9, "us": 1e-6, "ms": 1e-3, "s": 1.0}

# The keys of a run that are not counters.
RUN_FIELDS = {"name", "family_index", "per_family_instance_index", "run_name", "run_type", "repetitions",
              "repetition_index", "threads", "iterations", "real_time", "cpu_time", "time_unit", "label",
              "error_occurred", "error_message", "aggregate_name", "aggregate_unit"}


def read_results(path):
    """A program's results from its --benchmark_out file: each case's medians, or its error."""
    try:
        text = Path(path).read_text(encoding="utf-8")
    except FileNotFoundError:
        return Results({}, "no results: the program did not run")
    cut_short = False
    try:
        runs = json.loads(text)["benchmarks"]
    except (ValueError, KeyError, TypeError):
        runs, cut_short = complete_runs(text), True
        if runs is None:
            return Results({}, "no results: the program ended before its first case was done")
    runs = [r for r in runs if isinstance(r, dict) and r.get("run_type", "iteration") == "iteration"]
    repetitions = {}
    for run in runs:
        repetitions.setdefault(case_name(run), []).append(run)
    cases = {}
    for name, reps in repetitions.items():
        failed = [r for r in reps if r.get("error_occurred")]
        if failed:
            cases[name] = Case({}, failed[0].get("error_message") or "it could not run")
            continue
        samples = {}
        for r in reps:
            samples.setdefault(TIME_KEY, []).append(r["real_time"] * TIME_UNITS[r["time_unit"]])
            for key, value in r.items():
                if key not in RUN_FIELDS and isinstance(value, (int, float)):
                    scale = unit_of_counter(key)[0]
                    samples.setdefault(key, []).append(value * scale)
        values = {k: max(v) if k.startswith(HIGHEST) else statistics.median(v) for k, v in samples.items()}
        cases[name] = Case(values, label=reps[0].get("label", ""))
    return Results(cases, cut_short=cut_short)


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
    return [RUN_SUFFIX.sub("", line) for line in listed.stdout.splitlines() if line.strip()]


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
