#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Orvane and Kestrin developers
# SPDX-License-Identifier: MIT

# Installs what the programs and their tests need on Debian 12, then configures
# and builds. Safe to run again: installed packages and a configured build are
# left as they are, and the build is incremental.
set -euo pipefail
top=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
build=${BUILD_DIR:-$top/build}

# Each group says what needs it.
packages=(
  # The build: compilers, CMake and Ninja; pkg-config finds xcb and cups.
  build-essential cmake ninja-build pkg-config
  # The programs: Qt 6 Widgets, PrintSupport and Test; xcb for the window
  # class; libcups, which printing loads; the faces the forms are mapped to.
  qt6-base-dev libxcb1-dev libcups2-dev fonts-liberation fonts-dejavu-core
  # Printing tests: the run's own scheduler (cupsd, lpadmin and the queue
  # tools, the Generic PDF driver with pdftopdf), the printouts read back.
  cups cups-client cups-filters poppler-utils
  # Tests on a real X server (x11-session.sh, a11y-session.sh): Xvfb, openbox,
  # xprop and xwininfo, xdotool, a session bus and the accessibility bus;
  # scripts/accessible-tree.sh reads the tree with pyatspi.
  xvfb openbox x11-utils xdotool dbus-daemon dbus-bin at-spi2-core python3-pyatspi
  # The look tests' dark style (QT_STYLE_OVERRIDE, the dark desktop's style).
  adwaita-qt6
  # The look tests under a GTK desktop's platform theme (QT_QPA_PLATFORMTHEME=gtk3).
  qt6-gtk-platformtheme
  # The source format check.
  clang-format
  # The package check: CPack's dependency scan (file), the menu entry,
  # metainfo, manual page and lintian checks.
  file desktop-file-utils appstream lintian man-db
  # The artwork generator and its check, the icon size check, bench/run.sh.
  python3
  # Benchmarks: Google Benchmark, XTest for the launch measures, DAMAGE for
  # the first picture.
  libbenchmark-dev libxtst-dev libxdamage-dev
  # The sanitizer build and fuzz targets: clang with its sanitizer and fuzzer
  # run-times; llvm-symbolizer names the frames, which tests/lsan.supp matches.
  clang libclang-rt-14-dev llvm
  # scripts/screenshots.sh captures the windows with ImageMagick's import.
  imagemagick
  # The licence check (reuse lint); the icon theme the packages depend on,
  # for their clean-root test.
  reuse hicolor-icon-theme
)
bash "$top/scripts/apt-install.sh" "${packages[@]}"

# The benchmarks are built with the rest (running them is bench/run.sh's).
if [ ! -f "$build/build.ninja" ] || ! grep -q '^BOOKLETS_BENCH:BOOL=ON' "$build/CMakeCache.txt"; then
  cmake -S "$top" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE="${BUILD_TYPE:-Release}" -DBOOKLETS_BENCH=ON
fi
cmake --build "$build"
