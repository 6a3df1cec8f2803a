#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Orvane and Kestrin developers
# SPDX-License-Identifier: MIT

# Configures and builds the ThreadSanitizer build: with g++ (whose
# ThreadSanitizer follows Qt's way of starting processes, which clang 14's
# stops at), only the suites
# whose code starts threads (CTest label "threads") and the programs one of
# them runs, in a folder of its own (TSAN_BUILD_DIR, by default the main
# build's with "-tsan" added). Prints the folder. Safe to run again: the build
# is incremental.
set -euo pipefail
top=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
build=${BUILD_DIR:-$top/build}
tsan=${TSAN_BUILD_DIR:-$build-tsan}
if [ ! -f "$tsan/build.ninja" ]; then
  # -O1 keeps the instrumented suites quick to build and to run.
  cmake -S "$top" -B "$tsan" -G Ninja -DCMAKE_CXX_COMPILER=g++ -DCMAKE_BUILD_TYPE=None \
    "-DCMAKE_CXX_FLAGS=-O1 -g1" -DBOOKLETS_TSAN=ON >&2
fi
cmake --build "$tsan" --target thread_suites >&2
echo "$tsan"
