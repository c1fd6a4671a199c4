# bench_figures.py: the figure table of scripts/bench, bench/figures.md, read into figures: what each
# measures, what it is set against and its goal; and the benchmark programs and cases they need.
import math
import re
from dataclasses import dataclass

# Dimensions, each with its base unit: seconds, percent of one core, megabytes, or a plain number.
TIME, PERCENT, MB, NUMBER = "time", "percent", "MB", "number"

# The units a constant of the table may have, in base units of their dimension.
UNITS = {"ns": (1e-9, TIME), "µs": (1e-6, TIME), "us": (1e-6, TIME), "ms": (1e-3, TIME), "s": (1.0, TIME),
         "%": (1.0, PERCENT), "MB": (1.0, MB)}

# A counter's name ends in its unit.
COUNTER_UNITS = {"_ms": (1e-3, TIME), "_MB": (1.0, MB), "_percent": (1.0, PERCENT)}

TIME_KEY = "time"  # a case's wall time, beside its counters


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
                raise ValueError(f"line {line}: the reference is a {term.dimension}, "
                                 f"the figure a {measure.dimension()}")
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


