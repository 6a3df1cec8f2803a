#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Orvane and Kestrin developers
# SPDX-License-Identifier: MIT

# Builds the benchmarks, runs every measure beside its reference in
# alternation and prints one table: each side's median and spread, the
# ratio and the goal. Start-up, Continue and memory run whole programs on an
# X server of their own (Xvfb with openbox); the rest runs in process,
# offscreen, under Google Benchmark.
#
#   BENCH_ROUNDS (15)        rounds of every measure
#   BENCH_LAUNCHES (21)      launches of each program in a round of the
#                            start-up and Continue measures; the round's
#                            figure is their median
#   BENCH_REPETITIONS (4)    repetitions of each in-process measure in a
#                            round; the round's figure is their median
#   BENCH_MEMORY_ROUNDS (5)  rounds of the memory measure
#   BENCH_CPUS               run everything on these CPUs (taskset -c list)
#   BENCH_DISPLAY (:77)      the X display to start
#   BENCH_OUT                keep the raw figures in this folder
set -euo pipefail
top=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
build=${BENCH_BUILD_DIR:-$top/build-bench}
rounds=${BENCH_ROUNDS:-15}
launches=${BENCH_LAUNCHES:-21}
repetitions=${BENCH_REPETITIONS:-4}
memory_rounds=${BENCH_MEMORY_ROUNDS:-5}
display=${BENCH_DISPLAY:-:77}
pin=()
[ -n "${BENCH_CPUS:-}" ] && pin=(taskset -c "$BENCH_CPUS")

cmake -S "$top" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DBOOKLETS_BENCH=ON >/dev/null
cmake --build "$build" >/dev/null

if [ -n "${BENCH_OUT:-}" ]; then
  out=$BENCH_OUT
  mkdir -p "$out"
  rm -f "$out"/*.txt "$out"/*.json
else
  out=$(mktemp -d)
fi
wm= xvfb=
cleanup() {
  [ -n "$wm" ] && kill "$wm" 2>/dev/null
  [ -n "$xvfb" ] && kill "$xvfb" 2>/dev/null
  [ -z "${BENCH_OUT:-}" ] && rm -rf "$out"
  return 0
}
trap cleanup EXIT
"${pin[@]}" Xvfb "$display" -screen 0 1280x1024x24 -nolisten tcp >/dev/null 2>&1 &
xvfb=$!
sleep 1
DISPLAY=$display "${pin[@]}" openbox >/dev/null 2>&1 &
wm=$!
sleep 1

# Both sides start alike: the same environment, working folder and wait.
export DISPLAY=$display
export XDG_RUNTIME_DIR=$out/runtime
mkdir -p -m 700 "$XDG_RUNTIME_DIR"
b=$build/bench
launch() { "${pin[@]}" "$b/mapwait" "$@" 2>/dev/null || true; }
texts() { ls "$top/titles/$1/pages/"memo*.txt | sort -V; }

# The machine's load beside the table: another program running at the same
# time spreads every row.
load_before=$(cut -d' ' -f1-3 /proc/loadavg)
started=$SECONDS
# Whole programs: ours (title screen, then the booklet window), the bare
# reference for start-up, the reference with the same page texts for
# Continue; one line "round figures..." a launch. Each is launched once
# first and that launch thrown away: the first start of a program after the
# build reads its files from disk and finds the X server and the window
# manager cold, up to 12 ms slower than the rest.
for title in orvane kestrin; do
  mapfile -t pages < <(texts $title)
  launch continue -- "$build/programs/$title" >/dev/null
  launch start -- "$b/reference_window" >/dev/null
  launch continue -- "$b/reference_window" "${pages[@]}" >/dev/null
done
for ((r = 0; r < rounds; r++)); do
  for title in orvane kestrin; do
    mapfile -t pages < <(texts $title)
    for ((k = 0; k < launches; k++)); do
      echo "$r $(launch continue -- "$build/programs/$title")" >>"$out/program-$title.txt"
      echo "$r $(launch start -- "$b/reference_window")" >>"$out/bare-$title.txt"
      echo "$r $(launch continue -- "$b/reference_window" "${pages[@]}")" >>"$out/pages-$title.txt"
    done
  done
done
for ((r = 0; r < memory_rounds; r++)); do
  for title in orvane kestrin; do
    mapfile -t pages < <(texts $title)
    echo "$r $(launch memory ${#pages[@]} -- "$build/programs/$title")" >>"$out/memory-$title.txt"
    echo "$r $(launch memory ${#pages[@]} -- "$b/reference_window" "${pages[@]}")" >>"$out/memory-$title-reference.txt"
  done
done
programs_took=$((SECONDS - started))

# In process: each benchmark sets its own minimum time or iterations; a
# round's figure is the median of its repetitions (bench/table.py).
gbench=(--benchmark_enable_random_interleaving=true --benchmark_format=json
        --benchmark_repetitions=$((rounds * repetitions)))
"${pin[@]}" "$b/bench_interaction" "${gbench[@]}" >"$out/interaction.json" 2>/dev/null
"${pin[@]}" "$b/bench_print" "${gbench[@]}" >"$out/print.json" 2>/dev/null

python3 "$top/bench/table.py" "$out" "$rounds"
echo
echo "Whole programs took ${programs_took} s, everything $((SECONDS - started)) s" \
     "(${rounds} rounds, ${launches} launches a round${BENCH_CPUS:+, CPUs $BENCH_CPUS});" \
     "load average $load_before before, $(cut -d' ' -f1-3 /proc/loadavg) after, on $(nproc) CPUs."
