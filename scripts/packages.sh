#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Orvane and Kestrin developers
# SPDX-License-Identifier: MIT

# Builds the Debian packages orvane and kestrin: installs what building them
# needs (none of the test tools), makes a release build of the two programs
# alone in build-packages/ (or BUILD_DIR) and packs it with CPack. The packages
# land in build-packages/packages/.
#
# Every date in the packages is the last commit's (SOURCE_DATE_EPOCH, which a
# caller may set itself, for example from a source tarball's changelog), so
# two runs on the same commit give the same bytes. Extra arguments go to
# CMake's configure, for example -DBOOKLETS_HOMEPAGE=https://... (README,
# "Packages").
set -euo pipefail
top=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
build=${BUILD_DIR:-$top/build-packages}

packages=(
  build-essential cmake ninja-build pkg-config
  qt6-base-dev libgl-dev libxcb1-dev libcups2-dev
  file # CPack finds the programs' libraries with dpkg-shlibdeps, which needs it
)
bash "$top/scripts/apt-install.sh" "${packages[@]}"

if [ -z "${SOURCE_DATE_EPOCH:-}" ]; then
  if ! SOURCE_DATE_EPOCH=$(git -C "$top" log -1 --format=%ct 2>/dev/null) || [ -z "$SOURCE_DATE_EPOCH" ]; then
    echo "packages: $top is not a git checkout; set SOURCE_DATE_EPOCH to the release's date (seconds since 1970)" >&2
    exit 2
  fi
fi
export SOURCE_DATE_EPOCH
echo "packages: dates set to $(date -u -d "@$SOURCE_DATE_EPOCH" '+%Y-%m-%d %H:%M:%S UTC') (SOURCE_DATE_EPOCH=$SOURCE_DATE_EPOCH)"

cmake -S "$top" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DBOOKLETS_TESTS=OFF "$@" >/dev/null
cmake --build "$build"
cd "$build"
cpack
ls -l "$build"/packages/*.deb
