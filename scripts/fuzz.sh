#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Orvane and Kestrin developers
# SPDX-License-Identifier: MIT

# Runs one fuzz target for a given time:
#   bash scripts/fuzz.sh printertextdevice|locatetext|textview SECONDS [libFuzzer options...]
# What it finds is kept in the sanitizer build's fuzz/found/TARGET, next to a
# crash file for any broken invariant; the committed seeds stay as they are.
set -euo pipefail
top=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
if [ $# -lt 2 ]; then
  echo "usage: $0 printertextdevice|locatetext|textview SECONDS [libFuzzer options...]" >&2
  exit 2
fi
target=$1 seconds=$2
shift 2
if [ ! -f "$top/fuzz/fuzz_$target.cpp" ]; then
  echo "$0: no fuzz target \"$target\"" >&2
  exit 2
fi
bash "$top/scripts/setup.sh" >&2
asan=$(bash "$top/scripts/sanitize-build.sh")
found=$asan/fuzz/found/$target
mkdir -p "$found"
extra=()
# The text view's Qt caches grow between inputs; leaks are checked at the end.
[ "$target" = textview ] && extra+=(-detect_leaks=0)
export LSAN_OPTIONS=suppressions=$top/tests/lsan.supp:print_suppressions=0
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
export QT_QPA_PLATFORM=offscreen
exec "$asan/fuzz/fuzz_$target" -max_total_time="$seconds" -print_final_stats=1 "${extra[@]}" \
  -dict="$top/fuzz/$target.dict" -artifact_prefix="$found/" "$@" "$found" "$top/fuzz/corpus/$target"
