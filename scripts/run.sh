#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Orvane and Kestrin developers
# SPDX-License-Identifier: MIT

# Sets everything up (packages, build) and starts a program: orvane by
# default, or the one named: scripts/run.sh kestrin
set -euo pipefail
top=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
program=${1:-orvane}
case "$program" in
  orvane|kestrin) ;;
  *) echo "usage: scripts/run.sh [orvane|kestrin]" >&2; exit 2 ;;
esac
bash "$top/scripts/setup.sh"
exec "${BUILD_DIR:-$top/build}/programs/$program"
