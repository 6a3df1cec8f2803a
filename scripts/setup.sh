#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Orvane and Kestrin developers
# SPDX-License-Identifier: MIT

# Installs what the programs and their tests need on Debian 12, then configures
# and builds. Safe to run again: installed packages and a configured build are
# left as they are, and the build is incremental.
set -euo pipefail
top=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
build=${BUILD_DIR:-$top/build}

packages=(
  build-essential cmake ninja-build pkg-config
  qt6-base-dev qt6-tools-dev libqt6opengl6-dev qt6-image-formats-plugins libgl-dev
  libxcb1-dev libcups2-dev cups cups-client cups-bsd cups-filters
  poppler-utils fontconfig fonts-liberation fonts-dejavu-core clang-format
  xvfb openbox x11-utils xdotool dbus-daemon dbus-bin at-spi2-core python3-pyatspi
  file desktop-file-utils appstream lintian man-db
  libbenchmark-dev libxtst-dev libxdamage-dev
  clang libclang-rt-14-dev llvm
  reuse hicolor-icon-theme # the licence check (reuse lint); the packages' icon theme, for their clean-root test
)
missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
  sudo=; [ "$(id -u)" -eq 0 ] || sudo=sudo
  export DEBIAN_FRONTEND=noninteractive
  $sudo apt-get update -q
  $sudo apt-get install -y -q --no-install-recommends "${missing[@]}"
fi

# The benchmarks are built with the rest (running them is bench/run.sh's).
if [ ! -f "$build/build.ninja" ] || ! grep -q '^BOOKLETS_BENCH:BOOL=ON' "$build/CMakeCache.txt"; then
  cmake -S "$top" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE="${BUILD_TYPE:-Release}" -DBOOKLETS_BENCH=ON
fi
cmake --build "$build"
