#!/usr/bin/env python3
# bench_table_test.py: the figure table of scripts/bench: its rows read, the benchmarks' JSON results
# read as medians, each figure set against its reference, and the table printed.
import io
import json
import os
import re
import sys
import tempfile
import unittest
from contextlib import redirect_stdout
from pathlib import Path

ROOT = Path(__file__).resolve().parents[2]
sys.path.insert(0, str(ROOT / "scripts"))

import bench_figures as bf  # noqa: E402
import bench_results as br  # noqa: E402
import bench_table as bt  # noqa: E402

HEAD = "| figure | measured | reference | at most |\n|---|---|---|---|\n"


def table(*rows):
    return HEAD + "".join(f"| {r} |\n" for r in rows)


def run(name, real_time, unit="us", rep=0, **fields):
    """One repetition of a case, as Google Benchmark writes it."""
    return {"name": name, "run_name": name, "run_type": "iteration", "repetitions": 3, "repetition_index": rep,
            "threads": 1, "iterations": 100, "real_time": real_time, "cpu_time": real_time, "time_unit": unit,
            **fields}


def aggregate(name, aggregate_name, real_time):
    return {"name": f"{name}_{aggregate_name}", "run_name": name, "run_type": "aggregate", "repetitions": 3,
            "aggregate_name": aggregate_name, "iterations": 3, "real_time": real_time, "cpu_time": real_time,
            "time_unit": "us"}


def repetitions(name, times, **fields):
    return [run(name, t, rep=i, **fields) for i, t in enumerate(times)]


class Results:
    """Result files of a few programs in a folder of their own, as scripts/bench leaves them."""

    def __init__(self, test, programs):
        folder = tempfile.TemporaryDirectory()
        test.addCleanup(folder.cleanup)
        self.dir = folder.name
        for program, runs in programs.items():
            text = runs if isinstance(runs, str) else json.dumps({"context": {}, "benchmarks": runs})
            (Path(self.dir) / f"{program}.json").write_text(text, encoding="utf-8")

    def read(self, program):
        return br.read_results(Path(self.dir) / f"{program}.json")

    def all(self, figures):
        return {p: self.read(p) for p in bf.plan(figures)}


class FigureTableTest(unittest.TestCase):
    def test_terms(self):
        [f] = bf.parse_figures(table(
            "step | remote_bench BM_Step | remote_bench BM_Empty + 2 × remote_bench BM_DispData + 1 ms | 1"))
        self.assertEqual(f.label, "step")
        self.assertEqual(f.measured, bf.Measure("remote_bench", "BM_Step"))
        self.assertEqual(f.reference, (bf.Term(1.0, bf.Measure("remote_bench", "BM_Empty")),
                                       bf.Term(2.0, bf.Measure("remote_bench", "BM_DispData")),
                                       bf.Term(1.0, constant=1e-3)))

    def test_counters_and_constants_have_their_units(self):
        [strip, memory, start] = bf.parse_figures(table(
            "strip | stopname_bench BM_Loop/Speed:5 core_percent | 0.3 % | 1",
            "memory | idle_memory_bench BM_Idle resident_MB | 80 MB | 1",
            "start | startup_bench BM_Start tarvelo_ms | startup_bench BM_Start floor_ms | 1.25"))
        self.assertEqual((strip.measured.dimension(), strip.reference[0].constant), (bf.PERCENT, 0.3))
        self.assertEqual((memory.measured.dimension(), memory.reference[0].constant), (bf.MB, 80))
        self.assertEqual((start.measured.dimension(), start.reference[0].dimension, start.at_most),
                         (bf.TIME, bf.TIME, 1.25))

    def test_wrong_rows_are_refused_with_their_line(self):
        cases = {
            "three columns": "a | p BM_A | p BM_B",
            "at most no number": "a | p BM_A | p BM_B | fast",
            "at most zero": "a | p BM_A | p BM_B | 0",
            "measured one word": "a | BM_A | p BM_B | 1",
            "factor no number": "a | p BM_A | two × p BM_B | 1",
            "unknown unit": "a | p BM_A | 80 furlongs | 1",
            "percent against time": "a | p BM_A core_percent | 5 ms | 1",
            "time against megabytes": "a | p BM_A | p BM_B peak_MB | 1",
        }
        for name, row in cases.items():
            with self.subTest(name):
                with self.assertRaisesRegex(ValueError, "^line 3: "):
                    bf.parse_figures(table(row))
        with self.assertRaisesRegex(ValueError, "no rows"):
            bf.parse_figures(HEAD)

    def test_the_projects_table_reads(self):
        figures = bf.parse_figures((ROOT / "bench" / "figures.md").read_text(encoding="utf-8"))
        labels = [f.label for f in figures]
        self.assertEqual(len(labels), len(set(labels)), "two figures of one name")

    def test_filter_picks_by_label_program_or_case(self):
        figures = bf.parse_figures(table("84-cell refresh | digit_bench BM_Refresh | digit_bench BM_Clear | 1.2",
                                         "LoadIni | settings_bench BM_LoadIni | settings_bench BM_ReadFloor | 2"))
        pick = lambda pattern: [f.label for f in bf.select(figures, pattern)]
        self.assertEqual(pick("REFRESH"), ["84-cell refresh"])
        self.assertEqual(pick("settings_bench"), ["LoadIni"])
        self.assertEqual(pick("BM_Clear|BM_ReadFloor"), ["84-cell refresh", "LoadIni"])
        self.assertEqual(pick(""), ["84-cell refresh", "LoadIni"])


class PlanTest(unittest.TestCase):
    def test_each_program_runs_the_families_its_figures_name(self):
        figures = bf.parse_figures(table(
            "return | sndapi_bench BM_SndPlayReturn/* | 5 ms | 1",
            "step | remote_bench BM_Step | remote_bench BM_Empty + 2 × remote_bench BM_DispData | 1"))
        plans = bf.plan(figures)
        self.assertEqual(list(plans), ["remote_bench", "sndapi_bench"])
        runs = re.compile(plans["sndapi_bench"])
        self.assertTrue(runs.search("BM_SndPlayReturn/0/iterations:50/manual_time"))
        self.assertFalse(runs.search("BM_SndPlayReturnReopening/0/iterations:10/manual_time"))
        steps = re.compile(plans["remote_bench"])
        self.assertEqual([n for n in ["BM_Step", "BM_Empty", "BM_DispData", "BM_StepForward"] if steps.search(n)],
                         ["BM_Step", "BM_Empty", "BM_DispData"])


class ReadResultsTest(unittest.TestCase):
    def test_the_median_of_the_repetitions_not_their_aggregates(self):
        results = Results(self, {"p": repetitions("BM_A", [1.0, 10.0, 2.0]) + [aggregate("BM_A", "mean", 4.33),
                                                                         aggregate("BM_A", "median", 99.0)]})
        self.assertAlmostEqual(results.read("p").cases["BM_A"].values["time"], 2e-6)

    def test_a_peak_a_first_or_a_worst_is_the_highest_of_the_repetitions(self):
        results = Results(self, {"p": [run("BM_A", t, rep=i, peak_MB=mb, first_ms=ms, worst_ms=ms, other_MB=mb)
                                       for i, (t, mb, ms) in enumerate([(3.0, 1.6, 40.0), (1.0, 0.0, 9.0),
                                                                        (2.0, 0.1, 8.0)])]})
        values = results.read("p").cases["BM_A"].values
        self.assertEqual((values["peak_MB"], values["other_MB"]), (1.6, 0.1))
        self.assertAlmostEqual(values["first_ms"], 0.04)
        self.assertAlmostEqual(values["worst_ms"], 0.04)
        self.assertAlmostEqual(values["time"], 2e-6)

    def test_the_way_a_case_runs_is_no_part_of_its_name(self):
        results = Results(self, {"p": [run("BM_Loop/Speed:5/shown:1/iterations:3/real_time", 1.0),
                                 run("BM_Start/min_time:3.000/manual_time", 1.0),
                                 run("BM_Return/0/iterations:50/manual_time", 1.0)]})
        self.assertEqual(sorted(results.read("p").cases), ["BM_Loop/Speed:5/shown:1", "BM_Return/0", "BM_Start"])

    def test_times_and_counters_in_base_units(self):
        results = Results(self, {"p": [run("BM_A", 157.0, unit="ms", tarvelo_ms=80.0, peak_MB=3.5, core_percent=0.93,
                                     ratio=1.4, label="long.wav")]})
        values = results.read("p").cases["BM_A"].values
        self.assertAlmostEqual(values["time"], 0.157)
        self.assertAlmostEqual(values["tarvelo_ms"], 0.08)
        self.assertEqual((values["peak_MB"], values["core_percent"], values["ratio"]), (3.5, 0.93, 1.4))
        self.assertNotIn("label", values)

    def test_a_case_that_could_not_run(self):
        results = Results(self, {"p": [run("BM_A", 1.0), run("BM_A", 0.0, rep=1, error_occurred=True,
                                                        error_message="no session bus")]})
        self.assertEqual(results.read("p").cases["BM_A"].error, "no session bus")

    def test_not_a_number_in_an_aggregate_still_reads(self):
        text = json.dumps({"benchmarks": repetitions("BM_A", [1.0, 1.0])}).replace(
            "]}", ', {"name": "BM_A_cv", "run_type": "aggregate", "real_time": NaN, "time_unit": "us"}]}')
        self.assertEqual(list(Results(self, {"p": text}).read("p").cases), ["BM_A"])

    def test_a_program_that_left_no_results(self):
        results = Results(self, {"crashed": '{"context": {}, "benchmarks": [{"name": "BM_A",'})
        self.assertIn("before its first case was done", results.read("crashed").error)
        self.assertIn("did not run", results.read("absent").error)

    def test_a_program_that_ended_midway_keeps_the_cases_it_finished(self):
        whole = json.dumps({"context": {}, "benchmarks": repetitions("BM_A", [1.0, 3.0, 2.0]) + [run("BM_B", 5.0)]})
        results = Results(self, {"p": whole[:whole.rindex('{"name": "BM_B"') + 30]})
        figures = bf.parse_figures(table("a | p BM_A | 1 ms | 1", "b | p BM_B | 1 ms | 1"))
        a, b = (bt.evaluate(f, results.all(figures)) for f in figures)
        self.assertEqual((a.measured, a.missing), ("2 µs", False))
        self.assertEqual((b.measured, b.missing), ("not run: p ended before BM_B was done", True))


class EvaluateTest(unittest.TestCase):
    def evaluate(self, row, programs):
        [figure] = bf.parse_figures(table(row))
        return bt.evaluate(figure, Results(self, programs).all([figure]))

    def test_a_reference_of_several_cases(self):
        r = self.evaluate("step | remote_bench BM_Step | remote_bench BM_Empty + 2 × remote_bench BM_DispData | 1",
                     {"remote_bench": [run("BM_Step", 600.0), run("BM_Empty", 300.0), run("BM_DispData", 100.0)]})
        self.assertEqual((r.measured, r.reference, r.ratio, r.at_most),
                         ("600 µs", "500 µs BM_Empty + 2 × BM_DispData", "1.20", "1"))

    def test_a_goal_with_no_floor_is_the_reference(self):
        r = self.evaluate("strip | stopname_bench BM_Loop/Speed:5/shown:1 core_percent | 0.3 % | 1",
                     {"stopname_bench": [run("BM_Loop/Speed:5/shown:1/iterations:3/real_time", 1e6,
                                             core_percent=0.93)]})
        self.assertEqual((r.measured, r.reference, r.ratio), ("0.93 %", "0.30 % goal", "3.10"))

    def test_a_constant_added_to_a_case(self):
        r = self.evaluate("plug-in | console_bench BM_Plugin | console_bench BM_DispData + 1 ms | 1",
                     {"console_bench": [run("BM_Plugin", 250.0), run("BM_DispData", 72.0)]})
        self.assertEqual((r.reference, r.ratio), ("1.07 ms BM_DispData + 1 ms", "0.23"))

    def test_a_reference_of_another_program_is_named_with_it(self):
        r = self.evaluate("cells | digit_bench BM_Refresh | console_bench BM_Bare | 1.2",
                     {"digit_bench": [run("BM_Refresh", 66.0)], "console_bench": [run("BM_Bare", 33.0)]})
        self.assertEqual((r.reference, r.ratio, r.at_most), ("33 µs console_bench BM_Bare", "2.00", "1.2"))

    def test_a_pattern_is_its_worst_case(self):
        r = self.evaluate("ticket | ticket_bench BM_Worst/* first_ms | 50 ms | 1",
                     {"ticket_bench": [run("BM_Worst/case:0/ratio:1", 1.0, first_ms=12.0),
                                       run("BM_Worst/case:9/ratio:2", 1.0, first_ms=41.0, label="barcodes x99"),
                                       run("BM_Worst/case:3/ratio:1", 1.0, first_ms=30.0),
                                       run("BM_Other", 1.0, first_ms=90.0)]})
        self.assertEqual((r.measured, r.ratio), ("41 ms (case:9/ratio:2, barcodes x99)", "0.82"))

    def test_figures_that_cannot_be_had(self):
        cases = {
            "a case of the pattern failed": ("BM_Worst/*", {"p": [run("BM_Worst/0", 1.0), run(
                "BM_Worst/1", 0.0, error_occurred=True, error_message="no display")]}, "p BM_Worst/1: no display"),
            "no such case": ("BM_Gone", {"p": [run("BM_Here", 1.0)]}, "p has no case BM_Gone"),
            "no such counter": ("BM_Here peak_MB", {"p": [run("BM_Here", 1.0)]}, "has no counter peak_MB"),
            "the program did not run": ("BM_Here", {}, "p: no results: the program did not run"),
        }
        for name, (measured, programs, why) in cases.items():
            with self.subTest(name):
                unit = "MB" if "MB" in measured else "ms"
                r = self.evaluate(f"figure | p {measured} | 5 {unit} | 1", programs)
                self.assertTrue(r.missing)
                self.assertIn(why, r.measured)

    def test_a_missing_reference_leaves_the_figure_unset(self):
        r = self.evaluate("cells | p BM_Refresh | p BM_Clear | 1.2", {"p": [run("BM_Refresh", 66.0)]})
        self.assertTrue(r.missing)
        self.assertIn("p has no case BM_Clear", r.measured)


class FormatTest(unittest.TestCase):
    def test_values_in_the_unit_that_suits_them(self):
        cases = [((65.9e-6, bf.TIME), "65.9 µs"), ((0.157, bf.TIME), "157 ms"), ((2.5, bf.TIME), "2.5 s"),
                 ((5e-8, bf.TIME), "50 ns"), ((1e-3, bf.TIME), "1 ms"), ((0.934, bf.PERCENT), "0.93 %"),
                 ((205.04, bf.MB), "205.0 MB"), ((1.4649, bf.NUMBER), "1.46")]
        for args, text in cases:
            with self.subTest(text):
                self.assertEqual(bt.format_value(*args), text)

    def test_the_table_lines_up_and_says_what_did_not_run(self):
        rows = [bt.Row("84-cell refresh at ratio 1", "65.9 µs", "35.9 µs BM_ClearFloor", "1.84", "1.2"),
                bt.Row("LoadIni", "41.9 µs", "6.7 µs BM_ReadFloor", "6.25", "2"),
                bt.Row("step", "not run: remote_bench BM_Step: no session bus", "", "", "1", missing=True)]
        lines = bt.format_table(rows).splitlines()
        self.assertEqual(lines[0].split(), ["figure", "measured", "reference", "ratio", "at", "most"])
        ratios = [line.index(ratio) for line, ratio in zip(lines, ["ratio", "1.84", "6.25"])]
        self.assertEqual(ratios, [lines[0].index("ratio")] * 3)
        self.assertTrue(lines[3].startswith("step" + " " * 24 + "not run: remote_bench BM_Step: no session bus"))


class CommandTest(unittest.TestCase):
    FIGURES = table("refresh | digit_bench BM_Refresh | digit_bench BM_Clear | 1.2",
                    "step | remote_bench BM_Step | remote_bench BM_Empty | 2")

    def setUp(self):
        self.dir = tempfile.TemporaryDirectory()
        self.addCleanup(self.dir.cleanup)
        self.figures = Path(self.dir.name) / "figures.md"
        self.figures.write_text(self.FIGURES, encoding="utf-8")

    def main(self, *args):
        out = io.StringIO()
        with redirect_stdout(out):
            status = bt.main([str(a) for a in args])
        return status, out.getvalue()

    def test_the_table_ends_in_failure_only_when_a_figure_could_not_be_had(self):
        results = Results(self, {"digit_bench": [run("BM_Refresh", 66.0), run("BM_Clear", 36.0)]})
        status, out = self.main("table", self.figures, results.dir)
        self.assertEqual(status, 1)
        self.assertIn("not run: remote_bench: no results", out)
        status, out = self.main("table", self.figures, results.dir, "--filter", "refresh")
        self.assertEqual(status, 0)
        self.assertEqual(len(out.splitlines()), 2)

    def test_plan_prints_a_program_and_its_filter_a_line(self):
        status, out = self.main("plan", self.figures)
        self.assertEqual((status, out), (0, "digit_bench\t^(BM_Clear|BM_Refresh)(/|$)\n"
                                            "remote_bench\t^(BM_Empty|BM_Step)(/|$)\n"))

    def test_check_names_what_the_programs_lack(self):
        bin_dir = Path(self.dir.name) / "bin"
        bin_dir.mkdir()
        program = bin_dir / "digit_bench"
        program.write_text("#!/bin/sh\n[ \"$1\" = --benchmark_list_tests ] && printf 'BM_Refresh\\nBM_Other\\n'\n")
        os.chmod(program, 0o755)
        self.assertEqual(bt.check(bf.parse_figures(self.FIGURES), bin_dir),
                         ["refresh: digit_bench has no case BM_Clear",
                          f"step: there is no program remote_bench in {bin_dir}",
                          f"step: there is no program remote_bench in {bin_dir}"])


if __name__ == "__main__":
    unittest.main()
