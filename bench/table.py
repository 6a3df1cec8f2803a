# SPDX-FileCopyrightText: 2026 The Orvane and Kestrin developers
# SPDX-License-Identifier: MIT

"""Prints the benchmark table from the figures bench/run.sh collected."""
import json
import statistics
import sys
from pathlib import Path

out = Path(sys.argv[1])


def runs(name):
    f = out / name
    return [float(x) for x in f.read_text().split()] if f.exists() else []


def median(values):
    return statistics.median(values) if values else float("nan")


def gbench(file):
    medians = {}
    for b in json.loads((out / file).read_text())["benchmarks"]:
        if b.get("aggregate_name") == "median":
            medians[b["run_name"]] = b["real_time"]  # milliseconds
    return medians


rows = []


def row(measure, ours, reference, ref_name, goal, unit="ms"):
    ratio = ours / reference if reference else float("nan")
    rows.append((measure, f"{ours:.2f} {unit}", f"{ref_name} {reference:.2f} {unit}", f"{ratio:.2f}", goal))


for title in ("orvane", "kestrin"):
    row(f"{title}: launch → title screen mapped", median(runs(f"start-{title}")),
        median(runs(f"start-{title}-reference")), "bare Qt Widgets window", "≤ 1.10")
    row(f"{title}: Continue → booklet window mapped", median(runs(f"continue-{title}")),
        median(runs(f"continue-{title}-reference")), "bare second window", "≤ 1.10")
for title in ("orvane", "kestrin"):
    row(f"{title}: resident memory after visiting every page", median(runs(f"memory-{title}")),
        median(runs(f"memory-{title}-reference")), "QPlainTextEdits, same texts", "≤ 1.10", "MB")

i = gbench("interaction.json")
row("page switch", i["pageSwitch_ours"], i["pageSwitch_reference_QTabWidget"], "QTabWidget", "keep (≤ 1)")
row("Find Next on the State page", i["findNext_ours"], i["findNext_reference_QPlainTextEdit"],
    "QPlainTextEdit::find called", "≤ 1.2")
row("Find Next on the State page", i["findNext_ours"], i["findNext_reference_QDialogFind"],
    "Find Next clicked in a QDialog, QPlainTextEdit::find", "≤ 1.2")
row("section-menu jump", i["sectionJump_ours"], i["sectionJump_reference_hideListShowViewFind"],
    "hide list, show view, find called", "≤ 1.2 and < 2 ms")
row("section-menu jump", i["sectionJump_ours"], i["sectionJump_reference_QListWidgetClick"],
    "QListWidget item clicked: hide, show, find", "≤ 1.2 and < 2 ms")
row("About open", i["aboutOpen_ours/manual_time"], i["aboutOpen_reference_QDialog/manual_time"], "QDialog",
    "keep (≤ 1)")
row("About close", i["aboutClose_ours/manual_time"], i["aboutClose_reference_QDialog/manual_time"],
    "QDialog", "keep (≤ 1)")

p = gbench("print.json")
for n in (1, 4, 16, 64):
    row(f"State page ×{n} to a PDF printer", p[f"page_orvane_state_ours/{n}"],
        p[f"page_orvane_state_textdocument/{n}"], "QTextDocument::print", "≤ 0.5, linear")
row("kestrin's largest page to a PDF printer", p["page_kestrin_largest_ours"],
    p["page_kestrin_largest_textdocument"], "QTextDocument::print", "≤ 0.5")
row("State page on a narrow page", p["narrow_state_ours"], p["narrow_state_onepass"], "one-pass breaker",
    "≤ 1.2")
row("255 characters each wider than the page", p["overwide_ours"], p["overwide_onepass"],
    "one-pass breaker", "≤ 1.2")

print("| Measure | Ours | Reference | Ratio | Goal |")
print("|---|---|---|---|---|")
for r in rows:
    print("| " + " | ".join(r) + " |")
