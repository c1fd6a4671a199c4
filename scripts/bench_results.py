# bench_results.py: a benchmark program's results, read from the JSON file Google Benchmark writes
# (--benchmark_out): each case's time and counters over the repetitions, or why it has none.
import json
import re
import statistics
from dataclasses import dataclass
from pathlib import Path

from bench_figures import TIME_KEY, unit_of_counter

# A counter of a peak, a first time or a worst one comes once in a program (what a first sound or a
# first drawing makes is kept for the next): the highest of the repetitions. The rest: their median.
HIGHEST = ("peak", "first", "worst")

# What Google Benchmark adds to a case's name from the way it is run, not from what it measures.
RUN_SUFFIX = re.compile(r"(/(iterations:\d+|repeats:\d+|min_time:[\d.]+|min_warmup_time:[\d.]+|threads:\d+"
                        r"|real_time|manual_time|process_time))+$")

TIME_UNITS = {"ns": 1e-9, "us": 1e-6, "ms": 1e-3, "s": 1.0}

# The keys of a run that are not counters.
RUN_FIELDS = {"name", "family_index", "per_family_instance_index", "run_name", "run_type", "repetitions",
              "repetition_index", "threads", "iterations", "real_time", "cpu_time", "time_unit", "label",
              "error_occurred", "error_message", "aggregate_name", "aggregate_unit"}

# What stands between two runs of a file.
BETWEEN_RUNS = re.compile(r"[\s,]*")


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


def case_name(name):
    """A case's name as the figure table has it, without the way it was run."""
    return RUN_SUFFIX.sub("", name)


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


def read_results(path):
    """A program's results from its --benchmark_out file: each case's figures, or its error."""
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
        repetitions.setdefault(case_name(run.get("run_name", run["name"])), []).append(run)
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


