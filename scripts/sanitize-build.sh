#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Orvane and Kestrin developers
# SPDX-License-Identifier: MIT

# Configures and builds the sanitizer build: the whole suite and the fuzz
# targets with clang, AddressSanitizer and UndefinedBehaviorSanitizer, in a
# folder of its own (SANITIZE_BUILD_DIR, by default the main build's with
# "-asan" added). Prints the folder. Safe to run again: the build is
# incremental.
set -euo pipefail
top=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
build=${BUILD_DIR:-$top/build}
asan=${SANITIZE_BUILD_DIR:-$build-asan}
if [ ! -f "$asan/build.ninja" ]; then
  # -O1 keeps the instrumented suite quick to build and to run.
  cmake -S "$top" -B "$asan" -G Ninja -DCMAKE_CXX_COMPILER=clang++ -DCMAKE_BUILD_TYPE=None \
    "-DCMAKE_CXX_FLAGS=-O1 -gline-tables-only" -DBOOKLETS_FUZZ=ON >&2
fi
cmake --build "$asan" >&2
echo "$asan"
