# SPDX-FileCopyrightText: 2026 The Orvane and Kestrin developers
# SPDX-License-Identifier: MIT

"""Prints the benchmark table from the figures bench/run.sh collected.

A row's figures, in the order they were taken, are dealt into the rounds
like cards: figure i goes to round i mod R. Each round so holds figures from
the beginning to the end of the run, and the machine's slow changes over the
run (which move both sides together) fall alike on every round instead of
making one round slow and the next fast. Whole-program measures: a round's
figure is the median of its launches. In-process measures: a round's figure
is the median of its Google Benchmark repetitions (each a mean over its
iterations). The table gives the median of the rounds and their spread
(coefficient of variation, standard deviation over mean); a line under it
gives the whole-program spreads over rounds taken one after another.
"""
import json
import statistics
import sys
from collections import defaultdict
from pathlib import Path

out = Path(sys.argv[1])
count = int(sys.argv[2])  # rounds


def launches(name, column):
    """Figure `column` of a launch file, in launch order, with its round."""
    figures = []
    f = out / name
    if f.exists():
        for line in f.read_text().splitlines():
            fields = line.split()
            if len(fields) > column + 1:
                figures.append((fields[0], float(fields[column + 1])))
    return figures


def rounds(name, column):
    """One median a round, the launches dealt into the rounds in turn."""
    figures = launches(name, column)
    count = len({r for r, _ in figures})
    by_round = defaultdict(list)
    for i, (_, value) in enumerate(figures):
        by_round[i % count].append(value)
    return [statistics.median(v) for v in by_round.values()]


def blocks(name, column):
    """One median a round of launches taken one after another."""
    by_round = defaultdict(list)
    for r, value in launches(name, column):
        by_round[r].append(value)
    return [statistics.median(v) for v in by_round.values()]


def summary(values):
    if not values:
        return float("nan"), float("nan")
    mean = statistics.fmean(values)
    cv = statistics.stdev(values) / mean if len(values) > 1 and mean else 0.0
    return statistics.median(values), cv


def plain_name(run_name):
    """The benchmark's name and argument, without the run settings."""
    settings = ("min_time:", "min_warmup_time:", "iterations:", "manual_time", "repeats:")
    return "/".join(part for part in run_name.split("/") if not part.startswith(settings))


def gbench(file, count):
    """(median, cv) over `count` rounds of each benchmark's repetitions."""
    reps = defaultdict(list)
    f = out / file
    if f.exists():
        for b in json.loads(f.read_text())["benchmarks"]:
            if b.get("run_type") == "iteration":
                reps[plain_name(b["run_name"])].append((b.get("repetition_index", 0), b["real_time"]))  # ms
    figures = {}
    for name, values in reps.items():
        by_round = defaultdict(list)
        for index, value in values:
            by_round[index % count].append(value)
        figures[name] = summary([statistics.median(v) for v in by_round.values()])
    return figures


rows = []


def fmt(value, unit):
    return f"{value:.3f} {unit}" if value < 10 else f"{value:.2f} {unit}"


def row(measure, ours, reference, ref_name, goal, unit="ms"):
    """ours, reference: (median, cv); goal: the highest ratio that meets it."""
    ratio = ours[0] / reference[0] if reference[0] else float("nan")
    met = "yes" if ratio <= goal else "no"
    rows.append((measure, fmt(ours[0], unit), f"{100 * ours[1]:.1f} %", f"{ref_name} {fmt(reference[0], unit)}",
                 f"{100 * reference[1]:.1f} %", f"{ratio:.2f}", f"≤ {goal}", met))


for title in ("orvane", "kestrin"):
    row(f"{title}: launch → title screen mapped", summary(rounds(f"program-{title}.txt", 0)),
        summary(rounds(f"bare-{title}.txt", 0)), "bare Qt window", 1.0)
    row(f"{title}: launch → title screen drawn", summary(rounds(f"program-{title}.txt", 1)),
        summary(rounds(f"bare-{title}.txt", 1)), "bare Qt window", 1.0)
for title in ("orvane", "kestrin"):
    row(f"{title}: Continue → booklet window mapped", summary(rounds(f"program-{title}.txt", 2)),
        summary(rounds(f"pages-{title}.txt", 2)), "QTabWidget, same texts", 1.0)
    row(f"{title}: Continue → booklet window drawn", summary(rounds(f"program-{title}.txt", 3)),
        summary(rounds(f"pages-{title}.txt", 3)), "QTabWidget, same texts", 1.0)
for title in ("orvane", "kestrin"):
    row(f"{title}: resident memory after visiting every page", summary(rounds(f"memory-{title}.txt", 0)),
        summary(rounds(f"memory-{title}-reference.txt", 0)), "QPlainTextEdits, same texts", 1.0, "MB")

i = gbench("interaction.json", count)
row("page switch", i["pageSwitch_ours"], i["pageSwitch_reference_QTabWidget"], "QTabWidget tab clicked", 1.0)
row("Find Next on the State page", i["findNext_ours"], i["findNext_reference_QDialogFind"],
    "Find Next clicked in a QDialog, QPlainTextEdit::find", 1.0)
row("Find Next's search on the State page, called", i["findNext_ours_searchCalled"],
    i["findNext_reference_QPlainTextEdit"], "QPlainTextEdit::find called", 1.0)
row("section-menu jump", i["sectionJump_ours"], i["sectionJump_reference_QListWidgetClick"],
    "QListWidget item clicked: hide, show, find", 1.0)
row("section-menu jump, its handler called", i["sectionJump_ours_handlerCalled"],
    i["sectionJump_reference_hideListShowViewFind"], "hide list, show view, find called", 1.0)
row("About open", i["aboutOpen_ours"], i["aboutOpen_reference_QDialog"], "QDialog", 1.0)
row("About close", i["aboutClose_ours"], i["aboutClose_reference_QDialog"], "QDialog", 1.0)
row("typing a letter on an editable page", i["typing_ours"], i["typing_reference_QPlainTextEdit"],
    "QPlainTextEdit", 1.0)

p = gbench("print.json", count)
for n in (1, 4, 16, 64):
    row(f"State page ×{n} to a PDF printer", p[f"page_orvane_state_ours/{n}"],
        p[f"page_orvane_state_textdocument/{n}"], "QTextDocument::print", 0.3)
row("kestrin's largest page to a PDF printer", p["page_kestrin_largest_ours"],
    p["page_kestrin_largest_textdocument"], "QTextDocument::print", 0.3)
row("State page on a narrow page", p["narrow_state_ours"], p["narrow_state_onepass"], "one-pass breaker", 1.2)
row("255 characters each wider than the page", p["overwide_ours"], p["overwide_onepass"],
    "one-pass breaker", 1.2)

print("| Measure | Ours | CV | Reference | CV | Ratio | Goal | Met |")
print("|---|---|---|---|---|---|---|---|")
for r in rows:
    print("| " + " | ".join(r) + " |")

# Printing time a copy of the State page, against one copy alone: linear
# when the longer documents cost the same a copy.
one = p["page_orvane_state_ours/1"][0]
print()
print("Printing per copy of the State page, against ×1: " +
      ", ".join(f"×{n} {p[f'page_orvane_state_ours/{n}'][0] / n / one:.2f}" for n in (4, 16, 64)) +
      " (ours); " +
      ", ".join(f"×{n} {p[f'page_orvane_state_textdocument/{n}'][0] / n / p['page_orvane_state_textdocument/1'][0]:.2f}"
                for n in (4, 16, 64)) + " (QTextDocument::print).")

# The same launches in rounds taken one after another: their spread holds
# the machine's slow changes over the run too.
spreads = [summary(blocks(f"{kind}-{title}.txt", column))[1]
           for title in ("orvane", "kestrin")
           for kind, columns in (("program", (0, 1, 2, 3)), ("bare", (0, 1)), ("pages", (2, 3)))
           for column in columns]
spreads = [s for s in spreads if s == s]
if spreads:
    print()
    print(f"Whole programs in rounds of launches one after another: spread {100 * min(spreads):.1f}"
          f" to {100 * max(spreads):.1f} %.")
