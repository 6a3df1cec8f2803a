#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Orvane and Kestrin developers
# SPDX-License-Identifier: MIT

# clean-root-test.sh BUILD_DIR: packs BUILD_DIR's programs with CPack and has
# scripts/clean-root-check.sh install them, without recommendations, in a root
# of nothing but the base system and their dependencies, and start each
# program there from its menu entry. Run on an X server (x11-session.sh).
set -uo pipefail
build=$1
top=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
[ "$(id -u)" -eq 0 ] || { echo "clean-root-test: needs root (chroot)" >&2; exit 1; }
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
if ! cpack --config "$build/CPackConfig.cmake" -B "$work/cpack" \
     -D CPACK_OUTPUT_FILE_PREFIX="$work/debs" >"$work/cpack.log" 2>&1; then
  cat "$work/cpack.log" >&2
  echo "FAIL: cpack did not build the packages" >&2
  exit 1
fi
bash "$top/scripts/clean-root-check.sh" --from-host "$work"/debs/*.deb
