#!/usr/bin/env bash
# Builds the Debian packages orvane and kestrin: installs what the build needs,
# makes a release build in build-packages/ (or BUILD_DIR) and packs it with
# CPack. The packages land in build-packages/packages/.
set -euo pipefail
top=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
build=${BUILD_DIR:-$top/build-packages}
BUILD_TYPE=Release BUILD_DIR=$build bash "$top/scripts/setup.sh"
cd "$build"
cpack
ls -l "$build"/packages/*.deb
