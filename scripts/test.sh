#!/usr/bin/env bash
# Sets everything up (packages, build), starts CUPS with the test print
# queues, runs the whole test suite on the offscreen platform, and stops what
# it started.
set -euo pipefail
top=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
export BUILD_DIR=${BUILD_DIR:-$top/build}
bash "$top/scripts/setup.sh"

eval "$(bash "$top/scripts/cups-test-env.sh" start)"
trap 'bash "$top/scripts/cups-test-env.sh" stop' EXIT

export QT_QPA_PLATFORM=offscreen
cd "$BUILD_DIR"
ctest --output-on-failure --parallel "$(nproc)" --timeout 300 "$@"
