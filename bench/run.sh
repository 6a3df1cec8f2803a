#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Orvane and Kestrin developers
# SPDX-License-Identifier: MIT

# Builds the benchmarks and runs them all, each measure beside its reference
# in alternation, and prints one table: measure, ours, reference, ratio, goal.
# Start-up and memory run on an X server of their own (Xvfb with openbox);
# the rest in process, offscreen. Figures are medians; a shared machine
# drifts, so read the ratios.
#   BENCH_RUNS (15) rounds of the whole-program measures, BENCH_DISPLAY (:77).
set -euo pipefail
top=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
build=${BENCH_BUILD_DIR:-$top/build-bench}
runs=${BENCH_RUNS:-15}
display=${BENCH_DISPLAY:-:77}

cmake -S "$top" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DBOOKLETS_BENCH=ON >/dev/null
cmake --build "$build" >/dev/null

out=$(mktemp -d)
Xvfb "$display" -screen 0 1280x1024x24 -nolisten tcp >/dev/null 2>&1 &
xvfb=$!
trap 'kill $wm $xvfb 2>/dev/null; rm -rf "$out"' EXIT
wm=
sleep 1
DISPLAY=$display openbox >/dev/null 2>&1 &
wm=$!
sleep 1

b=$build/bench
wait_map() { DISPLAY=$display "$b/mapwait" "$@"; }
texts() { ls "$top/titles/$1/pages/"memo*.txt | sort -V; }
for ((i = 0; i < runs; i++)); do
  for title in orvane kestrin; do
    for mode in start continue; do
      wait_map $mode -- "$build/programs/$title" >>"$out/$mode-$title" || true
      wait_map $mode -- "$b/reference_window" >>"$out/$mode-$title-reference" || true
    done
  done
done
for ((i = 0; i < (runs + 2) / 3; i++)); do
  for title in orvane kestrin; do
    mapfile -t pages < <(texts $title)
    wait_map memory ${#pages[@]} -- "$build/programs/$title" >>"$out/memory-$title" || true
    wait_map memory ${#pages[@]} -- "$b/reference_window" "${pages[@]}" >>"$out/memory-$title-reference" || true
  done
done

gbench=(--benchmark_enable_random_interleaving=true --benchmark_report_aggregates_only=true
        --benchmark_format=json --benchmark_min_time=0.05)
"$b/bench_interaction" "${gbench[@]}" --benchmark_repetitions="$runs" >"$out/interaction.json" 2>/dev/null
"$b/bench_print" "${gbench[@]}" --benchmark_repetitions="$runs" >"$out/print.json" 2>/dev/null

python3 "$top/bench/table.py" "$out"
